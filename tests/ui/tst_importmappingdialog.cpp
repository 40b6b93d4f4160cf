/*
 * Drives ImportMappingDialog through mouse, keys and accessibility interfaces and checks the
 * slots, pictures and texts it then shows. The helpers at the top build a fixed import and a fixed
 * set of current slots, so a test can call mapColorsOntoSlots with the inputs the dialog got and
 * compare the result with mappedSlots(). Widgets are found by object name, which makes those names
 * part of what the tests rely on. Each test builds its own dialog; the default locale and the
 * application palette are shared by the whole process and are put back after every test.
 */
#include "ColorText.h"
#include "DarkPalette.h"
#include "DisplayColor.h"
#include "ExposedWindow.h"
#include "FlatButtonAccessible.h"
#include "ImportMappingDialog.h"
#include "PaletteTestSupport.h"
#include "PaletteTransfer.h"
#include "SlotName.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace prismoda;

// Lets a MapChoice travel in a QVariant, as the test data columns and QFETCH need. The macro
// specialises a Qt template, so it has to stand at global scope with the qualified name.
Q_DECLARE_METATYPE(prismoda::MapChoice)

namespace {

// Colours unlike each other and unlike the current slots.
std::vector<Rgb> importedColors(int count)
{
    std::vector<Rgb> colors;
    // Colour 0 is (0, 250, 40) and colour 1 is (7, 249, 41). As 7 and 256 share no factor, the
    // reds do not repeat within 256 colours, the largest count used here. Blue stays between 40
    // and 139, so no imported colour can equal one put into the current slots, whose blue is 200.
    for (int i = 0; i < count; ++i)
        colors.push_back(Rgb{std::uint8_t(i * 7 % 256), std::uint8_t(250 - i % 200),
                             std::uint8_t(40 + i % 100)});
    return colors;
}

ImportedPalette imported(int count, std::string name = {},
                         PaletteFormat format = PaletteFormat::Gimp)
{
    ImportedPalette palette;
    palette.format = format;
    palette.name = std::move(name);
    palette.colors = importedColors(count);
    // One name for each colour, all of them empty: the two vectors keep the same length.
    palette.colorNames.resize(palette.colors.size());
    return palette;
}

// Designed markers, colours unlike the imported ones.
PaletteSlots currentSlots()
{
    Palette palette;
    // PutColor takes no slot and works on the one EditSlot chose, so the two calls go in this
    // order. Red is slot * 11, which reaches 253 at slot 23 and would wrap from slot 24 on.
    for (const int slot : {1, 2, 3, 10, 18, 19, 23}) {
        palette.EditSlot(slot);
        palette.PutColor(Rgb{std::uint8_t(slot * 11), std::uint8_t(3 * slot), 200});
    }
    PaletteSlots current;
    // Slots count from 1 and the array from 0, hence the slot - 1 here and in the tests below.
    for (int slot = 1; slot <= SlotCount; ++slot)
        current[std::size_t(slot - 1)] = {palette.SlotColor(slot), palette.MarkerOf(slot)};
    return current;
}

// Gives the object name of the choice's radio button. The same string serves findChild and the
// names of the data rows, so it has to change together with the name set in the dialog.
const char *choiceName(MapChoice choice)
{
    switch (choice) {
    case MapChoice::Spread:
        return "SpreadChoice";
    case MapChoice::BackgroundAndSpread:
        return "BackgroundChoice";
    case MapChoice::InOrder:
        return "InOrderChoice";
    }
    return "";
}

// Does not return null: without an interface qFatal ends the whole run, so callers use the result
// unchecked. Qt's accessibility cache owns the interface, and callers must not delete it.
QAccessibleInterface *accessibleOf(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face;
}

// What a screen reader says of one slot, written out here rather than taken from the code.
QString spokenSlot(int slot, const ColorSlot &shown)
{
    // Any marker other than KeyMarker is spoken as derived. The arg() overload with several
    // arguments fills all places in one pass, so a percent sign within a name or colour text would
    // not be taken for another place.
    return QString("%1, %2 colour %3")
        .arg(slotName(slot), shown.marker == KeyMarker ? "key" : "derived",
             colorText(displayColor(shown.color)));
}

// A click on the text of a radio button or check box, wider than it.
void clickOn(QWidget *button)
{
    QVERIFY(button);
    // A radio button or check box reacts only over its indicator and label, and a click in the
    // middle of a wide one could fall beside a short text. 24 pixels from the left edge lands on
    // the label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(24, button->height() / 2));
}

// Has to run before a test sends keys: QApplication::focusWidget() returns null while no window of
// the application is active. A QVERIFY that fails in here marks the test as failed but returns
// from this helper only, not from the test.
void showAndWait(QDialog &dialog)
{
    QVERIFY(showExposed(dialog));
    QApplication::setActiveWindow(&dialog);
}

} // namespace

