// The colour visions checked in the window's menu, which the slots' "hard to see" and their
// suggested colours honour besides normal vision, kept in the settings.

#include "ErrorReportWatch.h"
#include "FileBytes.h"
#include "FlatButtonAccessible.h"
#include "GradientFill.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "PreviewWindow.h"
#include "SuggestColor.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QColor>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace prismoda;

namespace {

// The screen reader test compares this whole text with the accessible names in the menu, so a
// reworded submenu title has to be changed here too.
const QString SubmenuName = QStringLiteral("Suggest colours that stand out for");
// These words end the items' object names and are also the words stored in the settings.
// shownChecked walks them in this order, so a list it is compared with must keep the order too,
// whatever order the items were switched in.
const QStringList Deficiencies{"protanopia", "deuteranopia", "tritanopia", "achromatopsia"};

// Each lookup is dereferenced without a check, so the names must be ones that visionNamed knows.
// An empty list gives an empty vector, which the measure takes as normal vision alone.
std::vector<Vision> visionsNamed(const QStringList &names)
{
    std::vector<Vision> visions;
    for (const QString &name : names)
        visions.push_back(*visionNamed(name.toStdString()));
    return visions;
}

// Runs the step on the window's right-click menu and the submenu of the visions.
bool withSuggestForMenu(QWidget *window, const std::function<void(QMenu *, QMenu *)> &step)
{
    // The step runs while the menu is open. A QVERIFY2 that fails inside the lambda leaves only
    // the lambda, so the result tells whether the menu opened, not whether the step passed.
    const PopupMenuLook look = withPopupMenu([window] { rightClick(window, QPoint(150, 200)); },
                                             [&](QMenu *menu) {
                                                 auto *submenu =
                                                     menu->findChild<QMenu *>("SuggestForMenu");
                                                 QVERIFY2(submenu, "no submenu of the visions");
                                                 step(menu, submenu);
                                             });
    return look.opened;
}

// The names of the visions shown checked in the submenu.
QStringList shownChecked(QWidget *window)
{
    // Filled by reference while the menu is open. If the menu or the submenu does not come up, the
    // list stays empty, so a comparison with an empty list alone does not prove that the items
    // were there.
    QStringList checked;
    withSuggestForMenu(window, [&](QMenu *, QMenu *submenu) {
        for (const QString &name : Deficiencies) {
            // The action may be a child of the submenu or of the window, so both are searched. The
            // check on submenu->actions() then makes sure that the one found is really shown in
            // this submenu.
            auto *action = submenu->findChild<QAction *>("SuggestFor-" + name);
            if (!action)
                action = window->findChild<QAction *>("SuggestFor-" + name);
            QVERIFY2(action && submenu->actions().contains(action), qPrintable(name));
            if (action->isChecked())
                checked << name;
        }
    });
    return checked;
}

// Tells the item for all four apart from the single visions when the accessible items are walked.
const QString EveryVision = QStringLiteral("Every colour vision");

// Switches the submenu's item of that object name, as a click on it does.
void toggleItem(QWidget *window, const QString &objectName)
{
    // Goes through the submenu's own action list instead of findChild, because the list holds the
    // actions shown there whoever owns them.
    const bool opened = withSuggestForMenu(window, [&](QMenu *, QMenu *submenu) {
        QAction *found = nullptr;
        for (QAction *action : submenu->actions()) {
            if (action->objectName() == objectName)
                found = action;
        }
        QVERIFY2(found, qPrintable(objectName));
        // For a checkable action, trigger() flips the check mark and emits triggered, which is
        // what a click does. On a disabled action it does nothing.
        found->trigger();
    });
    QVERIFY(opened);
    activate(window);
}

// Switches the vision's item in the submenu, as a click on it does.
void toggle(QWidget *window, const QString &name)
{
    toggleItem(window, "SuggestFor-" + name);
}

// Whether Every colour vision is shown checked.
bool everyShownChecked(QWidget *window)
{
    // A missing item reads as unchecked as well, so a false result means something only beside a
    // true one from the same window, as in shouldCheckEveryVisionAtOnce.
    bool checked = false;
    withSuggestForMenu(window, [&](QMenu *, QMenu *submenu) {
        for (QAction *action : submenu->actions()) {
            if (action->objectName() == "SuggestForEvery")
                checked = action->isChecked();
        }
    });
    return checked;
}

// Gives the #rrggbb form for failure messages: Rgb{60, 60, 60} becomes #3c3c3c.
QString hexOf(Rgb color)
{
    return QColor(color.red, color.green, color.blue).name();
}

// The fallback text keeps a control without an interface from crashing the test. It does not
// contain "hard to see", so such a slot counts as unmarked and the text turns up in the failure
// message.
QString accessibleName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString("(not accessible)");
}

