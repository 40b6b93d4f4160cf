#pragma once

#include "Palette.h"
#include "PreviewScene.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class PreviewCanvas;
class PreviewSound;

namespace prismoda {
class Preferences;
}

// A separate window that animates the palette on a spectrum analyser and an oscilloscope.
// It advances 30 frames a second while shown, not minimised and not paused; a left click on
// the frame, Space or the Pause command pauses and resumes. Its View menu, also opened by a
// right click, chooses the colour vision the preview simulates, and its Sound menu, or an
// audio file dropped on it, what it plays; the settings keep both.
class PreviewWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ isPaused WRITE setPaused NOTIFY pausedChanged)

public:
    static constexpr int FramesPerSecond = 30;
    static constexpr QSize MaximumSize{3840, 2160};

    // Without preferences the vision starts normal and nothing is kept.
    explicit PreviewWindow(QWidget *parent = nullptr, prismoda::Preferences *preferences = nullptr);

    // The next painted frame uses these colours.
    void setPaletteColors(const prismoda::PaletteColors &colors);
    const prismoda::PaletteColors &paletteColors() const { return m_scene.colors(); }
    const PreviewScene &scene() const { return m_scene; }

    prismoda::Vision vision() const { return m_scene.vision(); }
    // Shows the colours as seen with the vision; the palette stays as it is.
    void setVision(prismoda::Vision vision);
    // One exclusive checkable action for each vision, in the order of AllVisions.
    QList<QAction *> visionActions() const;
    // Checkable; checked while paused.
    QAction *pauseAction() const { return m_pause; }
    QMenuBar *menuBar() const { return m_menuBar; }
    // The widget below the menu bar that shows the frames.
    QWidget *canvas() const;

    // What it plays, and the Sound menu.
    PreviewSound &sound() const { return *m_sound; }
    // Below the frames: what the sound source last told, such as why it stopped.
    QLabel *soundNotice() const { return m_soundNotice; }

    // The menu that lists the marked slots; choosing one emits slotChosen.
    QMenu *marksMenu() const { return m_marks; }
    // Below the frames: what a mark means, and the bands that look alike with the vision.
    QLabel *legend() const { return m_legend; }
    QLabel *mergeWarningLabel() const { return m_mergeWarning; }
    // Emits slotChosen for a slot whose mark is drawn, from its mark or the Marks menu.
    void chooseMarkedSlot(int slot);

    // Which colours hard to see get no mark; the preferences are left as they are.
    void setMarkChoice(const MarkChoice &choice);
    const MarkChoice &markChoice() const { return m_scene.markChoice(); }
    // In the Marks menu, checkable: whether the oscilloscope traces get marks.
    QAction *markTracesAction() const { return m_markTraces; }

    // Inside another window instead of a window of its own, for platforms that cannot place a
    // window beside another: its View menu gets a Close command, and Space pauses only while
    // the focus is in the preview. Shown or hidden as a widget then; hides it.
    void setAttached(bool attached);
    bool isAttached() const { return !isWindow(); }
    // In the View menu and the right-click menu while attached; hides the preview.
    QAction *closeAction() const { return m_close; }

    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);
    qint64 frame() const { return m_frame; }

signals:
    void pausedChanged(bool paused);
    void visionChanged(prismoda::Vision vision);
    // A mark was clicked or chosen: its slot should become the current one.
    void slotChosen(int slot);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateTimer();
    void scheduleTick();
    void chooseVision(prismoda::Vision vision);
    void updateTitle();
    void showSoundNotice(const QString &notice);
    // After a change of the scene's colours or vision.
    void showScene();
    void listMarks();
    // Takes the choice and keeps it in the preferences.
    void chooseMarks(const MarkChoice &choice);
    void acceptMark(int slot, bool accepted);
    void markTraces(bool on);
    // The menu of one mark, for a right click on it.
    void execMarkMenu(int slot, QPoint globalPosition);

    PreviewScene m_scene;
    prismoda::Preferences *m_preferences;
    QActionGroup *m_visions;
    QAction *m_pause;
    QAction *m_close;
    QAction *m_closeSeparator = nullptr;
    QMenuBar *m_menuBar;
    QMenu *m_marks;
    QAction *m_markTraces;
    QLabel *m_legend;
    QLabel *m_mergeWarning;
    QLabel *m_soundNotice;
    PreviewCanvas *m_canvas;
    PreviewSound *m_sound;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_ticks = 0;
    qint64 m_frame = 0;
    bool m_shown = false;
    bool m_paused = false;
};
