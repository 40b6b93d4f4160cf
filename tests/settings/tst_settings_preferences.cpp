/*
 * Tests how Preferences reads, keeps, writes and announces the user's choices, against a store
 * held in memory. A test sets the public fields of a FakeStore, builds a Preferences on it, and
 * compares what the getters answer with what landed in the fields. The counters of the store tell
 * the rest: whether a choice was read at all, and whether a second question was answered from
 * memory. QSignalSpy catches the signals and has to be attached before the setter runs, since it
 * records only what is emitted after it was made.
 */
#include "Preferences.h"
#include "SettingsStore.h"

#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace prismoda;

namespace {

// Keeps each choice in memory, counts the reads and writes of each and fails every call while
// failing is set.
class FakeStore : public SettingsStore
{
public:
    // The key passed on here names the counter and ends the error text, so a test that expects
    // "cannot write fill" or looks up a count depends on these literals.
    QString readPath() override { return read("path", path); }
    void writePath(const QString &folder) override { write("path", path, folder); }
    QString readVision() override { return read("vision", vision); }
    void writeVision(const QString &name) override { write("vision", vision, name); }
    bool readFindGradientsAfterOpen() override { return read("findGradients", findGradients); }
    void writeFindGradientsAfterOpen(bool on) override
    {
        write("findGradients", findGradients, on);
    }
    // The counter is "fill" although the field is perceptual. A lookup under the field's name
    // would not fail but give 0, because operator[] of the map adds the missing entry.
    bool readPerceptualFill() override { return read("fill", perceptual); }
    void writePerceptualFill(bool on) override { write("fill", perceptual, on); }
    bool readMarkTraces() override { return read("markTraces", markTraces); }
    void writeMarkTraces(bool on) override { write("markTraces", markTraces, on); }
    QList<int> readAcceptedMarks() override { return read("accepted", accepted); }
    void writeAcceptedMarks(const QList<int> &slotNumbers) override
    {
        write("accepted", accepted, slotNumbers);
    }
    QString readSound() override { return read("sound", sound); }
    void writeSound(const QString &name) override { write("sound", sound, name); }
    QString readSoundFile() override { return read("soundFile", soundFile); }
    void writeSoundFile(const QString &name) override { write("soundFile", soundFile, name); }
    QStringList readSuggestFor() override { return read("suggestFor", suggestFor); }
    void writeSuggestFor(const QStringList &names) override
    {
        write("suggestFor", suggestFor, names);
    }

    // A test sets these fields before the first read, to stand for what an earlier run stored, and
    // looks at them after a setter to see what was written.
    QString path;
    QString vision;
    bool findGradients = false;
    bool perceptual = false;
    // Starts true, unlike the other switches, to match what QSettingsStore is expected to answer
    // when nothing is stored.
    bool markTraces = true;
    QList<int> accepted;
    QStringList suggestFor;
    QString sound;
    QString soundFile;
    bool failing = false;
    // Looking up a count with operator[] adds an entry of 0, so a check that the whole map is
    // empty has to come before the first lookup.
    std::map<QString, int> reads;
    std::map<QString, int> writes;

private:
    // Counts before it checks failing, so a read that throws is counted too. That is how a test
    // can tell that a failed read was not tried again.
    template <typename T> T read(const char *key, const T &value)
    {
        ++reads[QString::fromLatin1(key)];
        if (failing)
            throw SettingsError(QStringLiteral("cannot read %1").arg(QLatin1String(key)));
        return value;
    }
    // Assigns only after the check, so a failing write is counted but leaves the stored value as
    // it was. Both values must deduce the same T, which is why the field and the argument need
    // exactly matching types.
    template <typename T> void write(const char *key, T &value, const T &newValue)
    {
        ++writes[QString::fromLatin1(key)];
        if (failing)
            throw SettingsError(QStringLiteral("cannot write %1").arg(QLatin1String(key)));
        value = newValue;
    }
};

} // namespace

