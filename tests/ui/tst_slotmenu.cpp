// A slot's own menu: Edit colour, Make derived, Copy colour and Paste colour for the slot it
// was opened on, from a right click, the menu key or Shift+F10, and F2 on a focused slot.

#include "DialogScript.h"
#include "FileBytes.h"
#include "FlatButtonAccessible.h"
#include "GradientFill.h"
#include "PaletteTestSupport.h"
#include "PerceptualFill.h"
#include "PopupMenus.h"
#include "PreviewWindow.h"
#include "SlotName.h"
#include "SuggestColor.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

#include <optional>

using namespace prismoda;

// Lets a Vision be stored in a QVariant, which the test data columns need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(prismoda::Vision)

namespace {

// Everything the window shows of the palette.
struct Shown
{
    Palette palette;
    QString captions;
    int pressed = 0;
    bool putEnabled = false;
    // Compares all four fields, so one QCOMPARE of two snapshots catches a change in the colours,
    // the captions, the pressed slot or the Put button. The mixer is not part of it and is checked
    // separately where it matters.
    friend bool operator==(const Shown &, const Shown &) = default;
};

// Takes copies, so a snapshot keeps its values while the window goes on changing.
Shown capture(TAnalyzer &window)
{
    return {paletteOf(window), captionsOf(&window), pressedSlot(&window),
            findButton(&window, "PutButton")->isEnabled()};
}

// QCOMPARE finds this through the argument's namespace and prints both snapshots when they differ.
// The caller frees the returned text with delete[], as QTest expects.
char *toString(const Shown &shown)
{
    return QTest::toString(QString("pressed %1, put %2, captions %3, %4")
                               .arg(shown.pressed)
                               .arg(shown.putEnabled)
                               .arg(shown.captions)
                               .arg(QString::fromLatin1(prismoda::toString(shown.palette))));
}

// The slot's one name, which its tooltip starts with.
QString nameOfSlot(TAnalyzer &window, int slot)
{
    // When the tooltip does not start with the name, a text that matches no slot is returned, so
    // the caller's comparison fails and says why.
    const QString name = slotName(slot);
    return slotButtonOf(window, slot)->toolTip().startsWith(name) ? name
                                                               : QString("(not the tooltip's)");
}

} // namespace

// Drives the menu through withPopupMenu, which is given one function to open it and another to
// look at it and choose from it. What the second function learns is kept in locals of the test and
// compared afterwards. Counts of undo steps are exact, as every test has a new window.
class SlotMenuTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    // Slot 10 a key slot with gradients on both sides of it, slot 3 current again and
    // another colour in the mixer. Slot 6 is derived, 18 a fixed key slot, 2 the background
    // of the grid.
    void makeGradients()
    {
        // Leaves three steps on the undo stack: the click on 10, the Put and the click on 3.
        // Mixing a colour adds none. Tests that expect a count of 3 or 4 rely on this.
        clickSlot(w(), 10);
        mixColor(w(), 200, 100, 0);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 3);
        mixColor(w(), 1, 2, 3);
        // The character at index slot - 1 is the slot's caption, l for a key slot and n for a
        // derived one. Here the key slots are 1, 2, 3, 10, 18, 19 and 23.
        QCOMPARE(captionsOf(w()), QString("lllnnnnnnlnnnnnnnllnnnl"));
        // Slot 6 has to differ from the key slots around it, or a command that took the colour of
        // the wrong slot would go unnoticed.
        QVERIFY(paletteOf(w()).SlotColor(6) != paletteOf(w()).SlotColor(3));
        QVERIFY(paletteOf(w()).SlotColor(6) != paletteOf(w()).SlotColor(10));
    }

    // What a person does without the menu to make the slot current and a key slot: a click
    // toggles, so a key slot takes two.
    void selectAsKeyTheLongWay(int slot)
    {
        // CanPut tells whether the current slot is a key slot after the click. If the first click
        // turned a key slot into a derived one, the second turns it back; a derived slot is done
        // after one.
        clickSlot(w(), slot);
        if (!paletteOf(w()).CanPut())
            clickSlot(w(), slot);
        QVERIFY(paletteOf(w()).CanPut());
    }