// Reads the mark from the slot's accessible name, so it depends on the accessibility set up in
// initTestCase and on the wording "hard to see".
bool shownHardToSee(TAnalyzer &window, int slot)
{
    return accessibleName(slotButtonOf(window, slot)).contains("hard to see");
}

// Runs Use suggested colour from the slot's menu; whether it was enabled.
bool useSuggestedColorFromMenu(TAnalyzer &window, int slot)
{
    // Stays false when the menu or its action does not come up. It is read before the item is
    // chosen, because choosing it changes the slot and with it the state the caller asks about.
    bool enabled = false;
    withPopupMenu([&] { rightClick(slotButtonOf(window, slot)); },
                  [&](QMenu *menu) {
                      auto *action = menu->findChild<QAction *>("UseSuggestedColorAction");
                      QVERIFY(action);
                      enabled = action->isEnabled();
                      if (enabled)
                          chooseItem(menu, action);
                  });
    activate(&window);
    return enabled;
}

// Black background, grey grid, every trace a dim grey; the one slot given its colour.
PaletteColors onBlack(int slot, Rgb color)
{
    // Slot numbers start at 1 and the array at 0, so slot 21 is written at index 20. The slots
    // from 3 on that are not the given one stay white, which stands out on black, so only the
    // given slot varies between rows.
    PaletteColors colors{};
    colors.fill(Rgb{255, 255, 255});
    colors[0] = Black;
    colors[1] = Rgb{128, 128, 128};
    colors[std::size_t(slot - 1)] = color;
    return colors;
}

// The spectrum filled from red at slot 3 through yellow at 10 to green at 18 on black, the
// traces dim greys.
PaletteColors redYellowGreen(Rgb red, Rgb yellow, Rgb green)
{
    // All slots start as derived, then the key slots are set and the gradient fills what lies
    // between them: 4 to 9 from red to yellow, 11 to 17 from yellow to green. The keys must be in
    // place before GradientFill runs.
    PaletteSlots spectrum{};
    for (ColorSlot &each : spectrum)
        each = ColorSlot{Black, DerivedMarker};
    const auto key = [&spectrum](int slot, Rgb color) {
        spectrum[std::size_t(slot - 1)] = ColorSlot{color, KeyMarker};
    };
    key(1, Black);
    key(2, Rgb{40, 40, 40});
    key(3, red);
    key(10, yellow);
    key(18, green);
    const std::uint8_t greys[] = {70, 60, 50, 40, 30};
    // The traces take slots 19 to 23, from grey 70 down to grey 30: trace 2 is slot 21 with grey
    // 50.
    for (int trace = 0; trace < 5; ++trace)
        key(19 + trace, Rgb{greys[trace], greys[trace], greys[trace]});
    GradientFill(spectrum);
    // Only the colours are handed on and the markers are dropped, as open() loads them all as key
    // slots.
    PaletteColors colors{};
    for (int slot = 1; slot <= SlotCount; ++slot)
        colors[std::size_t(slot - 1)] = spectrum[std::size_t(slot - 1)].color;
    return colors;
}

} // namespace

// Qt Test runs init and cleanup around each data row, so every row starts with no stored settings
// and a new window. A test that needs stored settings writes them and then calls newWindow again,
// which stands for the next start of the program.
class SuggestForTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run. open() writes the same file name in it each time, so only the
    // palette opened last is on disk.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    // Replaces the window held in m_window and leaves the settings file alone, so a second call
    // within a test shows what the next window reads back.
    void newWindow()
    {
        QVERIFY(showNewWindow(m_window));
        activate(w());
    }

    // Opens the colours as a palette file, every slot a key slot.
    void open(const PaletteColors &colors)
    {
        // The colours go through the real file format and the window's own way of opening a file.
        // The comparison at the end makes sure that the tests start from exactly the colours they
        // asked for.
        Palette palette;
        palette.LoadAll(colors);
        const QString fileName = m_files.filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, QByteArray::fromStdString(formatPaletteFile(palette))));
        QVERIFY(w()->openFileAtStart(fileName));
        QCOMPARE(paletteOf(w()).colors(), colors);
        activate(w());
    }