// Each test makes its own FakeStore and Preferences, so counts and signals start from nothing and
// the tests can run in any order.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Shows that building a Preferences reads nothing, that the first question for a choice reads
    // it, and that later questions are answered from memory.
    void readsEachChoiceOnceAtFirstNeed()
    {
        FakeStore store;
        store.vision = QStringLiteral("tritanopia");
        store.findGradients = true;
        store.perceptual = true;
        store.markTraces = false;
        store.accepted = {4, 20};
        store.suggestFor = {QStringLiteral("deuteranopia"), QStringLiteral("protanopia")};
        Preferences preferences(store);
        // These three checks come before the first getter, and this one also before the first
        // count lookup, which would itself fill the map.
        QVERIFY(store.reads.empty());
        QVERIFY(!preferences.hasReadMarkChoice());
        QVERIFY(!preferences.hasReadSuggestFor());

        // The second pass asks for the same choices again. If one were not kept, its count below
        // would be 2.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(preferences.previewVision(), Vision::Tritanopia);
            QCOMPARE(preferences.findsGradientsAfterOpen(), true);
            QCOMPARE(preferences.fill(), FillKind::OkLab);
            QCOMPARE(preferences.markChoice().markTraces, false);
            // The mark choice joins two stored values. It is asked for four times over both
            // passes, yet "markTraces" and "accepted" are each read once.
            QCOMPARE(preferences.markChoice().acceptedSlots(), (QList<int>{4, 20}));
            // In the order of the visions, whatever the order stored.
            QCOMPARE(preferences.suggestFor(),
                     (std::vector<Vision>{Vision::Protanopia, Vision::Deuteranopia}));
        }
        for (const char *key :
             {"vision", "findGradients", "fill", "markTraces", "accepted", "suggestFor"})
            QCOMPARE(store.reads[QString::fromLatin1(key)], 1);
        QVERIFY(store.writes.empty());
        QVERIFY(preferences.hasReadMarkChoice());
        QVERIFY(preferences.hasReadSuggestFor());
    }

    // Names that do not fit are dropped one by one and the fitting ones stay. "normal" is a vision
    // but no deficiency, "Protanopia" fails on its capital letter and "x" is unknown, which leaves
    // achromatopsia. An unknown preview vision becomes Normal.
    void leavesOutWhatIsNoDeficiency()
    {
        FakeStore store;
        store.vision = QStringLiteral("sparkly");
        store.suggestFor = {QStringLiteral("normal"), QStringLiteral("Protanopia"),
                            QStringLiteral("achromatopsia"), QStringLiteral("x")};
        Preferences preferences(store);
        QCOMPARE(preferences.previewVision(), Vision::Normal);
        QCOMPARE(preferences.suggestFor(), std::vector<Vision>{Vision::Achromatopsia});
    }

    // An open holds the settings until its folder was written.
    void asksNothingForTheVisionsWhileHeld()
    {
        FakeStore store;
        store.suggestFor = {QStringLiteral("protanopia")};
        Preferences preferences(store);
        preferences.holdSettings(true);
        QVERIFY(preferences.holdsSettings());
        // The empty answer stands in while the hold lasts and is not kept as the choice: the count
        // stays 0 and hasReadSuggestFor() stays false, so the question after the release still
        // reaches the store.
        QVERIFY(preferences.suggestFor().empty());
        QCOMPARE(store.reads[QStringLiteral("suggestFor")], 0);
        QVERIFY(!preferences.hasReadSuggestFor());
        preferences.holdSettings(false);
        QCOMPARE(preferences.suggestFor(), std::vector<Vision>{Vision::Protanopia});
        // Once read, a hold keeps what was read.
        preferences.holdSettings(true);
        QCOMPARE(preferences.suggestFor(), std::vector<Vision>{Vision::Protanopia});
        // Three questions, one read: the first was held back, the second read the store and the
        // third was answered from memory.
        QCOMPARE(store.reads[QStringLiteral("suggestFor")], 1);
    }

    // The argument says whether the store may be asked. With false and nothing read yet, the
    // answer is false although true is stored. With true the store is read, and from then on even
    // a call with false gives the stored true.
    void readsFindGradientsOnlyWhenTheSettingsAnswered()
    {
        FakeStore store;
        store.findGradients = true;
        Preferences preferences(store);
        QCOMPARE(preferences.findsGradientsAfterOpen(false), false);
        QCOMPARE(store.reads[QStringLiteral("findGradients")], 0);
        QCOMPARE(preferences.findsGradientsAfterOpen(true), true);
        QCOMPARE(preferences.findsGradientsAfterOpen(false), true);
        QCOMPARE(store.reads[QStringLiteral("findGradients")], 1);
    }

    void writesEachChangeAndSignalsIt()
    {
        FakeStore store;
        Preferences preferences(store);
        QSignalSpy vision(&preferences, &Preferences::previewVisionChanged);
        QSignalSpy suggestFor(&preferences, &Preferences::suggestForChanged);
        QSignalSpy fill(&preferences, &Preferences::fillChanged);
        QSignalSpy findGradients(&preferences, &Preferences::findGradientsAfterOpenChanged);
        QSignalSpy failed(&preferences, &Preferences::settingsFailed);

        preferences.setPreviewVision(Vision::Deuteranopia);
        // The store gets the lower-case name of the vision, not a number, so the stored text does
        // not depend on the order of the enum.
        QCOMPARE(store.vision, QStringLiteral("deuteranopia"));
        QCOMPARE(vision.size(), 1);
        // The first constFirst() picks the first emission, the second its first argument.
        QCOMPARE(vision.constFirst().constFirst().value<Vision>(), Vision::Deuteranopia);
        QCOMPARE(preferences.previewVision(), Vision::Deuteranopia);

        // Normal is no deficiency; the rest in the order of the visions.
        preferences.setSuggestFor({Vision::Tritanopia, Vision::Normal, Vision::Protanopia});
        // Given tritanopia, normal and protanopia, the store gets protanopia and tritanopia. The
        // signal and the getter must carry the same reduced and ordered list, not the one passed
        // in.
        QCOMPARE(store.suggestFor, (QStringList{"protanopia", "tritanopia"}));
        QCOMPARE(suggestFor.size(), 1);
        QCOMPARE(suggestFor.constFirst().constFirst().value<std::vector<Vision>>(),
                 (std::vector<Vision>{Vision::Protanopia, Vision::Tritanopia}));
        QCOMPARE(preferences.suggestFor(),
                 (std::vector<Vision>{Vision::Protanopia, Vision::Tritanopia}));

        // The store knows the fill only as a bool: OkLab is written as true, Bytes as false. Both
        // directions are tried, since false is also what a fresh store holds.
        preferences.setFill(FillKind::OkLab);
        QCOMPARE(store.perceptual, true);
        QCOMPARE(fill.size(), 1);
        QCOMPARE(fill.constFirst().constFirst().value<FillKind>(), FillKind::OkLab);
        preferences.setFill(FillKind::Bytes);
        QCOMPARE(store.perceptual, false);
        QCOMPARE(fill.constLast().constFirst().value<FillKind>(), FillKind::Bytes);

        preferences.setFindGradientsAfterOpen(true);
        QCOMPARE(store.findGradients, true);
        QCOMPARE(findGradients.size(), 1);
        QCOMPARE(findGradients.constFirst().constFirst().toBool(), true);
        // A choice that was set counts as known, so even the call that may not ask the store gives
        // true.
        QCOMPARE(preferences.findsGradientsAfterOpen(false), true);

        // Chosen values are not read back.
        for (const char *key : {"vision", "suggestFor", "fill", "findGradients"})
            QCOMPARE(store.reads[QString::fromLatin1(key)], 0);
        QVERIFY(failed.isEmpty());
    }

    // Setting one deficiency changes the current list, so that list has to be read first. The
    // store goes from tritanopia to protanopia and tritanopia, then to protanopia, then to all
    // four, then to none.
    void checksOneDeficiencyOrEvery()
    {
        FakeStore store;
        store.suggestFor = {QStringLiteral("tritanopia")};
        Preferences preferences(store);
        QSignalSpy changed(&preferences, &Preferences::suggestForChanged);
        preferences.setSuggestFor(Vision::Protanopia, true);
        QCOMPARE(store.suggestFor, (QStringList{"protanopia", "tritanopia"}));
        preferences.setSuggestFor(Vision::Tritanopia, false);
        QCOMPARE(store.suggestFor, QStringList{"protanopia"});
        preferences.setSuggestForEvery(true);
        QCOMPARE(store.suggestFor,
                 (QStringList{"protanopia", "deuteranopia", "tritanopia", "achromatopsia"}));
        preferences.setSuggestForEvery(false);
        QVERIFY(store.suggestFor.isEmpty());
        QVERIFY(preferences.suggestFor().empty());
        // Four setters, four signals, and a single read: after the first change the list is taken
        // from memory.
        QCOMPARE(changed.size(), 4);
        QCOMPARE(store.reads[QStringLiteral("suggestFor")], 1);
    }

    void writesOnlyThePartOfTheMarkChoiceThatChanged()
    {
        FakeStore store;
        Preferences preferences(store);
        QSignalSpy changed(&preferences, &Preferences::markChoiceChanged);
        // Starts from the stored choice, so the change below differs from it in the accepted slots
        // alone.
        MarkChoice choice = preferences.markChoice();
        choice.setAcceptedAlone(7, true);
        preferences.setMarkChoice(choice);
        QCOMPARE(store.accepted, QList<int>{7});
        QCOMPARE(store.writes[QStringLiteral("accepted")], 1);
        // The two parts are stored under separate keys, and the untouched one must not be written.
        // The signal still carries the whole choice.
        QCOMPARE(store.writes[QStringLiteral("markTraces")], 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constFirst().constFirst().value<MarkChoice>(), choice);

        choice.markTraces = false;
        preferences.setMarkChoice(choice);
        QCOMPARE(store.markTraces, false);
        // Still 1 from the first change: this time only markTraces differs, so the accepted slots
        // are not written again.
        QCOMPARE(store.writes[QStringLiteral("accepted")], 1);
        QCOMPARE(store.writes[QStringLiteral("markTraces")], 1);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(preferences.markChoice(), choice);
    }

    // A store that fails: each read is tried once, on stderr only, and the defaults hold; each
    // write is told once, and the choice holds for the run all the same.
    void goesOnWithTheDefaultsOfAFailingStore()
    {
        FakeStore store;
        store.failing = true;
        Preferences preferences(store);
        QSignalSpy failed(&preferences, &Preferences::settingsFailed);
        // The second pass shows that a failed read settles the choice as well: the default is kept
        // and the counts below stay at 1.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(preferences.previewVision(), Vision::Normal);
            QCOMPARE(preferences.findsGradientsAfterOpen(), false);
            QCOMPARE(preferences.fill(), FillKind::Bytes);
            QCOMPARE(preferences.markChoice(), MarkChoice());
            QVERIFY(preferences.suggestFor().empty());
        }
        QCOMPARE(store.reads[QStringLiteral("vision")], 1);
        QCOMPARE(store.reads[QStringLiteral("fill")], 1);
        QCOMPARE(store.reads[QStringLiteral("markTraces")], 1);
        QCOMPARE(store.reads[QStringLiteral("suggestFor")], 1);
        // Failed reads emit no settingsFailed, so the counts of the writes below start from 0.
        QCOMPARE(failed.size(), 0);

        preferences.setFill(FillKind::OkLab);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().toString(), QStringLiteral("cannot write fill"));
        // The failed write does not take the choice back: the getter gives the new fill although
        // the store still holds the old one.
        QCOMPARE(preferences.fill(), FillKind::OkLab);

        MarkChoice choice;
        choice.setAcceptedAlone(3, true);
        preferences.setMarkChoice(choice);
        // One signal more and not two: the choice differs from the default in its accepted slots
        // alone, so markTraces is not written and cannot fail.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.constLast().constFirst().toString(),
                 QStringLiteral("cannot write accepted"));
        QCOMPARE(preferences.markChoice(), choice);

        QCOMPARE(preferences.previewSound(), SoundChoice());
        preferences.setPreviewSound({SoundChoice::Kind::System, {}});
        // The sound has two values in the store, its kind and its file, yet a failed change is
        // told once.
        QCOMPARE(failed.size(), 3);
        QCOMPARE(preferences.previewSound().kind, SoundChoice::Kind::System);
    }

    void readsWhatThePreviewPlays_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("file");
        QTest::addColumn<SoundChoice>("expected");
        QTest::newRow("nothing stored") << QString() << QString() << SoundChoice();
        // The file name counts only for the kind "file". Here and for "system" the stored "/a.wav"
        // must not show up in the choice. "file" without a name and an unknown kind fall back to
        // the default.
        QTest::newRow("test signal") << "test" << "/a.wav" << SoundChoice();
        QTest::newRow("system") << "system" << "/a.wav"
                                << SoundChoice{SoundChoice::Kind::System, {}};
        QTest::newRow("file") << "file" << "/music/a b.wav"
                              << SoundChoice{SoundChoice::Kind::File, "/music/a b.wav"};
        QTest::newRow("file without its name") << "file" << QString() << SoundChoice();
        QTest::newRow("unknown") << "radio" << "/a.wav" << SoundChoice();
    }

    void readsWhatThePreviewPlays()
    {
        QFETCH(QString, sound);
        QFETCH(QString, file);
        QFETCH(SoundChoice, expected);
        FakeStore store;
        store.sound = sound;
        store.soundFile = file;
        Preferences preferences(store);
        QCOMPARE(preferences.previewSound(), expected);
        // Asked twice on purpose: the count below stays 1 only if the first answer was kept.
        QCOMPARE(preferences.previewSound(), expected);
        QCOMPARE(store.reads[QStringLiteral("sound")], 1);
    }

    // Written whole: the file with its name, and what reads back as the same choice.
    void writesWhatThePreviewPlays()
    {
        FakeStore store;
        Preferences preferences(store);
        QSignalSpy changed(&preferences, &Preferences::previewSoundChanged);
        const SoundChoice played{SoundChoice::Kind::File, QStringLiteral("/music/x.flac")};
        preferences.setPreviewSound(played);
        QCOMPARE(store.sound, QStringLiteral("file"));
        QCOMPARE(store.soundFile, QStringLiteral("/music/x.flac"));
        QCOMPARE(changed.size(), 1);
        preferences.setPreviewSound({});
        // The default choice is stored as the word "test" rather than as nothing.
        QCOMPARE(store.sound, QStringLiteral("test"));
        // A new Preferences, because the first one would answer from memory and prove nothing
        // about what was stored.
        Preferences again(store);
        QCOMPARE(again.previewSound(), SoundChoice());
        store.sound = QStringLiteral("file");
        Preferences third(store);
        // Only the kind was put back to "file", yet the choice equals the one played before. So
        // writing the default left the name "/music/x.flac" in the store.
        QCOMPARE(third.previewSound(), played);
    }
};

// Runs with a QCoreApplication and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(PreferencesTest)

#include "tst_settings_preferences.moc"
