/*
 * Backs each settings read and write with one plain member: a write replaces the value and the
 * matching read returns it unchanged. The members are public, so a test can seed one before the
 * code under test reads it, or inspect it after a write.
 */
#pragma once

#include "SettingsStore.h"

// Settings kept in memory only, for tests of what uses the settings without a settings file.
class MemorySettingsStore : public prismoda::SettingsStore
{
public:
    QString readPath() override { return path; }
    void writePath(const QString &folder) override { path = folder; }
    QString readVision() override { return vision; }
    void writeVision(const QString &name) override { vision = name; }
    bool readFindGradientsAfterOpen() override { return findGradients; }
    void writeFindGradientsAfterOpen(bool on) override { findGradients = on; }
    bool readPerceptualFill() override { return perceptual; }
    void writePerceptualFill(bool on) override { perceptual = on; }
    bool readMarkTraces() override { return markTraces; }
    void writeMarkTraces(bool on) override { markTraces = on; }
    QList<int> readAcceptedMarks() override { return accepted; }
    // Keeps the list as given, without sorting or range checks: {3, 3, 40} reads back as {3, 3,
    // 40}.
    void writeAcceptedMarks(const QList<int> &slotNumbers) override { accepted = slotNumbers; }
    QStringList readSuggestFor() override { return suggestFor; }
    void writeSuggestFor(const QStringList &names) override { suggestFor = names; }
    QString readSound() override { return sound; }
    // Leaves soundFile alone, so the two can be set in either order.
    void writeSound(const QString &name) override { sound = name; }
    QString readSoundFile() override { return soundFile; }
    void writeSoundFile(const QString &fileName) override { soundFile = fileName; }

    QString path;
    QString vision;
    bool findGradients = false;
    bool perceptual = false;
    // The only flag that starts true; a test that needs it off must clear it first.
    bool markTraces = true;
    QList<int> accepted;
    QStringList suggestFor;
    QString sound;
    QString soundFile;
};
