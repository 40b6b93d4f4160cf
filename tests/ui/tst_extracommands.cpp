/*
 * Drives the main window through shortcuts, buttons, clipboard, drops and menus, and compares what
 * it shows with expected values. Before each test the clipboard is emptied and a new window made,
 * so the undo count starts at 0 and Put without a click goes to slot 3. Modal windows are answered
 * by a DialogScript, which must be prepared before the key or click that opens them. Snapshots of
 * the visible palette let undo, redo and refused pastes be checked for exact equality. The mixer
 * is kept out of them, since pasting a colour changes the mixer alone.
 */
#include "DialogScript.h"
#include "FileBytes.h"
#include "FileDrops.h"
#include "FilledShape.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace prismoda;

namespace {

// Everything the window shows of the palette.
struct Shown
{
    Palette palette;
    // One letter for each slot button, in slot order; after a palette paste it is l for all of
    // them.
    QString captions;
    QList<QColor> colours;
    int pressed = 0;
    bool putEnabled = false;
    friend bool operator==(const Shown &, const Shown &) = default;
};

Shown capture(TAnalyzer &window)
{
    // The values go to the fields by position, so their order must follow the struct. The empty
    // braces leave the colours to the loop below, which counts slots from 1.
    Shown shown{paletteOf(window),
                captionsOf(&window),
                {},
                pressedSlot(&window),
                findButton(&window, "PutButton")->isEnabled()};
    for (int k = 1; k <= SlotCount; ++k)
        shown.colours.append(slotButtonOf(window, k)->captionColor());
    return shown;
}

// QCOMPARE finds this through the namespace of Shown and frees the returned text. The colours are
// compared but not printed, so two texts that look the same can mean that only caption colours
// differ.
char *toString(const Shown &shown)
{
    return QTest::toString(QString("pressed %1, put %2, captions %3, %4")
                               .arg(shown.pressed)
                               .arg(shown.putEnabled)
                               .arg(shown.captions)
                               .arg(QString::fromLatin1(prismoda::toString(shown.palette))));
}

} // namespace

class ExtraCommandsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> m_window;
    QTemporaryDir m_files;
    TAnalyzer *w() { return m_window.get(); }