private slots:
    // As the program's start does.
    void initTestCase() { installWidgetAccessibility(); }

    void init()
    {
        // The clipboard is shared by all tests of the program, and whether Paste colour is enabled
        // depends on it, so a colour left by an earlier test must go.
        QGuiApplication::clipboard()->clear();
        QVERIFY(showNewWindow(m_window));
        // Shortcuts and the focus work only in the active window.
        activate(w());
    }

    void cleanup() { m_window.reset(); }

    void shouldActOnTheSlotOfItsMenu_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enabled");

        const struct
        {
            const char *kind;
            int slot;
            // Only slot 10 can be made derived: 6 already is, and 18 and 2 have to stay key slots.
            bool canMakeDerived;
        } kinds[] = {{"derived slot", 6, false},
                     {"key slot", 10, true},
                     {"fixed key slot", 18, false},
                     {"background slot", 2, false}};
        for (const auto &kind : kinds) {
            // Four kinds of slot times four items give 16 rows. The row function returns the row
            // with its slot and item filled in, so each call adds only whether the item is
            // enabled.
            const auto row = [&](const char *item) -> QTestData & {
                return QTest::addRow("%s, %s", kind.kind, item) << kind.slot << QString(item);
            };
            row("EditColorAction") << true;
            row("MakeDerivedAction") << kind.canMakeDerived;
            row("CopySlotColorAction") << true;
            row("PasteSlotColorAction") << true;
        }
    }

    // Each item acts on the slot of the menu, in one undo step where it changes anything.
    // Edit colour and Paste colour give what a person gets the long way: clicks until the slot
    // is a current key slot, then Get, or the colour mixed and Put.
    void shouldActOnTheSlotOfItsMenu()
    {
        QFETCH(int, slot);
        QFETCH(QString, item);
        QFETCH(bool, enabled);

        makeGradients();
        // The spaces and the line end around the colour are deliberate: Paste colour has to read
        // this as 12, 34, 56 all the same.
        QGuiApplication::clipboard()->setText(" rgb(12, 34, 56)\n");
        const Shown before = capture(*w());
        const int stepsBefore = undoStackOf(w())->count();
        const PaletteColors colors = paletteOf(w()).colors();
        // Copied before the command runs, since Paste colour replaces the slot's colour.
        const Rgb slotColor = paletteOf(w()).SlotColor(slot);

        bool wasEnabled = false;
        QString whyNot;
        // A QVERIFY that fails inside the inner function leaves only that function, so wasEnabled
        // then keeps its starting value of false. The failure itself is still recorded.
        const QString menu = withPopupMenu([&] { rightClick(slotButtonOf(w(), slot)); },
                                           [&](QMenu *opened) {
                                               auto *action = opened->findChild<QAction *>(item);
                                               QVERIFY(action);
                                               wasEnabled = action->isEnabled();
                                               whyNot = action->toolTip();
                                               // A greyed-out item is not chosen; its state and
                                               // tooltip are all the test needs from it.
                                               if (wasEnabled)
                                                   chooseNamed(opened, item);
                                           })
                                 .name;
        QCOMPARE(menu, QString("SlotMenu"));
        QCOMPARE(wasEnabled, enabled);
        const Shown after = capture(*w());

        // Make derived on slots 6, 18 and 2 ends here: the tooltip has to name the slot, and
        // neither the palette, the mixer nor the undo stack may have changed.
        if (!enabled) {
            QVERIFY2(whyNot.contains(nameOfSlot(*w(), slot)), qPrintable(whyNot));
            QCOMPARE(after, before);
            QCOMPARE(mixerColorOf(w()), QColor(1, 2, 3));
            QCOMPARE(undoStackOf(w())->count(), stepsBefore);
            return;
        }
        if (item == "CopySlotColorAction") {
            // The copy carries the colour twice, as upper-case text such as #0C2238 for 12, 34,
            // 56, and as colour data for programs that take a QColor. The clipboard owns the
            // returned object.
            const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
            QCOMPARE(copied->text(), QColor(slotColor.red, slotColor.green, slotColor.blue)
                                         .name(QColor::HexRgb)
                                         .toUpper());
            QCOMPARE(qvariant_cast<QColor>(copied->colorData()),
                     QColor(slotColor.red, slotColor.green, slotColor.blue));
            // Copying only reads, so even the selection stays on slot 3 and no undo step is added.
            QCOMPARE(after, before);
            QCOMPARE(mixerColorOf(w()), QColor(1, 2, 3));
            QCOMPARE(undoStackOf(w())->count(), stepsBefore);
            return;
        }

        // One step, even where the command selects the slot, makes it a key slot and puts a colour
        // into it.
        QCOMPARE(undoStackOf(w())->count(), stepsBefore + 1);
        const QColor mixer = mixerColorOf(w());
        if (item == "MakeDerivedAction") {
            QString captions = before.captions;
            // Only this slot's caption may change: for slot 10 the character at index 9 goes from
            // l to n. Slot 3 stays current, because making a slot derived does not select it.
            captions[slot - 1] = 'n';
            QCOMPARE(after.captions, captions);
            QCOMPARE(after.pressed, 3);
            QVERIFY(after.putEnabled);
            QCOMPARE(after.palette.colors(), colors); // nothing is filled in again
            QCOMPARE(mixer, QColor(1, 2, 3));
        } else {
            // Edit colour and Paste colour both leave the slot current and a key slot, whatever it
            // was before, so Put is ready for it.
            QCOMPARE(after.pressed, slot);
            QCOMPARE(after.captions[slot - 1], QChar('l'));
            QVERIFY(after.putEnabled);
            if (item == "EditColorAction") {
                QCOMPARE(mixer, QColor(slotColor.red, slotColor.green, slotColor.blue));
                // Slot 6 turns into a key slot with the colour it already showed, so no gradient
                // around it moves.
                QCOMPARE(after.palette.colors(), colors);
            } else {
                QCOMPARE(mixer, QColor(12, 34, 56));
                QCOMPARE(after.palette.SlotColor(slot), (Rgb{12, 34, 56}));
            }
        }

        // One step back gives the palette before, forward again the palette after.
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(capture(*w()), before);
        // The index goes back while the step stays on the stack for redo, which is why the index
        // is compared here and not the count.
        QCOMPARE(undoStackOf(w())->index(), stepsBefore);
        pressKey(w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(capture(*w()), after);
        // Copy colour has returned earlier, so only Edit colour and Paste colour go on to the
        // comparison with the long way.
        if (item == "MakeDerivedAction")
            return;

        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        // A snapshot does not cover the mixer, so it is set by hand to the colour it had before
        // the command; both ways then start alike.
        mixColor(w(), 1, 2, 3);
        // This may take more undo steps than the menu did. Only the outcome is compared, not the
        // number of steps.
        selectAsKeyTheLongWay(slot);
        if (item == "EditColorAction") {
            clickOn(findButton(w(), "GetButton"));
        } else {
            mixColor(w(), 12, 34, 56);
            clickOn(findButton(w(), "PutButton"));
        }
        QCOMPARE(capture(*w()), after);
        QCOMPARE(mixerColorOf(w()), mixer);
    }

private:
    // A black background and one key slot in a colour of its own, the rest white.
    void putOnBlack(int slot, Rgb color)
    {
        // Slot 1 is the background that the other slots are judged against. At the end slot 3 is
        // current and the mixer holds 1, 2, 3, so a command that acts on the current slot, or
        // leaves the mixer alone, shows up.
        clickSlot(w(), 1);
        mixColor(w(), 0, 0, 0);
        clickOn(findButton(w(), "PutButton"));
        selectAsKeyTheLongWay(slot);
        mixColor(w(), color.red, color.green, color.blue);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 3);
        mixColor(w(), 1, 2, 3);
    }

    // Runs Use suggested colour from the slot's menu; whether it was enabled, and its tooltip:
    // what it puts in, or why it cannot.
    bool useSuggestedColorFromMenu(int slot, QString *whyNot = nullptr)
    {
        // Stays false if the item is missing. The tooltip is read before the item is chosen, so it
        // describes the state in which the menu was opened; pass no pointer when it is not needed.
        bool enabled = false;
        withPopupMenu([&] { rightClick(slotButtonOf(w(), slot)); },
                      [&](QMenu *menu) {
                          auto *action = menu->findChild<QAction *>("UseSuggestedColorAction");
                          QVERIFY(action);
                          enabled = action->isEnabled();
                          if (whyNot)
                              *whyNot = action->toolTip();
                          if (enabled)
                              chooseNamed(menu, "UseSuggestedColorAction");
                      });
        return enabled;
    }

