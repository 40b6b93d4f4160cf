#pragma once

#include "SoundChoice.h"
#include "SoundFrame.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class SoundSource;

namespace prismoda {
class Preferences;
}

// What the preview plays: the source chosen in its Sound menu, or by a dropped file, running
// only while the preview runs; the choice kept in the preferences; and the test signal again,
// with a notice, when a source fails.
class PreviewSound : public QObject
{
    Q_OBJECT

public:
    using SourceMaker =
        std::function<std::unique_ptr<SoundSource>(const prismoda::SoundChoice &choice)>;

    // Without preferences nothing is kept and the test signal plays first.
    PreviewSound(QWidget &window, prismoda::Preferences *preferences);
    ~PreviewSound() override;

    // Test signal, Play audio file… and System sound.
    QMenu *menu() const { return m_menu; }
    QAction *testSignalAction() const { return m_testSignal; }
    QAction *fileAction() const { return m_file; }
    QAction *systemAction() const { return m_system; }

    // What plays now: what was chosen, or the test signal after a failure.
    const prismoda::SoundChoice &playing() const { return m_playing; }
    // Chooses what plays and keeps it in the preferences.
    void choose(const prismoda::SoundChoice &choice);
    // Chooses what plays for this run alone, as the command line does.
    void play(const prismoda::SoundChoice &choice);
    // Asks for an audio file and plays it.
    void chooseFile();

    // A source runs while the preview runs; a paused one holds its place.
    void setRunning(bool running, bool paused);
    // Whether frames come from real sound rather than from the test signal.
    bool isLive() const;
    SoundFrame frame(qint64 number);

    // What the title names: the file's name, "System sound", or nothing for the test signal.
    QString title() const;
    // The last failure or notice of a source, until the next choice.
    QString notice() const { return m_notice; }

    // For the tests: how sources are made.
    void setSourceMaker(SourceMaker maker) { m_maker = std::move(maker); }

signals:
    // What plays, and so the title, changed.
    void playingChanged();
    void noticeChanged(const QString &notice);

private:
    void start();
    void stop();
    void showChoice();
    void setNotice(const QString &notice);
    void fail(quint64 generation, const QString &message);

    QWidget &m_window;
    prismoda::Preferences *m_preferences;
    QMenu *m_menu;
    QActionGroup *m_group;
    QAction *m_testSignal;
    QAction *m_file;
    QAction *m_system;
    SourceMaker m_maker;
    prismoda::SoundChoice m_playing;
    std::unique_ptr<SoundSource> m_source;
    quint64 m_generation = 0;
    bool m_running = false;
    bool m_paused = false;
    QString m_notice;
};

// Whether a file's name ends as an audio file's does, for drops and the file dialog.
bool isAudioFileName(const QString &fileName);

// The source a choice makes, on a sound server or a file.
std::unique_ptr<SoundSource> makeChosenSource(const prismoda::SoundChoice &choice);