private slots:
    void init()
    {
        // Text left by an earlier test would enable the paste commands that the menu test expects
        // to find disabled.
        QGuiApplication::clipboard()->clear();
        QVERIFY(showNewWindow(m_window));
        QApplication::setActiveWindow(w());
    }
    void cleanup() { m_window.reset(); }

    // Keeps a snapshot after every change, then walks back and forth through them; each change
    // must be exactly one undo step.
    void shouldUndoAndRedoEveryChangeExactly()
    {
        const QString fileName = m_files.filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, "1,2,3,\r\n4,5,6,\r\n"));

        // states[0] is the window before any change, states[i] the window after i steps.
        QList<Shown> states{capture(*w())};
        auto step = [&](const std::function<void()> &change) {
            change();
            states.append(capture(*w()));
        };
        step([&] { clickSlot(w(), 8); });
        step([&] {
            mixColor(w(), 10, 20, 30);
            clickOn(findButton(w(), "PutButton"));
        });
        step([&] { clickSlot(w(), 8); }); // derived again, Put disabled
        step([&] { clickSlot(w(), 20); });
        step([&] {
            mixColor(w(), 200, 100, 0);
            clickOn(findButton(w(), "PutButton"));
        });
        step([&] { clickOn(findButton(w(), "ClearButton")); });
        step([&] {
            // The script must be in place before the click, because the click does not return
            // until the modal dialog has closed.
            DialogScript script;
            script.then([&](QWidget *modal) {
                DialogScript::choose(qobject_cast<QFileDialog *>(modal), fileName);
            });
            clickOn(findButton(w(), "OpenButton"));
            QVERIFY(script.isFinished());
        });
        step([&] { clickSlot(w(), 12); });
        step([&] {
            QGuiApplication::clipboard()->setText("9,9,9,\r\n");
            pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        });
        step([&] {
            // The pasted palette is not saved.
            DialogScript script;
            script.then(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
            QVERIFY(dropUrls(w(), {QUrl::fromLocalFile(fileName)}));
            QVERIFY(script.isFinished());
        });
        // Ten changes give eleven snapshots, so the stack must hold ten steps; mixing colours must
        // have added none.
        QCOMPARE(undoStackOf(w())->count(), states.size() - 1);

        const QColor mixer = mixerColorOf(w());
        // The last snapshot is the present state, so the walk begins one before it, at index 9,
        // and ends at 0. The index is signed, which lets it fall to -1 and end the loop.
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(capture(*w()), states[i]);
        }
        // Odd steps redo with Ctrl+Y, even ones with Ctrl+Shift+Z, so both shortcuts are checked
        // in one pass.
        for (qsizetype i = 1; i < states.size(); ++i) {
            pressKey(w(), i % 2 ? Qt::Key_Y : Qt::Key_Z,
                     i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(capture(*w()), states[i]);
        }
        QCOMPARE(mixerColorOf(w()), mixer); // the mixer is not part of the palette
    }

    // A change made after an undo removes what could be redone: with the click on slot 6 undone,
    // clicking slot 7 takes its place.
    void shouldDropTheRedoStepsOnANewChange()
    {
        clickSlot(w(), 5);
        clickSlot(w(), 6);
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w()->findChild<QAction *>("RedoAction")->isEnabled());
        clickSlot(w(), 7);
        QVERIFY(!w()->findChild<QAction *>("RedoAction")->isEnabled());
        pressKey(w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(paletteOf(w()).CurrentSlot(), 7);
        QCOMPARE(slotButtonOf(w(), 6)->text(), QString("n"));
    }

    // After Put the mixer and the current slot hold the same colour, 0, 128, 255, which is 00, 80,
    // FF in hex. The clipboard must carry it in two forms, as text and as a colour object.
    void shouldCopyTheCurrentColourAsTextAndColour()
    {
        mixColor(w(), 0, 128, 255);
        clickOn(findButton(w(), "PutButton"));
        pressKey(w(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString("#0080FF"));
        QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(0, 128, 255));
    }

    void shouldPasteAColourIntoTheMixer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected"); // invalid: refused
        QTest::newRow("#RRGGBB") << "#12AB34" << QColor(0x12, 0xAB, 0x34);
        QTest::newRow("lower case") << "#ffa0c1" << QColor(0xFF, 0xA0, 0xC1);
        // In the short form each digit is doubled, so a, b, c become AA, BB, CC.
        QTest::newRow("#RGB") << "#abc" << QColor(0xAA, 0xBB, 0xCC);
        QTest::newRow("r,g,b") << "1,2,3" << QColor(1, 2, 3);
        QTest::newRow("spaced") << "  255, 0 ,  7\n" << QColor(255, 0, 7);
        // Five digits fit neither the three, the six nor the eight digit form, and the text is
        // refused rather than padded.
        QTest::newRow("five digits") << "#12345" << QColor();
        QTest::newRow("above 255") << "256,0,0" << QColor();
        QTest::newRow("negative") << "-1,0,0" << QColor();
        QTest::newRow("two values") << "1,2" << QColor();
        QTest::newRow("a CSS name") << "teal" << QColor(0, 0x80, 0x80);
        QTest::newRow("words") << "tealish" << QColor();
        QTest::newRow("bare hex") << "ff8800" << QColor(255, 136, 0);
        QTest::newRow("rgb()") << "rgb(255,136,0)" << QColor(255, 136, 0);
        QTest::newRow("orange") << "orange" << QColor(255, 165, 0);
        // Alpha is last here, as in CSS. Read in Qt's own order, alpha first, the same text would
        // give 136, 0, 255 instead of 255, 136, 0.
        QTest::newRow("#RRGGBBAA") << "#ff8800ff" << QColor(255, 136, 0);
        QTest::newRow("r g b") << "255 136 0" << QColor(255, 136, 0);
        QTest::newRow("0xRRGGBB") << "0xff8800" << QColor(255, 136, 0);
        // A palette line begins like a colour but has more after it, so it must not be cut down to
        // 1, 2, 3.
        QTest::newRow("a palette") << "1,2,3\t// 0 = black\r\n" << QColor();
        QTest::newRow("empty") << "" << QColor();
    }

    void shouldPasteAColourIntoTheMixer()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        mixColor(w(), 50, 60, 70);
        const Palette before = paletteOf(w());
        QGuiApplication::clipboard()->setText(text);

        QString refusal;
        // For a valid colour the script stays empty and counts as finished, since no message box
        // is expected then.
        DialogScript script;
        if (!expected.isValid()) {
            script.then([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box && box->objectName() == "PasteRefused");
                refusal = box->text();
                DialogScript::accept(box);
            });
        }
        pressKey(w(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(script.isFinished());

        QCOMPARE(mixerColorOf(w()), expected.isValid() ? expected : QColor(50, 60, 70));
        QCOMPARE(findControl<FilledShape>(w(), "Color")->fillColor(), mixerColorOf(w()));
        QCOMPARE(findControl<QLabel>(w(), "RedValue")->text(),
                 QString::number(mixerColorOf(w()).red()));
        QCOMPARE(paletteOf(w()), before); // nothing is stored until Put
        if (!expected.isValid())
            QVERIFY(refusal.contains("#RRGGBB"));
    }

    void shouldPasteAColourObject()
    {
        // The clipboard takes ownership of this object, so the test must not delete it. It holds
        // no text, which makes the colour the only thing to paste.
        auto *data = new QMimeData;
        data->setColorData(QColor(3, 4, 5));
        QGuiApplication::clipboard()->setMimeData(data);
        pressKey(w(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(mixerColorOf(w()), QColor(3, 4, 5));
    }

    // Copies in one window and pastes in another, with the clipboard text as the only link between
    // them.
    void shouldCopyAndPasteAPaletteExactly()
    {
        mixColor(w(), 0, 0, 0);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 21);
        mixColor(w(), 90, 180, 45);
        clickOn(findButton(w(), "PutButton"));
        const Palette copied = paletteOf(w());
        pressKey(w(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The copied text must be what a palette file would contain, byte for byte.
        QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(),
                 QByteArray::fromStdString(formatPaletteFile(copied)));

        QVERIFY(showNewWindow(m_window));
        pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Only the colours are compared, since the paste gives every slot the caption l, whatever
        // it had in the copied palette.
        QCOMPARE(paletteOf(w()).colors(), copied.colors());
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        QCOMPARE(undoStackOf(w())->count(), 1);
    }

    void shouldPasteAPaletteWithAnyLineEndsAndRefuseTextWithoutDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("said");
        QTest::newRow("LF") << "1,2,3\t\n4,5,6\t\n" << false << QString();
        QTest::newRow("lone CR") << "1,2,3\t\r4,5,6\t\r" << false << QString();
        // Read as a list of colours, whose first is no colour.
        QTest::newRow("no digits") << "one,two,three\n"
                                   << true << "line 1, \"one\", is not a colour";
        QTest::newRow("empty") << "" << true << "digit";
    }

    void shouldPasteAPaletteWithAnyLineEndsAndRefuseTextWithoutDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QString, said);
        const Palette before = paletteOf(w());
        QGuiApplication::clipboard()->setText(text);

        QString refusal;
        DialogScript script;
        if (refused) {
            script.then([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box && box->objectName() == "PastePaletteRefused");
                refusal = box->text();
                DialogScript::accept(box);
            });
        }
        pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(script.isFinished());

        if (refused) {
            QVERIFY2(refusal.contains(said), qPrintable(refusal));
            QCOMPARE(paletteOf(w()), before);
            QCOMPARE(undoStackOf(w())->count(), 0);
            return;
        }
        // One line fills one slot, from slot 1 on; slot 3 has no line in the text and gets the
        // default Rgb{}.
        QCOMPARE(paletteOf(w()).SlotColor(1), (Rgb{1, 2, 3}));
        QCOMPARE(paletteOf(w()).SlotColor(2), (Rgb{4, 5, 6}));
        QCOMPARE(paletteOf(w()).SlotColor(3), Rgb{});
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        // The whole paste is one step, whatever the number of slots it changes.
        QCOMPARE(undoStackOf(w())->count(), 1);
    }

    // The message says what the clipboard holds, quoting it as plain text, and nothing changes.
    void shouldRefuseAPasteSayingWhatTheClipboardHolds_data()
    {
        QTest::addColumn<bool>("palette"); // Paste palette, else Paste colour
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");

        // A list of colours is imported; one colour cannot fill the slots.
        QTest::newRow("palette: one hex colour") << true << "#ff8800\n"
                                                 << "holds only one colour";
        QTest::newRow("palette: a list with markup") << true << "#ff8800\n<b>bold</b>\n#12ab34\n"
                                                     << "line 2, \"<b>bold</b>\", is not a colour";
        QTest::newRow("palette: markup")
            << true << "1,2,3\t// a\n<b>bold</b>\n"
            << QString::fromUtf8("Line 2 of the clipboard text, \u201c<b>bold</b>\u201d");
        QTest::newRow("colour: markup")
            << false << "<b>bold</b>" << QString::fromUtf8("\u201c<b>bold</b>\u201d");
        // A tab is quoted as the visible sign U+2409, and a long line is cut after 40 characters
        // and closed with an ellipsis.
        QTest::newRow("colour: a palette")
            << false << QString::fromStdString(formatPaletteFile(Palette{}))
            << QString::fromUtf8("\u201c255,255,255\u2409// 0 = black (background col\u2026\u201d");
    }

    void shouldRefuseAPasteSayingWhatTheClipboardHolds()
    {
        QFETCH(bool, palette);
        QFETCH(QString, text);
        QFETCH(QString, said);

        mixColor(w(), 50, 60, 70);
        const Shown before = capture(*w());
        QGuiApplication::clipboard()->setText(text);

        QString refusal;
        Qt::TextFormat format = Qt::AutoText;
        DialogScript script;
        script.then([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->objectName(), QString(palette ? "PastePaletteRefused" : "PasteRefused"));
            refusal = box->text();
            format = box->textFormat();
            DialogScript::accept(box);
        });
        pressKey(w(), Qt::Key_V,
                 palette ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QVERIFY(script.isFinished());

        QVERIFY2(refusal.contains(said), qPrintable(refusal));
        // As plain text the tags appear as typed; Qt's automatic detection could take them for
        // markup and show bold text.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(capture(*w()), before);
        QCOMPARE(mixerColorOf(w()), QColor(50, 60, 70));
        QCOMPARE(undoStackOf(w())->count(), 0);
    }

    void shouldRefuseClipboardTextOverOneMiB_data()
    {
        QTest::addColumn<bool>("palette"); // Paste palette, else Paste colour
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("title"); // empty: pasted

        const int mebibyte = 1024 * 1024;
        QTest::newRow("palette, 2 MiB") << true << 2 * mebibyte << "Paste palette";
        // One character over the limit is refused: 1048577 against 1048576. The rows 64 below it,
        // at 1048512, are pasted.
        QTest::newRow("palette, just over 1 MiB") << true << mebibyte + 1 << "Paste palette";
        QTest::newRow("palette, just under 1 MiB") << true << mebibyte - 64 << QString();
        QTest::newRow("colour, 2 MiB") << false << 2 * mebibyte << "Paste colour";
        QTest::newRow("colour, just under 1 MiB") << false << mebibyte - 64 << QString();
    }

    void shouldRefuseClipboardTextOverOneMiB()
    {
        QFETCH(bool, palette);
        QFETCH(int, size);
        QFETCH(QString, title);

        mixColor(w(), 50, 60, 70);
        const Shown before = capture(*w());
        // The text before the padding is a valid paste of 16 or 7 characters; spaces bring it to
        // the wanted size, so only the size can cause a refusal. The rows under the limit show
        // that the spaces do no harm.
        QString text =
            palette ? QStringLiteral("1,2,3\t\r\n4,5,6\t\r\n") : QStringLiteral("#123456");
        text += QString(size - text.size(), QLatin1Char(' '));
        QGuiApplication::clipboard()->setText(text);

        QString shownTitle;
        QString refusal;
        DialogScript script;
        if (!title.isEmpty()) {
            script.then([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->objectName(), QString("PasteTooLarge"));
                shownTitle = box->windowTitle();
                refusal = box->text();
                DialogScript::accept(box);
            });
        }
        pressKey(w(), Qt::Key_V,
                 palette ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QVERIFY(script.isFinished());

        if (!title.isEmpty()) {
            QCOMPARE(shownTitle, title);
            QVERIFY2(refusal.contains("1 MiB"), qPrintable(refusal));
            QCOMPARE(capture(*w()), before);
            QCOMPARE(mixerColorOf(w()), QColor(50, 60, 70));
            QCOMPARE(undoStackOf(w())->count(), 0);
        } else if (palette) {
            QCOMPARE(paletteOf(w()).SlotColor(1), (Rgb{1, 2, 3}));
            QCOMPARE(paletteOf(w()).SlotColor(2), (Rgb{4, 5, 6}));
            QCOMPARE(undoStackOf(w())->count(), 1);
        } else {
            QCOMPARE(mixerColorOf(w()), QColor(0x12, 0x34, 0x56));
            QCOMPARE(capture(*w()), before);
        }
    }

    // The dialog must open with the mixer's colour and hand its choice back to the mixer, so both
    // ends are checked: 11, 22, 33 going in and 200, 150, 100 coming out.
    void shouldChooseAColourWithTheColourDialog()
    {
        mixColor(w(), 11, 22, 33);
        QColor offered;
        DialogScript script;
        script.then([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            QVERIFY(dialog);
            // Read before the new colour is set, or it would give back the test's own value.
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(200, 150, 100));
            DialogScript::accept(dialog);
        });
        pressKey(w(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(script.isFinished());
        QCOMPARE(offered, QColor(11, 22, 33));
        QCOMPARE(mixerColorOf(w()), QColor(200, 150, 100));
        QCOMPARE(findControl<QLabel>(w(), "BlueValue")->text(), QString("100"));
    }

    void shouldOpenOneDroppedFileAndRefuseAnythingElse()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("prismoda.txt");
        const QString other = folder.filePath("other.txt");
        QVERIFY(writeFileBytes(fileName, "7,8,9,\r\n"));
        QVERIFY(writeFileBytes(other, "1,1,1,\r\n"));
        const Palette before = paletteOf(w());

        // A folder, two files at once, a web address and a file that does not exist are refused in
        // turn. The pair includes the file that is accepted alone further down, so it is the
        // number of files that counts.
        QVERIFY(!dropUrls(w(), {QUrl::fromLocalFile(folder.path())}));
        QVERIFY(!dropUrls(w(), {QUrl::fromLocalFile(fileName), QUrl::fromLocalFile(other)}));
        QVERIFY(!dropUrls(w(), {QUrl("https://example.invalid/prismoda.txt")}));
        QVERIFY(!dropUrls(w(), {QUrl::fromLocalFile(folder.filePath("missing.txt"))}));
        QCOMPARE(paletteOf(w()), before);
        QCOMPARE(undoStackOf(w())->count(), 0);

        QVERIFY(dropUrls(w(), {QUrl::fromLocalFile(fileName)}));
        QCOMPARE(paletteOf(w()).SlotColor(1), (Rgb{7, 8, 9}));
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString(),
                 folder.path());
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paletteOf(w()), before);
    }

    void shouldDescribeEverySlotAfterAPut()
    {
        // The mixer starts white, so taking red to 0 gives #00FFFF, which Put stores in slot 3.
        dragTo(findScrollBar(w(), "Red"), 0);
        clickOn(findButton(w(), "PutButton"));
        // Slot 4 takes a value between two key colours: red rises by 17 a slot from 0 in slot 3,
        // so it is 17 (hex 11) here and 34 (hex 22) in slot 5.
        QCOMPARE(slotButtonOf(w(), 4)->toolTip(),
                 QString("Spectrum 2 (slot 4), derived colour #11FFFF, 1.3:1 against the "
                         "background, hard to see"));
        QCOMPARE(slotButtonOf(w(), 3)->toolTip(),
                 QString("Spectrum 1 (slot 3), key colour #00FFFF, 1.3:1 against the "
                         "background, hard to see"));
        // The background is what the other slots are measured against, so it has no ratio and no
        // warning.
        QCOMPARE(slotButtonOf(w(), 1)->toolTip(),
                 QString("Background 1 (slot 1), key colour #FFFFFF"));
        QCOMPARE(slotButtonOf(w(), 22)->toolTip(),
                 QString("Oscilloscope 4 (slot 22), derived colour #FFFFFF, 1.0:1 against the "
                         "background, hard to see"));
        // Clicking a derived slot turns it into a key slot and keeps its colour; in the tooltip
        // only the kind of colour changes.
        clickSlot(w(), 4);
        QCOMPARE(slotButtonOf(w(), 4)->toolTip(),
                 QString("Spectrum 2 (slot 4), key colour #11FFFF, 1.3:1 against the "
                         "background, hard to see"));
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(slotButtonOf(w(), k)->accessibleName(), slotButtonOf(w(), k)->toolTip());
        // The suggested colour is looked for only when the tooltip is about to show.
        QCOMPARE(shownToolTip(slotButtonOf(w(), 4)),
                 QString("Spectrum 2 (slot 4), key colour #11FFFF, 1.3:1 against the "
                         "background, hard to see, suggested colour #18A4B3"));
        QCOMPARE(shownToolTip(slotButtonOf(w(), 22)),
                 QString("Oscilloscope 4 (slot 22), derived colour #FFFFFF, 1.0:1 against the "
                         "background, hard to see, suggested colour #AA8D9C"));
        QCOMPARE(shownToolTip(slotButtonOf(w(), 1)),
                 QString("Background 1 (slot 1), key colour #FFFFFF"));
        // The description adds the numbers in decimal, hex 11 being 17, and says how the slot got
        // its colour.
        QCOMPARE(slotButtonOf(w(), 4)->accessibleDescription(),
                 QString("Spectrum 2 (slot 4), key colour #11FFFF, 1.3:1 against the "
                         "background, hard to see: red 17, green 255, blue 255. A key colour, "
                         "set by hand with Put."));
        QCOMPARE(slotButtonOf(w(), 5)->accessibleDescription(),
                 QString("Spectrum 3 (slot 5), derived colour #22FFFF, 1.2:1 against the "
                         "background, hard to see: red 34, green 255, blue 255. A derived colour, "
                         "filled in between the key colours."));
        // Looks only at named direct children: names beginning with qt_ belong to Qt's internal
        // widgets, and separate windows such as the preview are left out. A control added later
        // without an accessible name fails here.
        for (QWidget *control : w()->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_") &&
                control->parentWidget() == w() && !control->isWindow())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void shouldOfferTheCommandsOnARightClick()
    {
        QStringList enabled;
        QStringList disabled;
        // Clears both lists first, so that a second reading does not add to the first.
        const auto readMenu = [&](QMenu *menu) {
            enabled.clear();
            disabled.clear();
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    (action->isEnabled() ? enabled : disabled).append(action->text());
            }
        };
        withContextMenu(w(), readMenu);
        QCOMPARE(disabled, (QStringList{"Undo", "Redo", "Paste colour", "Paste palette"}));
        QVERIFY(enabled.contains("Open..."));
        QVERIFY(enabled.contains("Choose colour..."));

        clickOn(findButton(w(), "PutButton")); // nothing changes: white on white
        clickSlot(w(), 9);
        QGuiApplication::clipboard()->setText("#123456");
        // Again on the window: a right click on a slot button opens the slot's own menu.
        withContextMenu(w(), readMenu);
        // Both paste commands are enabled by #123456, although a single colour cannot fill a
        // palette: the text is judged when it is pasted.
        QCOMPARE(disabled, QStringList{"Redo"});
    }

    void shouldReachTheMixerAndCommandsByKeyboard()
    {
        QWidget *red = findScrollBar(w(), "Red");
        red->setFocus();
        QVERIFY(red->hasFocus());
        QStringList order{"Red"};
        for (int i = 0; i < 8; ++i) {
            // The key goes to whatever has the focus at that moment, so the eight presses follow
            // the real tab order from Red.
            pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(order, (QStringList{"Red", "Green", "Blue", "PutButton", "GetButton", "OpenButton",
                                     "SaveButton", "ClearButton", "ByeButton"}));

        findScrollBar(w(), "Green")->setFocus();
        // A Left key takes one off, so two bring green from 255 to 253.
        pressKey(findScrollBar(w(), "Green"), Qt::Key_Left);
        pressKey(findScrollBar(w(), "Green"), Qt::Key_Left);
        QCOMPARE(findControl<QLabel>(w(), "GreenValue")->text(), QString("253"));

        findButton(w(), "PutButton")->setFocus();
        pressKey(findButton(w(), "PutButton"), Qt::Key_Space);
        // Space on Put works like a click and stores the mixer in slot 3, the slot that is current
        // from the start.
        QCOMPARE(paletteOf(w()).SlotColor(3), (Rgb{255, 253, 255}));
    }

    void shouldFollowEveryChangeInThePreview()
    {
        pressKey(w(), Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(w());
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->windowTitle(), QString("Prismoda Preview"));
        // The preview is a window of its own although it is a child object of the main window,
        // which is why findChildren can count it below.
        QVERIFY(preview->isWindow());
        // With this attribute off, a preview still open does not keep the program running after
        // the main window closes.
        QVERIFY(!preview->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(preview->paletteColors(), paletteOf(w()).colors());

        mixColor(w(), 10, 0, 0);
        clickOn(findButton(w(), "PutButton"));
        QCOMPARE(preview->paletteColors(), paletteOf(w()).colors());
        // The list counts from 0, so index 2 is slot 3.
        QCOMPARE(preview->paletteColors()[2], (Rgb{10, 0, 0}));
        clickOn(findButton(w(), "ClearButton"));
        QCOMPARE(preview->paletteColors(), paletteOf(w()).colors());
        // Undo takes back Clear, and the preview must return to the put colour without being
        // opened again.
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(preview->paletteColors()[2], (Rgb{10, 0, 0}));
        QGuiApplication::clipboard()->setText("1,2,3,\r\n");
        pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(preview->paletteColors()[0], (Rgb{1, 2, 3}));

        pressKey(w(), Qt::Key_P, Qt::ControlModifier); // shows the same window again
        QCOMPARE(w()->findChildren<PreviewWindow *>().size(), 1);
    }

    void shortcutsShouldWorkWhileThePreviewHasTheFocus_data()
    {
        QTest::addColumn<int>("key"); // with Ctrl
        QTest::addColumn<bool>("undone");
        QTest::addColumn<QString>("clipboard");

        // Undo takes the Put back, so slot 3 is white again; the empty text means that the
        // clipboard is not checked.
        QTest::newRow("undo") << int(Qt::Key_Z) << true << QString();
        QTest::newRow("copy colour") << int(Qt::Key_C) << false << QString("#0A0000");
    }

    void shortcutsShouldWorkWhileThePreviewHasTheFocus()
    {
        QFETCH(int, key);
        QFETCH(bool, undone);
        QFETCH(QString, clipboard);

        mixColor(w(), 10, 0, 0);
        clickOn(findButton(w(), "PutButton"));
        pressKey(w(), Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(w());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        // Activation can take a moment with some window systems, so the next line keeps trying
        // until the preview is active.
        QApplication::setActiveWindow(preview);
        QTRY_COMPARE(QApplication::activeWindow(), preview);

        // The key goes to the preview, yet the command must act on the main window's palette.
        QTest::keyClick(preview, Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(paletteOf(w()).SlotColor(3), undone ? White : (Rgb{10, 0, 0}));
        if (!clipboard.isEmpty())
            QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(QApplication::activeWindow(), preview);
    }

    void shouldRunOpenFromItsShortcutAsTheButtonDoes()
    {
        bool latched = false;
        DialogScript script;
        script.then([&](QWidget *modal) {
            // Read while the dialog is open, since the button stays down only that long; the last
            // check sees it released.
            latched = findButton(w(), "OpenButton")->isChecked();
            QCOMPARE(modal->objectName(), QString("OpenDialog"));
            DialogScript::reject(qobject_cast<QDialog *>(modal));
        });
        pressKey(w(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(script.isFinished());
        QVERIFY(latched);
        QVERIFY(!findButton(w(), "OpenButton")->isChecked());
    }
};

int main(int argc, char *argv[])
{
    // No test here mounts a file system, so no private mounts are asked for.
    return runWithTemporaryHome<ExtraCommandsTest>(argc, argv, Mounts::None);
}

#include "tst_extracommands.moc"
