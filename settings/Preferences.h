#pragma once

#include "ChosenFill.h"
#include "Legibility.h"
#include "MarkChoice.h"
#include "SoundChoice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace prismoda {

class SettingsStore;

// Every choice the program remembers between runs, each read from the store at its first need
// and written when it changes. A choice the store cannot give counts as its default, with the
// failure on stderr; a choice the store cannot take still holds for this run, and the failure
// is told through settingsFailed. Each change is signalled before it is written, so that what
// shows it is up to date while a failure is told.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(SettingsStore &store, QObject *parent = nullptr);

    // The vision the preview simulates; normal when none or an unknown one is stored.
    Vision previewVision();
    void setPreviewVision(Vision vision);

    // The deficiencies that suggested colours must stand out for, in the order of AllVisions;
    // names that are not a deficiency's are left out. While the settings are held and the
    // choice was not read yet, none, and the store is not asked.
    std::vector<Vision> suggestFor();
    // Kept and written in the order of AllVisions; Normal is left out.
    void setSuggestFor(const std::vector<Vision> &visions);
    // Checks or clears one deficiency, or every one.
    void setSuggestFor(Vision vision, bool on);
    void setSuggestForEvery(bool on);
    bool hasReadSuggestFor() const { return m_suggestFor.has_value(); }
    // An open holds the settings until its folder was written, so that a failing settings file
    // fails once per command.
    void holdSettings(bool held) { m_held = held; }
    bool holdsSettings() const { return m_held; }

    FillKind fill();
    void setFill(FillKind fill);

    // Not read when the settings did not answer just now: a locked settings file is not waited
    // for twice in one command. Off until read.
    bool findsGradientsAfterOpen(bool settingsAnswered = true);
    void setFindGradientsAfterOpen(bool on);

    const MarkChoice &markChoice();
    bool hasReadMarkChoice() const { return m_markChoice.has_value(); }
    // Writes only the parts that changed.
    void setMarkChoice(const MarkChoice &choice);

    // What the preview plays; the test signal when nothing, or a file without its name, is
    // stored.
    SoundChoice previewSound();
    void setPreviewSound(const SoundChoice &choice);

signals:
    void previewVisionChanged(prismoda::Vision vision);
    void suggestForChanged(const std::vector<prismoda::Vision> &visions);
    void fillChanged(prismoda::FillKind fill);
    void findGradientsAfterOpenChanged(bool on);
    void markChoiceChanged(const MarkChoice &choice);
    void previewSoundChanged(const prismoda::SoundChoice &choice);
    // A write the store refused, with the store's message.
    void settingsFailed(const QString &message);

private:
    void read(const std::function<void()> &call);
    void write(const std::function<void()> &call);

    SettingsStore &m_store;
    std::optional<Vision> m_previewVision;
    std::optional<std::vector<Vision>> m_suggestFor;
    std::optional<FillKind> m_fill;
    std::optional<bool> m_findGradientsAfterOpen;
    std::optional<MarkChoice> m_markChoice;
    std::optional<SoundChoice> m_previewSound;
    bool m_held = false;
};

} // namespace prismoda