private slots:
    void useSuggestedColourShouldPutItAsOneStep_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Rgb>("color");

        // Both colours are dark enough on black to be reported as hard to see with normal vision,
        // so no preview is opened for these two rows.
        QTest::newRow("dim trace") << Vision::Normal << 21 << Rgb{30, 30, 30};
        QTest::newRow("dim band") << Vision::Normal << 10 << Rgb{60, 10, 10};
        // Legible with normal vision, not as the preview shows it.
        QTest::newRow("red trace, protanopia") << Vision::Protanopia << 21 << Rgb{200, 0, 0};
    }

    // The suggested colour goes in as Edit colour, mixing it and Put would, in one undo step;
    // the slot tells it beforehand to the eye and to a screen reader.
    void useSuggestedColourShouldPutItAsOneStep()
    {
        QFETCH(Vision, vision);
        QFETCH(int, slot);
        QFETCH(Rgb, color);

        putOnBlack(slot, color);
        std::vector<Vision> visions;
        if (vision != Vision::Normal) {
            // Makes sure the red is legible with normal vision, so that only the vision of the
            // preview can be the reason for a suggestion.
            QVERIFY(isLegibleOn(color, Black, {}));
            pressKey(w(), Qt::Key_P, Qt::ControlModifier);
            QVERIFY(previewOf(w()));
            // The suggestion takes the preview's vision into account, so the preview has to be
            // open first. The main window is then activated again, because the preview may have
            // taken the activation.
            previewOf(w())->setVision(vision);
            activate(w());
            visions.push_back(vision);
        }
        // With normal vision the list is empty. There has to be a suggestion, and it has to differ
        // from the present colour, or the steps below could pass without anything being put in.
        const std::optional<Rgb> expected = suggestLegibleColor(color, Black, visions);
        QVERIFY(expected);
        QVERIFY(!(*expected == color));
        const QString hex = QColor(expected->red, expected->green, expected->blue).name().toUpper();
        QAccessibleInterface *button =
            QAccessible::queryAccessibleInterface(slotButtonOf(w(), slot));
        QVERIFY(button);
        // The accessible name ends with the warning alone, while the tooltip also gives the
        // suggested colour.
        QVERIFY2(button->text(QAccessible::Name).endsWith(QStringLiteral("hard to see")),
                 qPrintable(button->text(QAccessible::Name)));
        const QString shown = shownToolTip(slotButtonOf(w(), slot));
        QVERIFY2(shown.endsWith(QStringLiteral("hard to see, suggested colour %1").arg(hex)),
                 qPrintable(shown));

        const Shown before = capture(*w());
        const int stepsBefore = undoStackOf(w())->count();
        QString itemTip;
        QVERIFY(useSuggestedColorFromMenu(slot, &itemTip));
        QCOMPARE(itemTip, QStringLiteral("Puts %1 into %2.").arg(hex, slotName(slot)));
        const Shown after = capture(*w());
        // Selecting the slot, mixing and putting count as a single step.
        QCOMPARE(undoStackOf(w())->count(), stepsBefore + 1);
        QCOMPARE(after.palette.SlotColor(slot), *expected);
        QVERIFY(isLegibleOn(after.palette.SlotColor(slot), Black, visions));
        QCOMPARE(after.pressed, slot);
        QCOMPARE(after.captions[slot - 1], QChar('l'));
        QVERIFY(after.putEnabled);
        QCOMPARE(mixerColorOf(w()), QColor(expected->red, expected->green, expected->blue));
        // The name is asked for again after the change, so the warning has to go as soon as the
        // colour is legible.
        QVERIFY2(!button->text(QAccessible::Name).contains("hard to see"),
                 qPrintable(button->text(QAccessible::Name)));
        QString whyNot;
        // A second opening finds the slot legible, so the item is greyed out, nothing is chosen
        // and the tooltip gives the reason.
        QVERIFY(!useSuggestedColorFromMenu(slot, &whyNot));
        QVERIFY2(whyNot.contains(nameOfSlot(*w(), slot)), qPrintable(whyNot));

        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(capture(*w()), before);
        pressKey(w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(capture(*w()), after);
        // The long way gives the same.
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        selectAsKeyTheLongWay(slot);
        mixColor(w(), expected->red, expected->green, expected->blue);
        clickOn(findButton(w(), "PutButton"));
        // Only the colours are compared with the long way, not the whole snapshot.
        QCOMPARE(capture(*w()).palette.colors(), after.palette.colors());
    }

    // The derived slots around the suggested colour are filled as Put fills them.
    void useSuggestedColourShouldFillWithTheChosenFill_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("perceptual");
        QTest::newRow("bytes") << QByteArray("[General]\nFill=bytes\n") << false;
        QTest::newRow("oklab") << QByteArray("[General]\nFill=oklab\n") << true;
    }

    void useSuggestedColourShouldFillWithTheChosenFill()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, perceptual);
        // The window is already open when the settings are written, so the choice of fill has to
        // take effect without a restart.
        QVERIFY(writeFileBytes(settingsFile(), settings));
        putOnBlack(10, Rgb{60, 10, 10});
        QVERIFY(useSuggestedColorFromMenu(10));

        const Palette &palette = paletteOf(w());
        PaletteSlots shown{};
        // Rebuilds the slots from what the window shows, with slot 1 at index 0, so that both
        // fills can be run on copies of them. The fill that was really used gives the same colours
        // again; the other one changes the derived slots.
        for (int slot = 1; slot <= SlotCount; ++slot)
            shown[std::size_t(slot - 1)] = ColorSlot{palette.SlotColor(slot), palette.MarkerOf(slot)};
        PaletteSlots bytes = shown;
        GradientFill(bytes);
        PaletteSlots oklab = shown;
        PerceptualFill(oklab);
        // If both fills gave the same result for these colours, the next check could not tell
        // which one ran.
        QVERIFY(bytes != oklab);
        QVERIFY(shown == (perceptual ? oklab : bytes));
    }

    void useSuggestedColourShouldBeGreyedOutForALegibleSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("white trace on black") << 19;
        QTest::newRow("the background") << 1;
    }

    void useSuggestedColourShouldBeGreyedOutForALegibleSlot()
    {
        QFETCH(int, slot);
        // Slot 21 is hard to see, so the palette does hold something to improve. The item must
        // still be greyed out, because it goes by the slot of the menu.
        putOnBlack(21, Rgb{30, 30, 30});
        const Shown before = capture(*w());
        QString whyNot;
        QVERIFY(!useSuggestedColorFromMenu(slot, &whyNot));
        QVERIFY2(whyNot.contains(nameOfSlot(*w(), slot)), qPrintable(whyNot));
        QCOMPARE(capture(*w()), before);
    }

    // The left click keeps toggling; Edit colour never makes a key slot derived.
    void editColourShouldNotToggleAKeySlot()
    {
        makeGradients();
        // In the first round slot 10 is a key slot but not current; in the second it is both. The
        // second edit changes nothing and adds no undo step, hence 4 and not 5 below.
        for (int round = 0; round < 2; ++round) {
            withPopupMenu([&] { rightClick(slotButtonOf(w(), 10)); },
                          [](QMenu *menu) { chooseNamed(menu, "EditColorAction"); });
            QCOMPARE(slotButtonOf(w(), 10)->text(), QString("l"));
            QCOMPARE(pressedSlot(w()), 10);
        }
        // The click on 10, the Put, the click on 3 and one edit.
        QCOMPARE(undoStackOf(w())->count(), 4);
        // The same slot, still current, becomes derived with a left click, and Put is disabled
        // with it.
        clickSlot(w(), 10);
        QCOMPARE(slotButtonOf(w(), 10)->text(), QString("n"));
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
    }

    void pasteShouldRefuseWhatPasteColourRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        QTest::newRow("words") << "tealish"
                               << "PasteRefused";
        QTest::newRow("three hex digits alone") << "f80"
                                                << "PasteRefused";
        // 1024 * 1024 + 1 is 1048577 characters, one more than 1 MiB, so the text is turned down
        // for its size, with a notice of its own.
        QTest::newRow("over 1 MiB") << QString(1024 * 1024 + 1, QChar('1')) << "PasteTooLarge";
    }

    void pasteShouldRefuseWhatPasteColourRefuses()
    {
        QFETCH(QString, text);
        QFETCH(QString, notice);

        makeGradients();
        QGuiApplication::clipboard()->setText(text);
        const Shown before = capture(*w());

        // The same message as the window's Paste colour gives.
        QString expected;
        // Runs the window's own command first to learn the message, so the test does not repeat
        // its wording.
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_V, Qt::ControlModifier); },
                                 {[&](QWidget *modal) {
                                     auto *box = qobject_cast<QMessageBox *>(modal);
                                     QVERIFY(box);
                                     QCOMPARE(box->objectName(), notice);
                                     expected = box->text();
                                     DialogScript::accept(box);
                                 }});
        QVERIFY(!expected.isEmpty());

        QString said;
        // The script is set up before the menu opens, since the message may appear while
        // withPopupMenu is still running.
        DialogScript script;
        script.then([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->objectName(), notice);
            said = box->text();
            DialogScript::accept(box);
        });
        withPopupMenu([&] { rightClick(slotButtonOf(w(), 6)); },
                      [](QMenu *menu) { chooseNamed(menu, "PasteSlotColorAction"); });
        // The message may also come only after the menu has closed, so this waits for it before
        // the text is compared.
        QTRY_VERIFY(script.isFinished());
        QCOMPARE(said, expected);
        QCOMPARE(capture(*w()), before);
        QCOMPARE(mixerColorOf(w()), QColor(1, 2, 3));
        // The three steps are those of makeGradients; a refused paste adds none.
        QCOMPARE(undoStackOf(w())->count(), 3);
    }

    void pasteShouldBeGreyedOutWithoutAColour()
    {
        // An item that is missing gives nullopt, not false, so the first check below cannot pass
        // just because the menu lacks it.
        const auto pasteEnabled = [this] {
            bool enabled = false;
            bool found = false;
            withPopupMenu([&] { rightClick(slotButtonOf(w(), 6)); },
                          [&](QMenu *menu) {
                              if (auto *paste =
                                      menu->findChild<QAction *>("PasteSlotColorAction")) {
                                  found = true;
                                  enabled = paste->isEnabled();
                              }
                          });
            return found ? std::optional<bool>(enabled) : std::nullopt;
        };
        QGuiApplication::clipboard()->clear();
        QCOMPARE(pasteEnabled(), std::optional<bool>(false));
        // The same window is used for both checks, so the item has to follow the clipboard each
        // time the menu opens. A colour name is enough to enable it.
        QGuiApplication::clipboard()->setText("orange");
        QCOMPARE(pasteEnabled(), std::optional<bool>(true));
    }

    void shouldOpenTheMenuOfTheSlotFromTheMouseAndTheKeys_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("slot");
        // Three ways times two slots give six rows: slot 3, which a new window has as current, and
        // slot 20, which is derived.
        for (const char *way : {"right click", "menu key", "Shift+F10"}) {
            QTest::addRow("%s on the current slot", way) << QString(way) << 3;
            QTest::addRow("%s on a derived slot", way) << QString(way) << 20;
        }
    }

    // The menu is the slot's, not the window's, names its slot and shows F2 for Edit colour;
    // what it edits is that slot.
    void shouldOpenTheMenuOfTheSlotFromTheMouseAndTheKeys()
    {
        QFETCH(QString, way);
        QFETCH(int, slot);

        FlatButton *button = slotButtonOf(w(), slot);
        const auto open = [&] {
            if (way == "right click") {
                // Through the window, which makes the context menu event of a right click.
                QTest::mouseClick(w()->windowHandle(), Qt::RightButton, {},
                                  button->mapTo(w(), button->rect().center()));
                return;
            }
            // Both key ways open the menu of the control with the focus, so the button needs it
            // first. The right click goes by position and has returned before this.
            button->setFocus();
            QVERIFY(button->hasFocus());
            if (way == "menu key") {
                // What the desktop makes of the menu key: a keyboard context menu event for the
                // window, which hands it to the control with the focus.
                activate(w());
                QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
                QApplication::sendEvent(w()->windowHandle(), &key);
            } else {
                pressKey(button, Qt::Key_F10, Qt::ShiftModifier);
            }
        };
        QString accessibleName;
        QStringList texts;
        QKeySequence editKey;
        bool editKeyShown = false;
        // The texts and the shortcut are copied while the menu is open; only the copies are used
        // after it has closed.
        const QString menu = withPopupMenu(open, [&](QMenu *opened) {
                                 accessibleName = opened->accessibleName();
                                 for (QAction *action : opened->actions()) {
                                     if (!action->isSeparator())
                                         texts << action->text();
                                 }
                                 auto *edit = opened->findChild<QAction *>("EditColorAction");
                                 QVERIFY(edit);
                                 editKey = edit->shortcut();
                                 // Checked apart from the shortcut itself, because Qt can keep a
                                 // shortcut working and yet hide it in context menus.
                                 editKeyShown = edit->isShortcutVisibleInContextMenu();
                                 chooseNamed(opened, "EditColorAction");
                             }).name;

        QCOMPARE(menu, QString("SlotMenu"));
        QCOMPARE(accessibleName, QString("Commands for %1").arg(nameOfSlot(*w(), slot)));
        // Headed by the slot it is for.
        QCOMPARE(texts, (QStringList{nameOfSlot(*w(), slot), "Edit colour", "Make derived",
                                     "Copy colour", "Paste colour", "Use suggested colour",
                                     "Accept hard-to-see colour"}));
        QCOMPARE(editKey, QKeySequence(Qt::Key_F2));
        QVERIFY(editKeyShown);
        // Choosing Edit colour shows which slot the menu really served: slot 20 has to become
        // current and a key slot, and slot 3 has to stay so.
        QCOMPARE(pressedSlot(w()), slot);
        QCOMPARE(button->text(), QString("l"));
        QVERIFY(findButton(w(), "PutButton")->isEnabled());
    }

    // F2 on a focused slot edits it, as the menu's Edit colour does; a slot that is not
    // focused is not touched.
    void f2ShouldEditTheFocusedSlot()
    {
        // makeGradients leaves three undo steps, so the edit by F2 makes four. The second F2, sent
        // to the scroll bar, must leave it at four.
        makeGradients();
        const Rgb color = paletteOf(w()).SlotColor(6);
        FlatButton *button = slotButtonOf(w(), 6);
        button->setFocus();
        pressKey(button, Qt::Key_F2);
        QCOMPARE(pressedSlot(w()), 6);
        QCOMPARE(button->text(), QString("l"));
        QCOMPARE(mixerColorOf(w()), QColor(color.red, color.green, color.blue));
        QVERIFY(findButton(w(), "PutButton")->isEnabled());
        // Editing does not move the focus to the mixer, so the keyboard user stays on the slot.
        QVERIFY(button->hasFocus());
        QCOMPARE(undoStackOf(w())->count(), 4);

        // From the mixer F2 types a value, as before.
        QWidget *red = findScrollBar(w(), "Red");
        red->setFocus();
        pressKey(red, Qt::Key_F2);
        QCOMPARE(pressedSlot(w()), 6);
        QCOMPARE(undoStackOf(w())->count(), 4);
        QVERIFY(findControl<QWidget>(w(), "RedValueEditor")->isVisible());
    }

    // A screen reader hears the menu as a popup menu named after its slot, its items as menu
    // items, a greyed-out one as unavailable, and why in the menu's description.
    void shouldTellScreenReadersWhatTheMenuOffers()
    {
        // A fixed key slot, with the clipboard emptied by init, gives two greyed-out commands with
        // different reasons.
        FlatButton *button = slotButtonOf(w(), 18);
        button->setFocus();
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QString description;
        QStringList items;
        QList<bool> unavailable;
        withPopupMenu([&] { pressKey(button, Qt::Key_F10, Qt::ShiftModifier); },
                      [&](QMenu *menu) {
                          QAccessibleInterface *accessible =
                              QAccessible::queryAccessibleInterface(menu);
                          QVERIFY(accessible);
                          role = accessible->role();
                          name = accessible->text(QAccessible::Name);
                          description = accessible->text(QAccessible::Description);
                          for (int i = 0; i < accessible->childCount(); ++i) {
                              QAccessibleInterface *child = accessible->child(i);
                              // Skips children that are not menu items, such as separators, so the
                              // two lists stay in step with each other.
                              if (child->role() != QAccessible::MenuItem)
                                  continue;
                              items << child->text(QAccessible::Name);
                              unavailable << child->state().disabled;
                          }
                      });

        QCOMPARE(role, QAccessible::PopupMenu);
        QCOMPARE(name, QString("Commands for %1").arg(nameOfSlot(*w(), 18)));
        // The heading, greyed as no command, then the commands.
        QCOMPARE(items, (QStringList{nameOfSlot(*w(), 18), "Edit colour", "Make derived",
                                     "Copy colour", "Paste colour", "Use suggested colour",
                                     "Accept hard-to-see colour"}));
        // Besides the heading, Make derived is unavailable because the slot is a fixed key slot,
        // and Paste colour because the clipboard is empty. The other four commands are available.
        QCOMPARE(unavailable, (QList<bool>{true, false, true, false, true, false, false}));
        QVERIFY2(description.contains(QString("%1 is a fixed key slot").arg(nameOfSlot(*w(), 18))),
                 qPrintable(description));
        // The one description has to hold both reasons, as it speaks for the whole menu.
        QVERIFY2(description.contains("no colour"), qPrintable(description));
    }
};

// The tests write the settings file, so they run in a temporary home and not on the settings of
// the person who starts them.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<SlotMenuTest>(argc, argv, Mounts::None);
}

#include "tst_slotmenu.moc"
