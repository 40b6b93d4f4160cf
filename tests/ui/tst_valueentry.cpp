// Typing a channel's value over its label, by mouse and by keyboard.

#include "Bevel.h"
#include "FilledShape.h"
#include "PopupMenus.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "ValueEntry.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// Drives the window's three colour channels through mouse and key events and checks what typing
// over a value label does. Before each test or data row init() shows a fresh window mixed to 100
// in each channel, and cleanup() destroys it. The usual path is to look up a Channel, put a spy on
// its bar, open the editor, retype the text and leave by a key or a click, then compare bar,
// label, preview and mixer colour. Order matters: spies must come after the mixing, and retype()
// counts on the text being selected.
const QString Refusal = QStringLiteral("Type a whole number from 0 to 255");

// One channel of the mixer: its scroll bar, its value label and the editor over the label.
struct Channel
{
    // The three controls are found by object name alone: "Red" gives the bar "Red", the label
    // "RedValue" and the editor "RedValueEditor". Renaming a control in the window breaks the
    // lookup here.
    Channel(QWidget *window, const QString &name)
        : bar(findScrollBar(window, name)),
          label(findControl<QLabel>(window, name + QStringLiteral("Value"))),
          editor(findControl<QLineEdit>(window, name + QStringLiteral("ValueEditor")))
    {}

    // These pointers are borrowed from the window, so a Channel must not be used after that window
    // is destroyed. Copies are cheap and refer to the same controls.
    QScrollBar *bar;
    QLabel *label;
    QLineEdit *editor;
};

// Builds the colour expected after one channel has changed: "Green" with 12 and 100 gives
// QColor(100, 12, 100). A name that matches none of the three gives plain grey from others.
QColor withChannel(const QString &name, int value, int others)
{
    return QColor(name == "Red" ? value : others, name == "Green" ? value : others,
                  name == "Blue" ? value : others);
}

// Returns a readable placeholder when the control has no interface. An empty string would let the
// checks for an empty description pass without anything having been looked at.
QString accessibleText(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("(no accessible interface)");
}

} // namespace

class ValueEntryTest : public QObject
{
    Q_OBJECT

private:
    // The value each channel starts from. The tests also read expected == Start as "nothing
    // changed", so a new row whose typed value happens to equal it must expect no signal.
    static constexpr int Start = 100;
    // Replaced for each test and data row, so a value, a slot or an open editor left by one row
    // cannot reach the next.
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }
    FilledShape *preview() { return findControl<FilledShape>(w(), "Color"); }

    // Clicks the label and checks that its editor opened with the value selected.
    void openByClick(const Channel &channel)
    {
        // A failed check in here by default returns from this helper alone; the calling test
        // records the failure and carries on with its next line.
        clickOn(channel.label);
        QVERIFY(channel.editor->isVisible());
        QVERIFY(channel.editor->hasFocus());
        QCOMPARE(channel.editor->text(), QString::number(Start));
        QCOMPARE(channel.editor->selectedText(), QString::number(Start));
    }

    // Replaces the selected value with the text.
    static void retype(QLineEdit *editor, const QString &text)
    {
        // One Backspace clears the field only if its text is selected or a single character long.
        // It also does the whole job for an empty text, where keyClicks() sends nothing.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        // Shows that the field takes any characters while typing, letters and spaces included, so
        // a refusal comes from leaving the editor and not from a filter on the keys.
        QCOMPARE(editor->text(), text);
    }

    // The spy adds what the values cannot show: a bar moved to another value and back would still
    // read 100, but would have sent valueChanged twice.
    void expectUnchanged(const Channel &channel, const QSignalSpy &changes)
    {
        QCOMPARE(channel.bar->value(), Start);
        QCOMPARE(channel.label->text(), QString::number(Start));
        QCOMPARE(preview()->fillColor(), QColor(Start, Start, Start));
        QCOMPARE(changes.size(), 0);
    }