private slots:
    // Runs once, before the first window. The hard to see marks are read through accessible names,
    // so the accessibility must be installed by then.
    void initTestCase()
    {
        installWidgetAccessibility();
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        // The settings path may hold a file or, after shouldReportAFailedWrite, a folder. Each of
        // the two calls removes one kind. Both come before newWindow, so that the window finds
        // nothing stored.
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
        newWindow();
    }

    void cleanup() { m_window.reset(); }

    void shouldMarkAndSuggestForTheCheckedVisions_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<bool>("hardToSee");

        // The same dark red is easy to see with nothing checked and with deuteranopia and
        // tritanopia, but hard with protanopia, so these three rows show that the checked visions
        // are what decides.
        QTest::newRow("none, dark red") << QStringList() << Rgb{200, 0, 0} << false;
        QTest::newRow("protanopia, dark red")
            << QStringList{"protanopia"} << Rgb{200, 0, 0} << true;
        QTest::newRow("deuteranopia and tritanopia, dark red")
            << QStringList{"deuteranopia", "tritanopia"} << Rgb{200, 0, 0} << false;
        QTest::newRow("deuteranopia, sea blue")
            << QStringList{"deuteranopia"} << Rgb{0, 90, 170} << true;
        QTest::newRow("protanopia, sea blue")
            << QStringList{"protanopia"} << Rgb{0, 90, 170} << false;
        QTest::newRow("tritanopia, dark green")
            << QStringList{"tritanopia"} << Rgb{50, 100, 50} << true;
        QTest::newRow("achromatopsia, violet")
            << QStringList{"achromatopsia"} << Rgb{80, 60, 220} << true;
        // Olive is hard with all four and not with protanopia left out, so a mark that missed one
        // vision of a longer list would fail here.
        QTest::newRow("all four, olive") << Deficiencies << Rgb{100, 90, 40} << true;
        QTest::newRow("all but protanopia, olive")
            << QStringList{"deuteranopia", "tritanopia", "achromatopsia"} << Rgb{100, 90, 40}
            << false;
        QTest::newRow("all four, white") << Deficiencies << Rgb{255, 255, 255} << false;
        // Nothing is checked and the grey is still hard: normal vision counts in every case.
        QTest::newRow("none, dim grey") << QStringList() << Rgb{60, 60, 60} << true;
    }

    // Checking a vision shows the slots again at once, as a view choice: no undo step and no
    // change of the palette. Use suggested colour then puts in a colour that stands out for
    // normal vision and each checked one.
    void shouldMarkAndSuggestForTheCheckedVisions()
    {
        QFETCH(QStringList, checked);
        QFETCH(Rgb, color);
        QFETCH(bool, hardToSee);
        const std::vector<Vision> visions = visionsNamed(checked);
        // The table agrees with the measure.
        QCOMPARE(!isLegibleOn(color, Black, visions), hardToSee);

        // One of the trace slots, 19 to 23. It is measured against slot 1, which onBlack makes
        // black.
        const int slot = 21;
        open(onBlack(slot, color));
        // Taken before the items are switched, along with the undo count, to show that a view
        // choice changes neither.
        const Palette opened = paletteOf(w());
        const int steps = undoStackOf(w())->count();
        for (const QString &name : checked)
            toggle(w(), name);
        QCOMPARE(shownChecked(w()), checked);
        QCOMPARE(paletteOf(w()), opened);
        QCOMPARE(undoStackOf(w())->count(), steps);
        QVERIFY(!w()->isWindowModified());

        QVERIFY2(shownHardToSee(*w(), slot) == hardToSee,
                 qPrintable(accessibleName(slotButtonOf(w(), slot))));
        // The menu item is enabled just when the slot is marked. In the rows where the colour is
        // legible nothing is chosen, so colour and undo count stay as they were.
        QCOMPARE(useSuggestedColorFromMenu(*w(), slot), hardToSee);
        const Rgb now = paletteOf(w()).SlotColor(slot);
        QVERIFY2(isLegibleOn(now, Black, visions), qPrintable(hexOf(now)));
        // A hard colour must be replaced by another one, and a legible colour must come through
        // unchanged.
        QCOMPARE(now == color, !hardToSee);
        QVERIFY2(!shownHardToSee(*w(), slot), qPrintable(accessibleName(slotButtonOf(w(), slot))));
        QCOMPARE(undoStackOf(w())->count(), steps + (hardToSee ? 1 : 0));

        // Unchecked again, the slots are shown as before.
        for (const QString &name : checked)
            toggle(w(), name);
        QCOMPARE(shownChecked(w()), QStringList());
        // Goes back to before the suggestion. In the rows where none was put in, the index is
        // already there and the call changes nothing.
        undoStackOf(w())->setIndex(steps);
        QCOMPARE(paletteOf(w()), opened);
        // An empty list measures normal vision alone: dark red marked for protanopia loses its
        // mark here, while the dim grey of the last row keeps it.
        QCOMPARE(shownHardToSee(*w(), slot), !isLegibleOn(color, Black, {}));
    }

    void shouldMakeARedYellowGreenSpectrumLegibleForEveryVision_data()
    {
        QTest::addColumn<Rgb>("red");
        QTest::addColumn<Rgb>("yellow");
        QTest::addColumn<Rgb>("green");
        // The slots that must be marked at least. Slots filled by the gradient may be marked as
        // well, so the test asks whether these are contained and does not compare the lists.
        QTest::addColumn<QList<int>>("hardAmong");
        // Even pure red reaches 3:1 for every vision: the grid and the dim traces are hard.
        QTest::newRow("bright") << Rgb{255, 0, 0} << Rgb{255, 255, 0} << Rgb{0, 255, 0}
                                << QList<int>{2, 19, 20, 21, 22, 23};
        // A darker red is too dark for a red-blind eye.
        QTest::newRow("dark red") << Rgb{200, 0, 0} << Rgb{220, 220, 0} << Rgb{0, 170, 0}
                                  << QList<int>{2, 3, 19, 20, 21, 22, 23};
    }

    // With all four checked, each suggestion stands out for every vision at once, so that none
    // undoes another: one pass over the slots leaves none hard to see.
    void shouldMakeARedYellowGreenSpectrumLegibleForEveryVision()
    {
        QFETCH(Rgb, red);
        QFETCH(Rgb, yellow);
        QFETCH(Rgb, green);
        QFETCH(QList<int>, hardAmong);
        open(redYellowGreen(red, yellow, green));
        for (const QString &name : Deficiencies)
            toggle(w(), name);
        const std::vector<Vision> every(AllVisions.begin(), AllVisions.end());
        QList<int> hard;
        // Starts at 2, because slot 1 is the background the others are measured against. Each slot
        // is judged when its turn comes, after the suggestions for the earlier slots have been put
        // in.
        for (int slot = 2; slot <= SlotCount; ++slot) {
            if (!shownHardToSee(*w(), slot))
                continue;
            QVERIFY(!isLegibleOn(paletteOf(w()).SlotColor(slot), Black, every));
            hard << slot;
            QVERIFY2(useSuggestedColorFromMenu(*w(), slot), qPrintable(QString::number(slot)));
        }
        QStringList shown;
        for (const int slot : hard)
            shown << QString::number(slot);
        qInfo("Hard to see before: slots %s.", qPrintable(shown.join(", ")));
        for (const int slot : hardAmong)
            QVERIFY2(hard.contains(slot), qPrintable(QString::number(slot)));
        // A second pass after all the suggestions, so that a later one which spoiled an earlier
        // slot would be found.
        for (int slot = 2; slot <= SlotCount; ++slot) {
            const Rgb color = paletteOf(w()).SlotColor(slot);
            QVERIFY2(isLegibleOn(color, Black, every),
                     qPrintable(QString("slot %1: %2").arg(slot).arg(hexOf(color))));
            QVERIFY2(!shownHardToSee(*w(), slot),
                     qPrintable(accessibleName(slotButtonOf(w(), slot))));
        }
        // The yellow and green keys are legible in both rows, so the pass must leave them as
        // opened.
        QCOMPARE(paletteOf(w()).SlotColor(10), yellow);
        QCOMPARE(paletteOf(w()).SlotColor(18), green);
    }

    void shouldKeepTheChoiceForTheNextWindow()
    {
        QCOMPARE(shownChecked(w()), QStringList());
        toggle(w(), "tritanopia");
        toggle(w(), "protanopia");
        QCOMPARE(shownChecked(w()), (QStringList{"protanopia", "tritanopia"}));
        // The file is read while the window is still open, so the choice must be written at the
        // switch and not at closing. It is stored in the fixed order, though tritanopia was
        // switched first.
        QVERIFY2(fileBytes(settingsFile()).contains("SuggestFor=protanopia, tritanopia\n"),
                 fileBytes(settingsFile()).constData());

        // Made without clearing the settings, so it has to pick up the stored choice.
        newWindow();
        QCOMPARE(shownChecked(w()), (QStringList{"protanopia", "tritanopia"}));
        open(onBlack(21, Rgb{200, 0, 0}));
        QVERIFY(shownHardToSee(*w(), 21));
        toggle(w(), "protanopia");
        QVERIFY(!shownHardToSee(*w(), 21));
        QVERIFY2(fileBytes(settingsFile()).contains("SuggestFor=tritanopia\n"),
                 fileBytes(settingsFile()).constData());
        toggle(w(), "tritanopia");
        // With nothing checked the key stays in the file with an empty value, which the next
        // window reads as no vision.
        QVERIFY2(fileBytes(settingsFile()).contains("SuggestFor=\n"),
                 fileBytes(settingsFile()).constData());

        newWindow();
        QCOMPARE(shownChecked(w()), QStringList());
    }

    void shouldIgnoreWhatIsNotADeficiency_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("nothing stored") << QByteArray() << QStringList();
        // Of the four parts only protanopia is kept: the unknown word, the empty part and normal
        // are dropped.
        QTest::newRow("unknown words")
            << QByteArray("[General]\nSuggestFor=cats, protanopia,,normal\n")
            << QStringList{"protanopia"};
        QTest::newRow("other case")
            << QByteArray("[General]\nSuggestFor=PROTANOPIA\n") << QStringList();
        // QSettings reads a quoted value as one string and an unquoted one with commas as a list,
        // so both forms must be understood. The result follows the fixed order and not the stored
        // one.
        QTest::newRow("quoted") << QByteArray(
                                       "[General]\nSuggestFor=\"achromatopsia,protanopia\"\n")
                                << QStringList{"protanopia", "achromatopsia"};
        QTest::newRow("twice") << QByteArray("[General]\nSuggestFor=protanopia,protanopia\n")
                               << QStringList{"protanopia"};
        // @Rect is how QSettings writes a QRect, so the value read is neither a string nor a list.
        QTest::newRow("another type")
            << QByteArray("[General]\nSuggestFor=@Rect(1 2 3 4)\n") << QStringList();
        QTest::newRow("damaged file")
            << QByteArray("[General\nSuggestFor=protanopia\n") << QStringList();
    }

    void shouldIgnoreWhatIsNotADeficiency()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, checked);
        // The window from init was made before this file existed, so a new one is needed to read
        // it. The row with nothing stored leaves the path empty.
        if (!settings.isEmpty())
            QVERIFY(writeFileBytes(settingsFile(), settings));
        newWindow();
        ErrorReportWatch reports(QStringLiteral("SettingsReport"));
        open(onBlack(21, Rgb{200, 0, 0}));
        // Dark red is marked in the rows where protanopia is kept and in no other, so the slots
        // must follow what was read as well as the menu.
        QCOMPARE(shownHardToSee(*w(), 21), checked.contains("protanopia"));
        QCOMPARE(shownChecked(w()), checked);
    }

    // Reported once as the folder's failures are; the choice holds for this window.
    void shouldReportAFailedWrite()
    {
        // A folder in the settings file's place makes the write fail, and init removes it before
        // the next test.
        QVERIFY(QDir().mkpath(settingsFile()));
        ErrorReportWatch reports(QStringLiteral("SettingsReport"));
        toggle(w(), "protanopia");
        QCOMPARE(reports.reports().size(), 1);
        QVERIFY2(reports.reports().constFirst().contains(QDir::toNativeSeparators(settingsFile())),
                 qPrintable(reports.reports().constFirst()));
        QCOMPARE(shownChecked(w()), QStringList{"protanopia"});
        open(onBlack(21, Rgb{200, 0, 0}));
        QVERIFY(shownHardToSee(*w(), 21));
        // Opening a palette afterwards must not bring a second report.
        QCOMPARE(reports.reports().size(), 1);
    }

    // The submenu and its items, named as the preview's View menu names the visions, with the
    // role and state a screen reader needs.
    // One item checks the four at once, and shows whether all four are checked.
    void shouldCheckEveryVisionAtOnce()
    {
        const QStringList every{"protanopia", "deuteranopia", "tritanopia", "achromatopsia"};
        toggleItem(w(), "SuggestForEvery");
        QCOMPARE(shownChecked(w()), every);
        QVERIFY(everyShownChecked(w()));
        QVERIFY2(fileBytes(settingsFile())
                     .contains("SuggestFor=protanopia, deuteranopia, tritanopia, achromatopsia\n"),
                 fileBytes(settingsFile()).constData());
        const int steps = undoStackOf(w())->count();

        // The item for all four follows the single ones: with one unchecked it goes off, and with
        // that one back it comes on again.
        toggle(w(), "tritanopia");
        QVERIFY(!everyShownChecked(w()));
        toggle(w(), "tritanopia");
        QVERIFY(everyShownChecked(w()));

        // All four are checked at this point, so the same item now clears them.
        toggleItem(w(), "SuggestForEvery");
        QCOMPARE(shownChecked(w()), QStringList());
        QVERIFY(!everyShownChecked(w()));
        QVERIFY2(fileBytes(settingsFile()).contains("SuggestFor=\n"),
                 fileBytes(settingsFile()).constData());
        QCOMPARE(undoStackOf(w())->count(), steps);
        QVERIFY(!w()->isWindowModified());
    }

    void shouldNameTheItemsAndTheirStateForAScreenReader()
    {
        toggle(w(), "deuteranopia");
        toggle(w(), "achromatopsia");
        activate(w());
        // The preview is opened for its texts: its vision names, without normal and without the
        // mnemonic &, are what the submenu must show, in the same order.
        QTest::keyClick(w(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(previewOf(w()));
        QStringList previewNames;
        for (QAction *action : previewOf(w())->visionActions()) {
            if (action->objectName() != "vision-normal")
                previewNames << action->text().remove('&');
        }
        activate(w());

        // Collected while the menu is open and compared once it has closed.
        QString submenuItem;
        QAccessible::Role submenuRole = QAccessible::NoRole;
        QStringList names;
        QList<QAccessible::Role> roles;
        QStringList checked;
        bool allCheckable = true;
        const bool opened = withSuggestForMenu(w(), [&](QMenu *menu, QMenu *submenu) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(accessible);
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface *item = accessible->child(i);
                if (item->text(QAccessible::Name) == SubmenuName) {
                    submenuItem = item->text(QAccessible::Name);
                    submenuRole = item->role();
                }
            }
            QAccessibleInterface *items = QAccessible::queryAccessibleInterface(submenu);
            QVERIFY(items);
            for (int i = 0; i < items->childCount(); ++i) {
                QAccessibleInterface *item = items->child(i);
                // Every colour vision, and the line below it, come before the four.
                if (item->role() == QAccessible::Separator) {
                    continue;
                } else if (item->text(QAccessible::Name) == EveryVision) {
                    QVERIFY(item->state().checkable);
                    // Two of the four are checked, so the item for all of them must be off.
                    QVERIFY(!item->state().checked);
                    continue;
                }
                names << item->text(QAccessible::Name);
                roles << item->role();
                allCheckable = allCheckable && item->state().checkable;
                if (item->state().checked)
                    checked << item->text(QAccessible::Name);
            }
        });
        QVERIFY(opened);
        QCOMPARE(submenuItem, SubmenuName);
        QCOMPARE(submenuRole, QAccessible::MenuItem);
        QCOMPARE(names, previewNames);
        QCOMPARE(roles, QList<QAccessible::Role>(4, QAccessible::MenuItem));
        QVERIFY(allCheckable);
        // The visions switched on are the second and fourth of the list, so indexes 1 and 3.
        // value() gives an empty string past the end, so a short list fails the comparison instead
        // of stopping the run.
        QCOMPARE(checked, (QStringList{names.value(1), names.value(3)}));
        QVERIFY2(checked.value(0).contains("Deuteranopia"), qPrintable(checked.join(", ")));
    }
};

int main(int argc, char *argv[])
{
    // init deletes whatever is at the settings path, so the tests need a home of their own. None
    // of them mounts a file system.
    return runWithTemporaryHome<SuggestForTest>(argc, argv, Mounts::None);
}

#include "tst_suggestfor.moc"
