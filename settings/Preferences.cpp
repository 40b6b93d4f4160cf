/*
 * Answers each choice from an optional member that the first getter call fills from the store and
 * a setter replaces. Getters reach the store through read, setters through write, and both take
 * the store call as a lambda. A setter updates the member, emits the signal and then writes, so a
 * directly connected slot that asks the getter already sees the new value.
 */
#include "Preferences.h"

#include "SettingsFailure.h"
#include "SettingsStore.h"

#include <QStringList>

#include <algorithm>

namespace prismoda {

namespace {

bool contains(const std::vector<Vision> &visions, Vision vision)
{
    return std::find(visions.begin(), visions.end(), vision) != visions.end();
}

} // namespace

Preferences::Preferences(SettingsStore &store, QObject *parent) : QObject(parent), m_store(store) {}

// The lambdas passed here capture locals by reference and the getters use those locals right
// after, so the call has to finish before this returns.
void Preferences::read(const std::function<void()> &call)
{
    runSettingsQuietly(call);
}

void Preferences::write(const std::function<void()> &call)
{
    if (const std::optional<QString> error = settingsFailureOf(call))
        emit settingsFailed(*error);
}

Vision Preferences::previewVision()
{
    if (!m_previewVision) {
        QString stored;
        read([&] { stored = m_store.readVision(); });
        // A text that names no vision becomes Normal, and that result is cached too, so the store
        // is asked once.
        m_previewVision = visionNamed(stored.toStdString()).value_or(Vision::Normal);
    }
    return *m_previewVision;
}

void Preferences::setPreviewVision(Vision vision)
{
    m_previewVision = vision;
    emit previewVisionChanged(vision);
    write([&] { m_store.writeVision(QString::fromLatin1(visionName(vision))); });
}

std::vector<Vision> Preferences::suggestFor()
{
    // Returned without filling the member, so the first call after the hold ends still reads the
    // store.
    if (!m_suggestFor && m_held)
        return {};
    if (!m_suggestFor) {
        QStringList names;
        read([&] { names = m_store.readSuggestFor(); });
        std::vector<Vision> visions;
        // Walking AllVisions instead of the stored names gives the fixed order and takes a name
        // stored twice only once.
        for (const Vision vision : AllVisions) {
            if (vision != Vision::Normal && names.contains(QString::fromLatin1(visionName(vision))))
                visions.push_back(vision);
        }
        m_suggestFor = std::move(visions);
    }
    return *m_suggestFor;
}

void Preferences::setSuggestFor(const std::vector<Vision> &checked)
{
    std::vector<Vision> visions;
    QStringList names;
    // One pass builds both lists, so what is kept and what is written cannot differ.
    for (const Vision each : AllVisions) {
        if (each != Vision::Normal && contains(checked, each)) {
            visions.push_back(each);
            names << QString::fromLatin1(visionName(each));
        }
    }
    m_suggestFor = visions;
    emit suggestForChanged(visions);
    write([&] { m_store.writeSuggestFor(names); });
}

void Preferences::setSuggestFor(Vision vision, bool on)
{
    std::vector<Vision> checked = suggestFor();
    // Erasing first covers both cases: off is then done, and on adds the vision once. Its place at
    // the end does not matter, as the other overload restores the order.
    std::erase(checked, vision);
    if (on)
        checked.push_back(vision);
    setSuggestFor(checked);
}

void Preferences::setSuggestForEvery(bool on)
{
    // AllVisions can be passed whole because setSuggestFor drops Normal.
    setSuggestFor(on ? std::vector<Vision>(AllVisions.begin(), AllVisions.end())
                     : std::vector<Vision>());
}

FillKind Preferences::fill()
{
    if (!m_fill) {
        bool perceptual = false;
        read([&] { perceptual = m_store.readPerceptualFill(); });
        m_fill = perceptual ? FillKind::OkLab : FillKind::Bytes;
    }
    return *m_fill;
}

void Preferences::setFill(FillKind fill)
{
    m_fill = fill;
    emit fillChanged(fill);
    write([&] { m_store.writePerceptualFill(fill == FillKind::OkLab); });
}

bool Preferences::findsGradientsAfterOpen(bool settingsAnswered)
{
    // The member is assigned inside the call, so a read that throws leaves it unset and a later
    // call tries again, while the other getters cache their default.
    if (!m_findGradientsAfterOpen && settingsAnswered)
        read([&] { m_findGradientsAfterOpen = m_store.readFindGradientsAfterOpen(); });
    return m_findGradientsAfterOpen.value_or(false);
}

void Preferences::setFindGradientsAfterOpen(bool on)
{
    m_findGradientsAfterOpen = on;
    emit findGradientsAfterOpenChanged(on);
    write([&] { m_store.writeFindGradientsAfterOpen(on); });
}

const MarkChoice &Preferences::markChoice()
{
    if (!m_markChoice) {
        // Filled with the default first, so that the dereference below is valid even when the read
        // throws before assigning.
        m_markChoice.emplace();
        read([&] { m_markChoice = readMarkChoice(m_store); });
    }
    return *m_markChoice;
}

void Preferences::setMarkChoice(const MarkChoice &choice)
{
    // A copy, because markChoice returns a reference to the member replaced on the next line;
    // through a reference both comparisons below would find no change and nothing would be
    // written.
    const MarkChoice before = markChoice();
    m_markChoice = choice;
    emit markChoiceChanged(choice);
    write([&] {
        if (choice.markTraces != before.markTraces)
            m_store.writeMarkTraces(choice.markTraces);
        if (choice.acceptedAlone != before.acceptedAlone)
            m_store.writeAcceptedMarks(choice.acceptedSlots());
    });
}

namespace {

QString soundName(SoundChoice::Kind kind)
{
    switch (kind) {
    case SoundChoice::Kind::File:
        return QStringLiteral("file");
    case SoundChoice::Kind::System:
        return QStringLiteral("system");
    case SoundChoice::Kind::TestSignal:
        break;
    }
    return QStringLiteral("test");
}

} // namespace

SoundChoice Preferences::previewSound()
{
    if (!m_previewSound) {
        QString name;
        QString fileName;
        read([&] {
            name = m_store.readSound();
            if (name == soundName(SoundChoice::Kind::File))
                fileName = m_store.readSoundFile();
        });
        // Starts as the default choice and stays so for an unknown name. If the name was read as
        // "file" but reading the file name threw, fileName is still empty and the default stays
        // too.
        SoundChoice choice;
        if (name == soundName(SoundChoice::Kind::System))
            choice.kind = SoundChoice::Kind::System;
        else if (name == soundName(SoundChoice::Kind::File) && !fileName.isEmpty())
            choice = {SoundChoice::Kind::File, fileName};
        m_previewSound = choice;
    }
    return *m_previewSound;
}

void Preferences::setPreviewSound(const SoundChoice &choice)
{
    m_previewSound = choice;
    emit previewSoundChanged(choice);
    write([&] {
        // The file first: a file named without its name would read as the test signal.
        if (choice.kind == SoundChoice::Kind::File)
            m_store.writeSoundFile(choice.fileName);
        // Not reached when writing the file name throws, so the stored kind stays as it was. For
        // the other kinds an older file name remains stored, which previewSound does not read.
        m_store.writeSound(soundName(choice.kind));
    });
}

} // namespace prismoda