private slots:
    void init()
    {
        QVERIFY(showNewWindow(m_window));
        // The hasFocus() checks need an active window, since a widget has the keyboard focus only
        // while its window is active.
        QApplication::setActiveWindow(w());
        // Mixing here, before a test creates its spies, keeps these first changes out of their
        // counts.
        mixColor(w(), Start, Start, Start);
    }
    void cleanup() { m_window.reset(); }

    // expected -1: the text is refused.
    void enterShouldSetTheTypedValueOrRefuseIt_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");

        QTest::newRow("0") << "Red"
                           << "0" << 0;
        QTest::newRow("12") << "Green"
                            << "12" << 12;
        QTest::newRow("255") << "Blue"
                             << "255" << 255;
        QTest::newRow("spaces around") << "Red"
                                       << " 7 " << 7;
        QTest::newRow("leading zeros") << "Green"
                                       << "007" << 7;
        // The value is valid, so the editor closes, yet the bar already stands at 100 and sends no
        // valueChanged.
        QTest::newRow("the same value") << "Blue"
                                        << "100" << Start;
        QTest::newRow("256") << "Red"
                             << "256" << -1;
        QTest::newRow("-1") << "Green"
                            << "-1" << -1;
        QTest::newRow("empty") << "Blue"
                               << "" << -1;
        QTest::newRow("spaces only") << "Red"
                                     << "  " << -1;
        QTest::newRow("letters") << "Green"
                                 << "abc" << -1;
        QTest::newRow("digits and letters") << "Blue"
                                            << "12a" << -1;
        QTest::newRow("12.5") << "Red"
                              << "12.5" << -1;
        QTest::newRow("space inside") << "Green"
                                      << "1 2" << -1;
        QTest::newRow("plus sign") << "Blue"
                                   << "+7" << -1;
        // 99999999999 is above 2147483647, the largest 32-bit int, so it must be refused and not
        // wrapped or cut to something in range.
        QTest::newRow("too long for an int") << "Red"
                                             << "99999999999" << -1;
    }

    void enterShouldSetTheTypedValueOrRefuseIt()
    {
        QFETCH(QString, channel);
        QFETCH(QString, text);
        QFETCH(int, expected);

        const Channel typed(w(), channel);
        QSignalSpy changes(typed.bar, &QScrollBar::valueChanged);
        openByClick(typed);
        // Empty before the refusal, so the text found in the description later must have been put
        // there by it.
        QCOMPARE(accessibleText(typed.editor, QAccessible::Description), QString());
        retype(typed.editor, text);
        QTest::keyClick(typed.editor, Qt::Key_Return);

        if (expected < 0) {
            QVERIFY(typed.editor->isVisible());
            QVERIFY(typed.editor->hasFocus());
            // The refused text stays exactly as typed, surrounding spaces included, so that it can
            // be corrected.
            QCOMPARE(typed.editor->text(), text);
            expectUnchanged(typed, changes);
            QCOMPARE(accessibleText(typed.editor, QAccessible::Description), Refusal);
            // The tooltip may need a turn of the event loop to appear, so this waits for it where
            // a plain check could run too early.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), Refusal);
            return;
        }
        QVERIFY(!typed.editor->isVisible());
        QCOMPARE(typed.bar->value(), expected);
        QCOMPARE(typed.label->text(), QString::number(expected));
        QCOMPARE(preview()->fillColor(), withChannel(channel, expected, Start));
        QCOMPARE(mixerColorOf(w()), withChannel(channel, expected, Start));
        // A scroll bar sends valueChanged only when its value differs from the old one: 12 typed
        // over 100 counts once, 100 over 100 not at all. More than one would mean the value was
        // set in several steps.
        QCOMPARE(changes.size(), expected == Start ? 0 : 1);
        QVERIFY(typed.bar->hasFocus());
    }

    // A whole colour typed into any channel's field sets all three; digits alone stay a value.
    void enterShouldSetAllThreeBarsToATypedColour_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("text");
        // A default-constructed QColor is invalid, which is how the refused rows are marked.
        QTest::addColumn<QColor>("expected"); // invalid: refused

        QTest::newRow("#RRGGBB in red") << "Red"
                                        << "#ff8800" << QColor(255, 136, 0);
        // Each digit of the short form is doubled, so #F80 reads as FF 88 00, that is 255, 136, 0.
        // The row also covers capital letters and the spaces around the text.
        QTest::newRow("#RGB in green") << "Green"
                                       << " #F80 " << QColor(255, 136, 0);
        QTest::newRow("rgb() in blue") << "Blue"
                                       << "rgb(1, 2, 3)" << QColor(1, 2, 3);
        // 53.3% of 255 is 135.9, which rounds to 136; cutting off the fraction would give 135 and
        // fail the row.
        QTest::newRow("rgb() in percentages") << "Red"
                                              << "rgb(100% 53.3% 0%)" << QColor(255, 136, 0);
        QTest::newRow("a name") << "Green"
                                << "Orange" << QColor(255, 165, 0);
        QTest::newRow("bare hex with letters") << "Blue"
                                               << "ff8800" << QColor(255, 136, 0);
        QTest::newRow("0xRRGGBB") << "Red"
                                  << "0xff8800" << QColor(255, 136, 0);
        QTest::newRow("r g b") << "Green"
                               << "1 2 3" << QColor(1, 2, 3);
        QTest::newRow("r,g,b") << "Blue"
                               << "1,2,3" << QColor(1, 2, 3);
        // 0x64 is 100, so the text is accepted and the editor closes while none of the bars sends
        // a signal.
        QTest::newRow("the mixer's own colour") << "Red"
                                                << "#646464" << QColor(Start, Start, Start);
        // Six digits alone are a value out of range, not hexadecimal.
        QTest::newRow("six digits") << "Green"
                                    << "123456" << QColor();
        QTest::newRow("an unknown name") << "Blue"
                                         << "tealish" << QColor();
        QTest::newRow("#12") << "Red"
                             << "#12" << QColor();
        QTest::newRow("rgb(1,2)") << "Green"
                                  << "rgb(1,2)" << QColor();
    }

    void enterShouldSetAllThreeBarsToATypedColour()
    {
        QFETCH(QString, channel);
        QFETCH(QString, text);
        QFETCH(QColor, expected);

        const Channel typed(w(), channel);
        QList<Channel> all;
        // QSignalSpy cannot be copied and QList needs copyable elements, so the list holds shared
        // pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> changes;
        // This order must stay the same as in values below, because bars, spies and expected
        // numbers are matched by index.
        for (const char *name : {"Red", "Green", "Blue"}) {
            all.append(Channel(w(), name));
            changes.append(std::make_shared<QSignalSpy>(all.last().bar, &QScrollBar::valueChanged));
        }
        openByClick(typed);
        retype(typed.editor, text);
        QTest::keyClick(typed.editor, Qt::Key_Return);

        if (!expected.isValid()) {
            QVERIFY(typed.editor->isVisible());
            QCOMPARE(accessibleText(typed.editor, QAccessible::Description), Refusal);
            // A refused colour must not be applied in part: for "rgb(1,2)" neither the 1 nor the 2
            // may reach a bar.
            QCOMPARE(mixerColorOf(w()), QColor(Start, Start, Start));
            for (const auto &spy : changes)
                QCOMPARE(spy->size(), 0);
            return;
        }
        QVERIFY(!typed.editor->isVisible());
        QVERIFY(typed.bar->hasFocus());
        const int values[] = {expected.red(), expected.green(), expected.blue()};
        for (qsizetype i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].bar->value(), values[i]);
            QCOMPARE(all[i].label->text(), QString::number(values[i]));
            // Counted for each bar by itself. A colour that shares a component with the start,
            // such as 100 in red, must leave that bar silent while the other two send one signal
            // each.
            QCOMPARE(changes[i]->size(), values[i] == Start ? 0 : 1);
        }
        QCOMPARE(preview()->fillColor(), expected);
        QCOMPARE(mixerColorOf(w()), expected);
    }

    // Calls the parser directly. A text that is digits alone must yield no colour, even at six
    // digits, so that the caller goes on to treat it as a channel value.
    void typedColorShouldLeaveDigitsToTheValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("colour");
        QTest::newRow("a value") << "255" << false;
        QTest::newRow("six digits") << " 123456 " << false;
        QTest::newRow("hex with a letter") << "12345a" << true;
        QTest::newRow("r g b") << "1 2 3" << true;
        // The no-break space in front and the em space behind are not ASCII, so trimming plain
        // blanks alone would leave the name unrecognised.
        QTest::newRow("a name around spaces") << QString::fromUtf8("\u00a0teal\u2003") << true;
        // The text opens with a valid #ff8800 but runs to 207 characters. It must be turned down
        // as a whole, not read by its first seven.
        QTest::newRow("long") << "#ff8800" + QString(200, QChar('0')) << false;
    }

    void typedColorShouldLeaveDigitsToTheValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, colour);
        // Compares only whether a colour was found; which colour it is gets checked through the
        // bars in the test above.
        QCOMPARE(typedColor(text).has_value(), colour);
    }

    void shouldTakeAValueRetypedAfterARefusal()
    {
        const Channel typed(w(), "Green");
        openByClick(typed);
        retype(typed.editor, "300");
        QTest::keyClick(typed.editor, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(typed.editor->isVisible());
        // A refusal selects the text again, and the next step depends on it: typing 30 replaces
        // 300, where an unselected field would end up with 30030.
        QCOMPARE(typed.editor->selectedText(), QString("300"));

        QTest::keyClicks(typed.editor, "30");
        // The first edit after a refusal takes the message back, so a screen reader does not go on
        // describing a text that is no longer there.
        QCOMPARE(accessibleText(typed.editor, QAccessible::Description), QString());
        QTest::keyClick(typed.editor, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!typed.editor->isVisible());
        QCOMPARE(typed.bar->value(), 30);
        QCOMPARE(typed.label->text(), QString("30"));
    }

    // Escape, even after a refusal, closes the editor and changes nothing.
    void shouldCancel_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"escape", "escape after a refusal"})
            QTest::newRow(how) << QString(how);
    }

    void shouldCancel()
    {
        QFETCH(QString, how);

        const Channel red(w(), "Red");
        QSignalSpy changes(red.bar, &QScrollBar::valueChanged);
        openByClick(red);
        retype(red.editor, "5");

        if (how == "escape") {
            QTest::keyClick(red.editor, Qt::Key_Escape);
            QVERIFY(red.bar->hasFocus());
        } else if (how == "escape after a refusal") {
            // The 5 typed before is not selected here, but it is a single character, so the
            // Backspace in retype() still empties the field. A longer first text would need
            // selecting first.
            retype(red.editor, "x");
            QTest::keyClick(red.editor, Qt::Key_Return);
            QVERIFY(red.editor->isVisible());
            QTest::keyClick(red.editor, Qt::Key_Escape);
        }

        QVERIFY(!red.editor->isVisible());
        QCOMPARE(red.bar->value(), Start);
        QCOMPARE(red.label->text(), QString::number(Start));
        // A valid 5 was in the field earlier, so a count of zero also shows that typing alone does
        // not move the bar before the editor is left.
        QCOMPARE(changes.size(), 0);
    }

    // Every way out of the green editor with a valid and a refused value: a valid one is set,
    // as a spin box does; a refused one keeps the editor and the focus, but for Escape, which
    // cancels, and the focus taken away by the program, which cannot be kept.
    void waysOutShouldSetAValidValueOrRefuse_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("editorStays");
        QTest::addColumn<QString>("focus");

        // focusAfterValid names the control focused once a valid value has gone out. cancels marks
        // a way that drops even a valid value, and refusalKeepsEditor is false where a refused
        // value cannot hold the editor open.
        const struct
        {
            const char *how;
            const char *focusAfterValid;
            bool cancels;
            bool refusalKeepsEditor;
        } ways[] = {
            {"enter", "Green", false, true},
            {"tab", "Blue", false, true},
            {"shift+tab", "Red", false, true},
            {"backtab", "Red", false, true},
            {"click on the frame", "Green", false, true},
            {"click on another bar", "Green", false, true},
            {"click on another value", "RedValueEditor", false, true},
            {"click on a slot", "Green", false, true},
            {"escape", "Green", true, false},
            {"focus moved away", "PutButton", false, false},
        };
        // Each way gives two rows. For "tab" they are 5, giving value 5, editor closed and focus
        // on Blue, and 256, giving value 100, editor open and focus on GreenValueEditor. For
        // "escape" both rows expect 100 and the focus on Green.
        for (const auto &way : ways) {
            QTest::newRow(qPrintable(QString("%1, valid").arg(way.how)))
                << QString(way.how) << "5" << (way.cancels ? Start : 5) << false
                << QString(way.focusAfterValid);
            const QString focusAfterRefusal = way.refusalKeepsEditor ? "GreenValueEditor"
                                              : way.cancels          ? "Green"
                                                                     : way.focusAfterValid;
            QTest::newRow(qPrintable(QString("%1, refused").arg(way.how)))
                << QString(way.how) << "256" << Start << way.refusalKeepsEditor
                << focusAfterRefusal;
        }
    }

    void waysOutShouldSetAValidValueOrRefuse()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QFETCH(bool, editorStays);
        QFETCH(QString, focus);

        const Channel green(w(), "Green");
        const Channel red(w(), "Red");
        // Taken before the click, so that a refused click on a slot can be shown to leave the
        // whole palette alone, not just the current slot.
        const prismoda::Palette before = paletteOf(w());
        QSignalSpy changes(green.bar, &QScrollBar::valueChanged);
        openByClick(green);
        retype(green.editor, text);

        if (how == "enter") {
            QTest::keyClick(green.editor, Qt::Key_Return);
        } else if (how == "tab") {
            QTest::keyClick(green.editor, Qt::Key_Tab);
        } else if (how == "shift+tab") {
            QTest::keyClick(green.editor, Qt::Key_Tab, Qt::ShiftModifier);
        } else if (how == "backtab") {
            QTest::keyClick(green.editor, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how == "click on the frame") {
            clickOn(findControl<Bevel>(w(), "Bevel1"));
        } else if (how == "click on another bar") {
            QTest::mouseClick(red.bar, Qt::LeftButton, {}, QPoint(red.bar->width() - 25, 8));
            // The click acts once the value is set, and not at all on a refusal.
            QCOMPARE(red.bar->value() != Start, !editorStays);
        } else if (how == "click on another value") {
            clickOn(red.label);
            QCOMPARE(red.editor->isVisible(), !editorStays);
        } else if (how == "click on a slot") {
            clickOn(slotButtonOf(w(), 9));
            // With a valid value the click goes through and selects slot 9. On a refusal slot 3
            // must still be current, the one a new window starts with.
            QCOMPARE(paletteOf(w()).CurrentSlot(), editorStays ? 3 : 9);
            if (editorStays)
                QCOMPARE(paletteOf(w()), before);
        } else if (how == "escape") {
            QTest::keyClick(green.editor, Qt::Key_Escape);
        } else if (how == "focus moved away") {
            // Moves the focus from code, with no key or click that the editor could hold back. A
            // valid value is still set on the way, while a refused one is dropped and the editor
            // closes.
            findButton(w(), "PutButton")->setFocus();
        }

        QCOMPARE(green.editor->isVisible(), editorStays);
        QCOMPARE(green.bar->value(), expected);
        QCOMPARE(green.label->text(), QString::number(expected));
        QCOMPARE(mixerColorOf(w()).green(), expected);
        QCOMPARE(changes.size(), expected == Start ? 0 : 1);
        // Guards the next line, which would follow a null pointer if no widget had the focus.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        if (editorStays) {
            QCOMPARE(green.editor->text(), text);
            // Checked before more keys are sent, because the 7 below is typed without a Backspace
            // and would otherwise make 2567.
            QCOMPARE(green.editor->selectedText(), text);
            QCOMPARE(accessibleText(green.editor, QAccessible::Description), Refusal);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), Refusal);
            // What is typed next replaces the refused value and goes out as a valid one would.
            QTest::keyClicks(green.editor, "7");
            QTest::keyClick(green.editor, Qt::Key_Tab);
            QVERIFY(!green.editor->isVisible());
            QCOMPARE(green.bar->value(), 7);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("Blue"));
        }
    }

    // A command run by its shortcut sees a valid typed value; a refused one stays in the editor.
    void commandShortcutShouldTakeTheTypedValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("valid") << "42" << 42;
        QTest::newRow("refused") << "x" << Start;
    }

    void commandShortcutShouldTakeTheTypedValue()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);

        const Channel green(w(), "Green");
        // The window owns the action, so cleanup() deletes it. The handler connected below
        // captures locals by reference and may therefore run only while this test is still in
        // progress.
        auto *command = new QAction(w());
        command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
        w()->addAction(command);
        // -1 is no possible bar value, so a shortcut that never ran its command fails the
        // comparison in both rows.
        int seen = -1;
        connect(command, &QAction::triggered, this, [&] { seen = green.bar->value(); });
        openByClick(green);
        retype(green.editor, text);
        QTest::keyClick(green.editor, Qt::Key_F12, Qt::ControlModifier);

        // The value is read inside the command, which shows that 42 was set before the command ran
        // and not just by the end of the test. With a refused text the command still runs and sees
        // 100.
        QCOMPARE(seen, expected);
        QCOMPARE(green.bar->value(), expected);
        QCOMPARE(green.editor->isVisible(), expected == Start);
        if (expected == Start)
            QCOMPARE(green.editor->text(), text);
    }

    // A switch to another window leaves the editor as it was, to go on with on the way back.
    void shouldStayOpenWhileAnotherWindowIsActive()
    {
        const Channel green(w(), "Green");
        openByClick(green);
        retype(green.editor, "42");
        // Only the event is sent; the window stays active and the editor really keeps the focus,
        // so the Return below still reaches it. The reason in the event is what tells a window
        // switch from a move to another control.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(green.editor, &away);
        QVERIFY(green.editor->isVisible());
        QCOMPARE(green.editor->text(), QString("42"));
        // The valid 42 is not set by the switch. It waits in the field until the editor is left by
        // one of the usual ways.
        QCOMPARE(green.bar->value(), Start);
        QTest::keyClick(green.editor, Qt::Key_Return);
        QCOMPARE(green.bar->value(), 42);
    }

    // Tab and Shift+Tab set the value and go on from the scroll bar, as if the editor were not
    // there.
    void tabShouldSetTheValueAndGoOnFromTheBar_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("next");

        const Qt::KeyboardModifiers none;
        QTest::newRow("Green, Tab") << "Green" << Qt::Key_Tab << none << "Blue";
        // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab, depending on where the key
        // comes from, so both forms have a row and must lead to the same control.
        QTest::newRow("Green, Shift+Tab")
            << "Green" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Red";
        QTest::newRow("Green, Backtab")
            << "Green" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Red";
        QTest::newRow("Blue, Tab") << "Blue" << Qt::Key_Tab << none << "PutButton";
    }

    void tabShouldSetTheValueAndGoOnFromTheBar()
    {
        QFETCH(QString, channel);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, next);

        const Channel typed(w(), channel);
        QSignalSpy changes(typed.bar, &QScrollBar::valueChanged);
        openByClick(typed);
        retype(typed.editor, "5");
        QTest::keyClick(typed.editor, key, modifiers);

        QVERIFY(!typed.editor->isVisible());
        QVERIFY(QApplication::focusWidget());
        // The step counts from the bar and not from the editor: Tab out of Green's editor must
        // land on Blue, without a stop at Green's own bar.
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        QCOMPARE(typed.bar->value(), 5);
        QCOMPARE(typed.label->text(), QString("5"));
        QCOMPARE(preview()->fillColor(), withChannel(channel, 5, Start));
        QCOMPARE(changes.size(), 1);
    }

    // Its own menu (cut, copy, paste) takes the focus for a while without closing the editor.
    void shouldStayOpenWhileItsMenuIsUp()
    {
        const Channel red(w(), "Red");
        openByClick(red);
        rightClick(red.editor);
        // The menu opened by the right click is the active popup; a null result here means that no
        // menu came up.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(red.editor->isVisible());
        menu->close();

        QVERIFY(red.editor->isVisible());
        // The focus may come back only after some events have run, hence the wait. Keys sent
        // sooner could miss the editor.
        QTRY_VERIFY(red.editor->hasFocus());
        // No Backspace is sent, so this also needs the selection to have survived the menu.
        // Otherwise the text would be 1009 and be refused.
        QTest::keyClicks(red.editor, "9");
        QTest::keyClick(red.editor, Qt::Key_Return);
        QCOMPARE(red.bar->value(), 9);
    }

    void keysOnAFocusedBarShouldOpenItsEditor_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

        QTest::newRow("F2") << Qt::Key_F2 << Qt::KeyboardModifiers();
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
        // The keypad's Enter arrives with KeypadModifier set, so a test for no modifiers at all
        // would miss it.
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keysOnAFocusedBarShouldOpenItsEditor()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);

        const Channel blue(w(), "Blue");
        blue.bar->setFocus();
        QVERIFY(blue.bar->hasFocus());
        QTest::keyClick(blue.bar, key, modifiers);
        QVERIFY(blue.editor->isVisible());
        QVERIFY(blue.editor->hasFocus());
        QCOMPARE(blue.editor->selectedText(), QString::number(Start));
        QVERIFY(!Channel(w(), "Red").editor->isVisible());
        QVERIFY(!Channel(w(), "Green").editor->isVisible());

        QTest::keyClicks(blue.editor, "42");
        QTest::keyClick(blue.editor, Qt::Key_Return);
        QCOMPARE(blue.bar->value(), 42);
        QCOMPARE(preview()->fillColor(), QColor(Start, Start, 42));
        QVERIFY(blue.bar->hasFocus());
        // The bar's own keys still work once the editor has closed.
        QTest::keyClick(blue.bar, Qt::Key_Right);
        QCOMPARE(blue.label->text(), QString("43"));
    }

    void otherKeysOnABarShouldNotOpenTheEditor()
    {
        const Channel red(w(), "Red");
        red.bar->setFocus();
        // F2 opens the editor on its own but not with Ctrl, so the modifiers have to be looked at
        // as well as the key.
        QTest::keyClick(red.bar, Qt::Key_F2, Qt::ControlModifier);
        QTest::keyClick(red.bar, Qt::Key_A);
        QTest::keyClick(red.bar, Qt::Key_Space);
        QVERIFY(!red.editor->isVisible());
        QVERIFY(red.bar->hasFocus());
    }

    void editorShouldFitOverItsLabel_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("frame");

        QTest::newRow("Red") << "Red"
                             << "Bevel6";
        QTest::newRow("Green") << "Green"
                               << "Bevel7";
        QTest::newRow("Blue") << "Blue"
                              << "Bevel8";
    }

    void editorShouldFitOverItsLabel()
    {
        QFETCH(QString, channel);
        QFETCH(QString, frame);

        const Channel typed(w(), channel);
        typed.bar->setFocus();
        QTest::keyClick(typed.bar, Qt::Key_F2);
        QVERIFY(typed.editor->isVisible());
        // Over the label, inside the lines of its frame.
        const QRect area = typed.editor->geometry();
        const QRect label = typed.label->geometry();
        // Shrinking the frame by a pixel on each side leaves out its lines, which the editor must
        // not paint over. geometry() is relative to the parent, so the comparison holds only while
        // the controls share one coordinate origin.
        const QRect inside = findControl<Bevel>(w(), frame)->geometry().adjusted(1, 1, -1, -1);
        const QString where = QString("editor at %1,%2 %3x%4")
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(inside.contains(area), qPrintable(where));
        QVERIFY2(area.left() <= label.left() && area.right() >= label.right(), qPrintable(where));
        // The editor may start one pixel below the label's top, but must cover it fully at the
        // other three edges.
        QVERIFY2(area.top() <= label.top() + 1 && area.bottom() >= label.bottom(),
                 qPrintable(where));
        QCOMPARE(typed.editor->font(), w()->font());
        // The mask drops the vertical flags, which are free to differ.
        QCOMPARE(typed.editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // Three digits and the cursor fit without scrolling.
        const QFontMetrics metrics = typed.editor->fontMetrics();
        // The 5 extra pixels leave room for the cursor and the space around the text, as do the 2
        // added to the height below.
        QVERIFY(metrics.horizontalAdvance("255") + 5 <= area.width());
        QVERIFY(metrics.height() + 2 <= area.height());
    }

    void shouldTellHowToTypeAValue_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("Red") << "Red";
        QTest::newRow("Green") << "Green";
        QTest::newRow("Blue") << "Blue";
    }

    void shouldTellHowToTypeAValue()
    {
        QFETCH(QString, channel);

        const Channel typed(w(), channel);
        QCOMPARE(typed.label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(typed.label->toolTip(), QString("Click to type a value"));
        // The label takes no focus, so keyboard users reach the editor through the bar, whose
        // description names the key.
        QCOMPARE(typed.label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(accessibleText(typed.bar, QAccessible::Description),
                 QString("Press F2 to type a value"));
        QCOMPARE(accessibleText(typed.bar, QAccessible::Name), channel);

        QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(typed.editor);
        QVERIFY(editor);
        QCOMPARE(editor->role(), QAccessible::EditableText);
        QCOMPARE(editor->text(QAccessible::Name), channel + " value");
        // Label and editor carry the same name, so assistive tools announce the same thing whether
        // the value is shown or being typed.
        QCOMPARE(editor->text(QAccessible::Name), accessibleText(typed.label, QAccessible::Name));
    }

    // Built at its first opening in a window never shown, and once the window is on the screen,
    // one editor for each channel, however they came to be built.
    void shouldBuildTheEditorsWhenFirstNeeded()
    {
        // Uses a window of its own, because the one from init() is already shown. findChild() is
        // called directly since a missing editor is an expected result here.
        TAnalyzer window;
        for (const QString &name : QStringList{"Red", "Green", "Blue"})
            QCOMPARE(window.findChild<QLineEdit *>(name + "ValueEditor"), nullptr);

        QScrollBar *green = findScrollBar(&window, "Green");
        green->setValue(42);
        QTest::keyClick(green, Qt::Key_F2);
        auto *editor = window.findChild<QLineEdit *>("GreenValueEditor");
        QVERIFY(editor);
        // isVisible() is false for any child of a window that is not shown; isVisibleTo() tells
        // whether the editor would appear along with it.
        QVERIFY(editor->isVisibleTo(&window));
        QCOMPARE(editor->text(), QString("42"));
        QCOMPARE(editor->selectedText(), QString("42"));
        QCOMPARE(accessibleText(editor, QAccessible::Name), QString("Green value"));
        QCOMPARE(window.findChild<QLineEdit *>("RedValueEditor"), nullptr);

        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisibleTo(&window));
        QVERIFY(showExposed(window));
        // Waits for the missing editors to be built after showing. Exactly three means that the
        // green one was reused, and it also requires that the window has no other line edits.
        QTRY_COMPARE(window.findChildren<QLineEdit *>().size(), 3);
        // Runs whatever is still queued and counts again, so that a late second build would show
        // up as a fourth editor.
        QCoreApplication::processEvents();
        QCOMPARE(window.findChildren<QLineEdit *>().size(), 3);
        for (const QString &name : QStringList{"Red", "Green", "Blue"}) {
            auto *built = findControl<QLineEdit>(&window, name + "ValueEditor");
            QVERIFY(!built->isVisible());
            QCOMPARE(accessibleText(built, QAccessible::Name), name + " value");
        }
        // The same object as before the window was shown, so pointers to an editor opened early
        // stay valid.
        QCOMPARE(window.findChild<QLineEdit *>("GreenValueEditor"), editor);
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<ValueEntryTest>(argc, argv, Mounts::None);
}

#include "tst_valueentry.moc"