// Qt Test calls the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data, running it once for each row. Since the class is defined in a
// source file, its moc output has to be included below it.
class ImportMappingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the accessibility support is in place before any
    // interface is asked for. Qt keeps the interface it first makes for an object.
    void initTestCase() { installWidgetAccessibility(); }

    // Runs after each test and each data row, also after a failed one. shouldSayWhatIsImported
    // changes the default locale and previewShouldFollowADarkScheme the application palette; left
    // as they were, both would reach the tests that follow.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void shouldStartWithTheColoursSpreadAndNotReversed()
    {
        const PaletteSlots current = currentSlots();
        ImportMappingDialog dialog(imported(5), "warm.gpl", current, FillKind::Bytes);
        QCOMPARE(dialog.choice(), MapChoice::Spread);
        QVERIFY(dialog.findChild<QRadioButton *>("SpreadChoice")->isChecked());
        QVERIFY(!dialog.isReversed());
        // This shows that the dialog hands the right inputs to the mapping, but not that the
        // mapping is right, as both sides come from the same function. The two comparisons after
        // it, of slots 3 and 1, name the expected colours directly.
        QCOMPARE(dialog.mappedSlots(), mapColorsOntoSlots(importedColors(5), MapChoice::Spread,
                                                          false, current, FillKind::Bytes));
        // The first key colour at the top of the spectrum, the backgrounds kept.
        QCOMPARE(dialog.mappedSlots()[2], (ColorSlot{importedColors(5)[0], KeyMarker}));
        QCOMPARE(dialog.mappedSlots()[0], current[0]);
        auto *import = dialog.findChild<QPushButton *>("ImportButton");
        QVERIFY(import && import->isDefault());
        QCOMPARE(import->text(), QString("&Import"));
    }

    // Each choice and the reversal show what the mapping gives, in the preview and to a screen
    // reader, with the fill the window uses.
    void previewShouldShowWhatTheChoiceMakes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<MapChoice>("choice");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<FillKind>("fill");
        // Two colours leave a single one to spread once the first is the background, 5 are fewer
        // than the 16 slots from 3 to 18, and 40 are more than all 23 slots. With three choices,
        // each also reversed, this loop makes 18 rows.
        for (const int count : {2, 5, 40}) {
            for (const MapChoice choice :
                 {MapChoice::Spread, MapChoice::BackgroundAndSpread, MapChoice::InOrder}) {
                for (const bool reversed : {false, true})
                    QTest::addRow("%d colours, %s%s", count, choiceName(choice),
                                  reversed ? ", reversed" : "")
                        << count << choice << reversed << FillKind::Bytes;
            }
        }
        QTest::newRow("5 colours, spread, even in perceived colour")
            << 5 << MapChoice::Spread << false << FillKind::OkLab;
        QTest::newRow("5 colours, in order, even in perceived colour")
            << 5 << MapChoice::InOrder << false << FillKind::OkLab;
    }

    void previewShouldShowWhatTheChoiceMakes()
    {
        QFETCH(int, count);
        QFETCH(MapChoice, choice);
        QFETCH(bool, reversed);
        QFETCH(FillKind, fill);

        const PaletteSlots current = currentSlots();
        ImportMappingDialog dialog(imported(count), "list.hex", current, fill);
        showAndWait(dialog);
        auto *preview = dialog.findChild<QLabel *>("SlotPreview");
        QVERIFY(preview);
        // Taken before the clicks, while the dialog still shows its starting state: spread and not
        // reversed.
        const QImage before = preview->pixmap().toImage();

        clickOn(dialog.findChild<QRadioButton *>(choiceName(choice)));
        if (reversed)
            clickOn(dialog.findChild<QCheckBox *>("ReverseOrder"));

        QCOMPARE(dialog.choice(), choice);
        QCOMPARE(dialog.isReversed(), reversed);
        const PaletteSlots expected =
            mapColorsOntoSlots(importedColors(count), choice, reversed, current, fill);
        QCOMPARE(dialog.mappedSlots(), expected);

        const QString description = accessibleOf(preview)->text(QAccessible::Description);
        // Looks for each slot's phrase anywhere in the description, so this test fixes neither
        // their order nor what separates them.
        for (int slot = 1; slot <= SlotCount; ++slot)
            QVERIFY2(description.contains(spokenSlot(slot, expected[std::size_t(slot - 1)])),
                     qPrintable(QString("slot %1 in: %2").arg(slot).arg(description)));
        // The dialog starts with Spread, and clicking a radio button that is already checked
        // leaves it checked. So in the rows with Spread and no reversal the picture must stay the
        // same pixel for pixel, and in all others it must differ.
        const bool changed = choice != MapChoice::Spread || reversed;
        QCOMPARE(preview->pixmap().toImage() != before, changed);
    }

    // Each slot's dot or square shows its colour where the window's grouping puts it: the
    // spectrum in the first column, the traces and below them the backgrounds beside it.
    void previewShouldDrawEachSlotInItsColour()
    {
        ImportMappingDialog dialog(imported(5), "warm.gpl", currentSlots(), FillKind::Bytes);
        showAndWait(dialog);
        clickOn(dialog.findChild<QRadioButton *>("InOrderChoice"));
        const QImage picture = dialog.findChild<QLabel *>("SlotPreview")->pixmap().toImage();
        const PaletteSlots &shown = dialog.mappedSlots();
        // Found from the left of each column, top down, the colour of each slot in turn.
        const auto colorsDownColumn = [&](int fromX, int toX) {
            QList<QColor> found;
            // Goes row by row through the image's own pixels. The column limits are fractions of
            // the image's width, so they hold at any device pixel ratio.
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = fromX; x < toX; ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // Leaves out the empty background and the blended edges of the shapes, whose
                    // colours belong to no slot.
                    if (pixel.alpha() < 255)
                        continue;
                    // Drops only repeats of the colour found last. A colour can come up again
                    // further on, which does no harm as the list is only searched with contains().
                    if (found.isEmpty() || found.last() != pixel.toRgb())
                        found << pixel.toRgb();
                }
            }
            return found;
        };
        // The left third is searched for slots 3 to 18 and the right half for the others. The
        // strip between them is not looked at, so a shape reaching a little over its column does
        // not count for the other one.
        const QList<QColor> spectrumColumn = colorsDownColumn(0, picture.width() / 3);
        for (int slot = 3; slot <= 18; ++slot)
            QVERIFY2(spectrumColumn.contains(displayColor(shown[std::size_t(slot - 1)].color)),
                     qPrintable(QString("slot %1").arg(slot)));
        const QList<QColor> otherColumn =
            colorsDownColumn(picture.width() / 2, picture.width() - 1);
        for (const int slot : {19, 20, 21, 22, 23, 1, 2})
            QVERIFY2(otherColumn.contains(displayColor(shown[std::size_t(slot - 1)].color)),
                     qPrintable(QString("slot %1").arg(slot)));
        // With five colours in order, slot 1 holds the first imported colour, (0, 250, 40). Its
        // absence here shows that the two columns really are apart and that the searches above
        // could fail.
        QVERIFY(!spectrumColumn.contains(displayColor(shown[0].color)));
    }

    // One long sequence in which each step starts from the state the last one left: the arrows end
    // on BackgroundAndSpread, the mnemonics end on it again with the order reversed, and the Tab
    // round and Enter follow from there.
    void keyboardShouldReachEveryChoice()
    {
        const PaletteSlots current = currentSlots();
        ImportMappingDialog dialog(imported(5), "warm.gpl", current, FillKind::Bytes);
        showAndWait(dialog);
        auto *spread = dialog.findChild<QRadioButton *>("SpreadChoice");
        // Focus comes with the activation of the window, which may arrive some time after it is
        // shown, so this waits instead of checking once.
        QTRY_VERIFY(spread->hasFocus());

        // An arrow key moves the focus to the next button of the group and checks it. The focus
        // widget is therefore asked for anew before each key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog.choice(), MapChoice::BackgroundAndSpread);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog.choice(), MapChoice::InOrder);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(dialog.choice(), MapChoice::BackgroundAndSpread);

        // The mnemonics, from wherever the focus is; a button clicks a moment after its key.
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        // Each mnemonic picks a choice other than the current one, from BackgroundAndSpread to
        // InOrder, then Spread, then back. So the wait cannot succeed before the key has had its
        // effect.
        QTRY_COMPARE(dialog.choice(), MapChoice::InOrder);
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(dialog.choice(), MapChoice::Spread);
        QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(dialog.choice(), MapChoice::BackgroundAndSpread);
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(dialog.isReversed());
        QCOMPARE(dialog.mappedSlots(),
                 mapColorsOntoSlots(importedColors(5), MapChoice::BackgroundAndSpread, true,
                                    current, FillKind::Bytes));

        // Tab goes from the choices to the check box and the buttons, and back.
        QWidget *reverse = dialog.findChild<QCheckBox *>("ReverseOrder");
        QWidget *import = dialog.findChild<QPushButton *>("ImportButton");
        QList<QWidget *> reached;
        // Tab stops at a group of radio buttons only once, at the checked one, which is why
        // BackgroundChoice is the one looked for. Only membership is checked and not the order, as
        // the round starts wherever the mnemonics left the focus.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QVERIFY(reached.contains(reverse));
        QVERIFY(reached.contains(import));
        QVERIFY(reached.contains(dialog.findChild<QRadioButton *>("BackgroundChoice")));

        // Enter imports, whatever has the focus but a button.
        reverse->setFocus();
        // The check box does not use Return itself, so the key goes on to the dialog, which clicks
        // its default button.
        QTest::keyClick(reverse, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void escapeShouldCancel()
    {
        ImportMappingDialog dialog(imported(5), "warm.gpl", currentSlots(), FillKind::Bytes);
        showAndWait(dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The visibility is what proves that Escape worked: a dialog's result is Rejected, which
        // is 0, even before anything is pressed.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void everyControlShouldBeNamedForScreenReaders()
    {
        ImportMappingDialog dialog(imported(3), "warm.gpl", currentSlots(), FillKind::Bytes);
        showAndWait(dialog);

        QAccessibleInterface *face = accessibleOf(&dialog);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), QString("Import palette"));
        QVERIFY(!face->text(QAccessible::Description).isEmpty());

        // Object name, role and accessible name of each control. The spoken names are without the
        // ampersand of a mnemonic: the button's text is "&Import" and its name "Import".
        const struct
        {
            const char *name;
            QAccessible::Role role;
            const char *spoken;
        } controls[] = {
            {"SpreadChoice", QAccessible::RadioButton, "Spread along the spectrum"},
            {"BackgroundChoice", QAccessible::RadioButton,
             "First colour as background, the rest along the spectrum"},
            {"InOrderChoice", QAccessible::RadioButton, "In order from slot 1"},
            {"ReverseOrder", QAccessible::CheckBox, "Reverse the order"},
            {"ImportButton", QAccessible::Button, "Import"},
            {"SlotPreview", QAccessible::Graphic, "The slots after the import"},
            {"ImportedColors", QAccessible::Graphic, "Imported colours"},
        };
        // Searched as plain QWidget, since the table mixes buttons and labels; the role tells them
        // apart.
        for (const auto &control : controls) {
            auto *widget = dialog.findChild<QWidget *>(control.name);
            QVERIFY2(widget, control.name);
            QAccessibleInterface *accessible = accessibleOf(widget);
            QCOMPARE(accessible->role(), control.role);
            QCOMPARE(accessible->text(QAccessible::Name), QString(control.spoken));
        }

        // Each choice explains itself; the in-order one says how many slots keep theirs.
        QVERIFY(accessibleOf(dialog.findChild<QWidget *>("InOrderChoice"))
                    ->text(QAccessible::Description)
                    .contains("slots 4 to 23 stay as they are."));
        // Also checks the state, as a screen reader has to tell which choice is on: Spread at the
        // start, and not InOrder.
        QAccessibleInterface *spread = accessibleOf(dialog.findChild<QWidget *>("SpreadChoice"));
        QVERIFY(spread->text(QAccessible::Description).contains("slots 3 to 18"));
        QVERIFY(spread->state().checked);
        QVERIFY(!accessibleOf(dialog.findChild<QWidget *>("InOrderChoice"))->state().checked);

        // The imported colours in their order.
        const std::vector<Rgb> colors = importedColors(3);
        QCOMPARE(accessibleOf(dialog.findChild<QWidget *>("ImportedColors"))
                     ->text(QAccessible::Description),
                 QLocale().createSeparatedList({colorText(displayColor(colors[0])),
                                                colorText(displayColor(colors[1])),
                                                colorText(displayColor(colors[2]))}));

        // The preview's description follows a change at once.
        QAccessibleInterface *preview = accessibleOf(dialog.findChild<QWidget *>("SlotPreview"));
        // With Spread, slot 1 keeps its current colour; with the first colour as background it
        // becomes a key slot holding colour 0. startsWith together with "; " also fixes that slot
        // 1 comes first and what follows it.
        const QString spreadDescription = preview->text(QAccessible::Description);
        QVERIFY(spreadDescription.startsWith(spokenSlot(1, currentSlots()[0]) + "; "));
        clickOn(dialog.findChild<QRadioButton *>("BackgroundChoice"));
        QVERIFY(preview->text(QAccessible::Description)
                    .startsWith(spokenSlot(1, ColorSlot{colors[0], KeyMarker}) + "; "));
    }

    // The counts lie around the limits of 16 spectrum slots and 23 slots in all. 16 colours fill
    // slots 3 to 18 exactly and in order leave slots 17 to 23; 22 leave one slot and 24 are one
    // colour too many, which both need the singular; 256 leave out colours 24 to 256.
    void explanationsShouldSayWhatIsLeftOut_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("inOrder");
        QTest::addColumn<QString>("spread");
        QTest::newRow("16") << 16 << "slots 17 to 23 stay as they are."
                            << "Key colours spread evenly over slots 3 to 18";
        QTest::newRow("22") << 22 << "slot 23 stays as it is."
                            << "16 of the 22 colours, chosen evenly";
        QTest::newRow("24") << 24 << "colour 24 is left out."
                            << "16 of the 24 colours, chosen evenly";
        QTest::newRow("256") << 256 << "colours 24 to 256 are left out."
                             << "16 of the 256 colours, chosen evenly";
    }

    // Compares only the part of each explanation that depends on the count, so the rest of the
    // wording may change without breaking a row.
    void explanationsShouldSayWhatIsLeftOut()
    {
        QFETCH(int, count);
        QFETCH(QString, inOrder);
        QFETCH(QString, spread);
        ImportMappingDialog dialog(imported(count), "many.gpl", currentSlots(), FillKind::Bytes);
        const QString inOrderText = dialog.findChild<QLabel *>("InOrderChoiceExplanation")->text();
        QVERIFY2(inOrderText.contains(inOrder), qPrintable(inOrderText));
        const QString spreadText = dialog.findChild<QLabel *>("SpreadChoiceExplanation")->text();
        QVERIFY2(spreadText.contains(spread), qPrintable(spreadText));
    }

    // What is imported: the file or the clipboard, the format, the count as the locale writes
    // it and the palette's name, quoted as plain text.
    void shouldSayWhatIsImported_data()
    {
        // The texts keep %1 for the count, because the test fills it in once for each locale.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("file, named")
            << "/home/someone/palettes/warm.gpl"
            << "Warm <b>sunset</b>"
            << "The GIMP palette \"warm.gpl\", named \"Warm <b>sunset</b>\", "
               "holds %1 colours.";
        QTest::newRow("file, no name") << "/tmp/warm.gpl"
                                       << ""
                                       << "The GIMP palette \"warm.gpl\" holds %1 colours.";
        QTest::newRow("clipboard, no name") << ""
                                            << ""
                                            << "The clipboard holds a GIMP palette of %1 colours.";
        // The line break has to appear as the visible symbol U+240A, so that a name cannot split
        // the sentence over two lines.
        QTest::newRow("clipboard, a name with a line break")
            << ""
            << "two\nlines"
            << QString::fromUtf8("The clipboard holds a GIMP palette of %1 colours, named "
                                 "\"two\u240Alines\".");
    }

    void shouldSayWhatIsImported()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, said);

        for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            // Set before the dialog is built, so that its texts are made under this locale.
            // Egyptian Arabic writes 12 with digits other than 0 to 9, so a count written without
            // regard to the locale would fail here.
            QLocale::setDefault(locale);
            ImportMappingDialog dialog(imported(12, name.toStdString()), source, currentSlots(),
                                       FillKind::Bytes);
            auto *what = dialog.findChild<QLabel *>("ImportedWhat");
            QVERIFY(what);
            QCOMPARE(what->text(), said.arg(locale.toString(12)));
            // As plain text, the tags in the name "Warm <b>sunset</b>" are shown as typed instead
            // of turning part of it bold.
            QCOMPARE(what->textFormat(), Qt::PlainText);
        }
    }

    // On 1280 by 800 at twice the size, with room for the window's frame: the test runs also
    // with QT_SCALE_FACTOR=2.
    void shouldFitASmallScreenAtTwiceTheSize()
    {
        ImportMappingDialog dialog(imported(256, std::string(200, 'n')),
                                   "/a/long/folder/" + QString(120, 'f') + ".gpl", currentSlots(),
                                   FillKind::Bytes);
        showAndWait(dialog);
        const qreal scale = dialog.devicePixelRatioF();
        const QSize size = dialog.frameGeometry().size();
        qInfo("%dx%d at a device pixel ratio of %g", size.width(), size.height(), scale);
        // Widget sizes are in logical pixels and the limits in physical ones, hence the factor. At
        // a ratio of 2 the window with its frame may take 620 by 360 logical pixels, at a ratio of
        // 1 it may take 1240 by 720.
        QVERIFY2(size.width() * scale <= 1280 - 40 && size.height() * scale <= 800 - 80,
                 qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        // A name too long to show loses its middle.
        const QString said = dialog.findChild<QLabel *>("ImportedWhat")->text();
        // The file name has 124 characters; 40 are looked for: 19, the ellipsis, then 16 and the
        // ending ".gpl", so the file type stays readable.
        QVERIFY2(said.contains(QString(19, 'f') + QChar(0x2026) + QString(16, 'f') + ".gpl"),
                 qPrintable(said));
    }

    // With a font far larger than the screen was made for, the dialog stays on the screen with
    // its buttons, and its content scrolls.
    void shouldStayOnTheScreenWithALargeFont()
    {
        ImportMappingDialog dialog(imported(40, "Large"), "large.gpl", currentSlots(),
                                   FillKind::Bytes);
        if (dialog.devicePixelRatioF() > 1)
            QSKIP("At twice the size the test screen is 400 pixels wide, less than the buttons "
                  "need at three times the font");
        // The font is set before the dialog is shown, so the size it opens with already has to
        // allow for the larger text.
        QFont large = dialog.font();
        large.setPointSizeF(large.pointSizeF() * 3);
        dialog.setFont(large);
        showAndWait(dialog);
        const QRect room = dialog.screen()->availableGeometry();
        const QSize size = dialog.frameGeometry().size();
        qInfo("%dx%d on %dx%d", size.width(), size.height(), room.width(), room.height());
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        for (const char *name : {"ImportButton", "ReverseOrder"}) {
            auto *control = dialog.findChild<QWidget *>(name);
            QVERIFY(control);
            // The control's rectangle is moved into the dialog's coordinates and must lie wholly
            // inside; a button cut off at the edge fails too.
            QVERIFY2(dialog.rect().contains(
                         QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size())),
                     name);
        }
        auto *content = dialog.findChild<QScrollArea *>("ImportMappingContent");
        QVERIFY(content);
        // The bar shows that the content gave up height, rather than the dialog growing past the
        // screen.
        QVERIFY(content->verticalScrollBar()->isVisible());
    }

    // The dots, squares and captions drawn follow the colour scheme: their text is in the
    // scheme's text colour and nothing is painted behind them.
    void previewShouldFollowADarkScheme()
    {
        const QPalette dark = darkPalette();

        ImportMappingDialog dialog(imported(5), "warm.gpl", currentSlots(), FillKind::Bytes);
        showAndWait(dialog);
        // Changed only once the dialog is on screen, so the pictures have to be made again for the
        // new palette and not just be right from the start. processEvents() delivers what the
        // change has queued before they are read.
        QApplication::setPalette(dark);
        QApplication::processEvents();

        for (const char *name : {"SlotPreview", "ImportedColors"}) {
            const QImage picture = dialog.findChild<QLabel *>(name)->pixmap().toImage();
            int transparent = 0;
            int light = 0;
            int dim = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    // Counts three kinds of pixel: fully transparent ones, light greys above 192,
                    // and opaque greys below 32. Grey means equal red, green and blue, which none
                    // of the five imported colours has: the first is (0, 250, 40). Blended edges
                    // of the text count as light but never as dim.
                    const QColor pixel = picture.pixelColor(x, y);
                    transparent += pixel.alpha() == 0;
                    // Text and frames, drawn in the light text colour.
                    light += pixel.alpha() > 0 && pixel.red() == pixel.green() &&
                             pixel.green() == pixel.blue() && pixel.red() > 0xc0;
                    dim += pixel.alpha() == 255 && pixel.red() == pixel.green() &&
                           pixel.green() == pixel.blue() && pixel.red() < 0x20;
                }
            }
            // Nothing painted behind the slots.
            if (QByteArray(name) == "SlotPreview")
                QVERIFY(transparent > picture.width() * picture.height() / 2);
            QVERIFY2(light > 0, name);
            // The standard scheme's black text would be here.
            QCOMPARE(dim, 0);
        }
    }
};

// The application object has to exist before any widget is made and to outlive the tests. qExec
// returns the number of failed tests, so the process ends with 0 only if none failed.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ImportMappingDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importmappingdialog.moc"
