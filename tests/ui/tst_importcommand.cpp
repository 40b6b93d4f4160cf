// Import as the user meets it: the command in the menu, Ctrl+I, a dropped file, Paste palette
// and a file given at start, each with a palette of 23 colours, one of 5 whose mapping is
// confirmed or cancelled, and one that is refused.

#include "DialogScript.h"
#include "FileBytes.h"
#include "FileDrops.h"
#include "ImportMappingDialog.h"
#include "PaletteFile.h"
#include "PaletteMapping.h"
#include "PaletteTestSupport.h"
#include "PaletteTransfer.h"
#include "PopupMenus.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <unistd.h>

using namespace prismoda;

namespace {

enum class Way
{
    Menu,
    CtrlI,
    Drop,
    Paste,
    AtStart
};

// Drives the mapping dialog and the expected colours alike: Confirmed leaves the preset choice,
// which is expected to be MapChoice::Spread, and InOrder selects the other one.
enum class Mapping
{
    None,      // 23 colours, or a refused file: no mapping dialog
    Confirmed, // the dialog's default choice, imported
    InOrder,   // In order from slot 1, imported
    Cancelled
};

const char *nameOf(Way way)
{
    // Has no default case, so a compiler can warn when a new way is missing here. The return below
    // serves a value outside the enumeration.
    switch (way) {
    case Way::Menu:
        return "menu";
    case Way::CtrlI:
        return "Ctrl+I";
    case Way::Drop:
        return "drop";
    case Way::Paste:
        return "paste";
    case Way::AtStart:
        return "at start";
    }
    return "";
}

// Gives distinct colours, since blue is the index itself. At 23 colours the last one is 242, 134,
// 22, so no channel wraps; red would from index 24 on, where 11 * 24 = 264 no longer fits in a
// byte. A count of 0 gives an empty list.
std::vector<Rgb> colorsOfCount(int count)
{
    std::vector<Rgb> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(Rgb{std::uint8_t(11 * i), std::uint8_t(200 - 3 * i), std::uint8_t(i)});
    return colors;
}

QByteArray gimpPalette(const std::vector<Rgb> &colors)
{
    // The header carries the name, the columns and a comment line, so the reader has to pass over
    // them before the colours. The first colour's line reads "0 200 0", a tab and "Colour 1".
    QByteArray text = "GIMP Palette\nName: Test colours\nColumns: 4\n# made by hand\n";
    for (std::size_t i = 0; i < colors.size(); ++i)
        text += QByteArray::number(colors[i].red) + ' ' + QByteArray::number(colors[i].green) +
                ' ' + QByteArray::number(colors[i].blue) + "\tColour " +
                QByteArray::number(qulonglong(i + 1)) + '\n';
    return text;
}

// Picks the item from the window's right-click menu, with the keyboard.
void chooseFromMenu(QWidget *window, const QString &text)
{
    // Checked after the menu has closed, because a QVERIFY inside the lambda would return from the
    // lambda alone.
    bool found = false;
    withContextMenu(window, [&](QMenu *menu) {
        if (QAction *action = menuItem(menu, text)) {
            found = true;
            chooseItem(menu, action);
        }
    });
    QVERIFY2(found, qPrintable(text));
}

// What went to the standard error while it was alive.
class StandardErrorCapture
{
public:
    // Redirects the file descriptor itself, so that text written through stdio and through other
    // calls is caught alike. Flushing first sends earlier buffered text to the old target, and dup
    // keeps that target for restore().
    StandardErrorCapture()
    {
        // The temporary file has no handle for dup2 until it is opened.
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // Puts standard error back even when a test returns early without calling text().
    ~StandardErrorCapture() { restore(); }

    // Ends the capture: what is written after this call goes to the real standard error again.
    QByteArray text()
    {
        restore();
        // The redirected descriptor shares its position with the file, which stands at the end
        // after the writes.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // A negative descriptor means that it is restored already, so the destructor does nothing
        // after text().
        if (m_saved < 0)
            return;
        // Buffered text still belongs to the capture, so it has to reach the file before the
        // descriptor is switched back.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// The data columns below hold these types, so QTest needs them as metatypes.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Mapping)

class ImportCommandTest : public QObject
{
    Q_OBJECT

private:
    // One folder for all the tests of the class; those that write the same name replace the file.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    QString pathOf(const QString &name) const { return m_files.filePath(name); }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        QFile::remove(settingsFile());
        // The clipboard belongs to the application and outlives the window, so a text from an
        // earlier test would still be there.
        QGuiApplication::clipboard()->clear();
        QVERIFY(showNewWindow(m_window));
        // The shortcuts sent by the tests reach the window's actions when the window is active.
        QApplication::setActiveWindow(w());
    }

    void cleanup() { m_window.reset(); }

    void shouldImportEachWayIn_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("count"); // 0: a refused file
        QTest::addColumn<Mapping>("mapping");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QMessageBox::StandardButton>("answer"); // to the unsaved question

        // Five rows for each of the five ways and four unsaved ones for each way but the start
        // make 25 + 16 = 41 rows.
        for (const Way way : {Way::Menu, Way::CtrlI, Way::Drop, Way::Paste, Way::AtStart}) {
            const char *name = nameOf(way);
            QTest::addRow("%s, 23 colours", name)
                << way << 23 << Mapping::None << false << QMessageBox::NoButton;
            QTest::addRow("%s, 5 colours confirmed", name)
                << way << 5 << Mapping::Confirmed << false << QMessageBox::NoButton;
            QTest::addRow("%s, 5 colours in order", name)
                << way << 5 << Mapping::InOrder << false << QMessageBox::NoButton;
            QTest::addRow("%s, 5 colours cancelled", name)
                << way << 5 << Mapping::Cancelled << false << QMessageBox::NoButton;
            QTest::addRow("%s, refused", name)
                << way << 0 << Mapping::None << false << QMessageBox::NoButton;
            // Nothing is unsaved at start.
            if (way == Way::AtStart)
                continue;
            QTest::addRow("%s, unsaved, 5 colours, Discard", name)
                << way << 5 << Mapping::Confirmed << true << QMessageBox::Discard;
            // For Paste this answer is never used: it asks no question, so that row expects the
            // palette to be loaded.
            QTest::addRow("%s, unsaved, 5 colours, Cancel", name)
                << way << 5 << Mapping::Confirmed << true << QMessageBox::Cancel;
            QTest::addRow("%s, unsaved, 23 colours, Cancel", name)
                << way << 23 << Mapping::None << true << QMessageBox::Cancel;
            // Cancelling the mapping ends the import before the question is reached, so there is
            // no answer to give.
            QTest::addRow("%s, unsaved, 5 colours cancelled", name)
                << way << 5 << Mapping::Cancelled << true << QMessageBox::NoButton;
        }
    }

    void shouldImportEachWayIn()
    {
        QFETCH(Way, way);
        QFETCH(int, count);
        QFETCH(Mapping, mapping);
        QFETCH(bool, unsaved);
        QFETCH(QMessageBox::StandardButton, answer);

        const std::vector<Rgb> colors = colorsOfCount(count);
        // The broken file has a proper GIMP header, but its one colour line has two numbers
        // instead of three. It is thus recognised as a GIMP palette and refused, and the refusal
        // can name the format.
        const QString fileName = pathOf(count == 0 ? "broken.gpl" : "colours.gpl");
        const QByteArray bytes =
            count == 0 ? QByteArray("GIMP Palette\nName: Broken\n255 0\n") : gimpPalette(colors);
        QVERIFY(writeFileBytes(fileName, bytes));

        // Putting a colour marks the window as modified, which is what later brings up the
        // question.
        if (unsaved) {
            mixColor(w(), 9, 8, 7);
            clickOn(findButton(w(), "PutButton"));
            QVERIFY(w()->isWindowModified());
        }
        // A derived slot current, which must stay current.
        clickSlot(w(), 6);
        QCOMPARE(paletteOf(w()).CurrentSlot(), 6);
        // The copy, the step count and the flag describe the state to which a refusal, a cancel
        // and an undo must lead back.
        const Palette before = paletteOf(w());
        const int steps = undoStackOf(w())->count();
        const bool modifiedBefore = w()->isWindowModified();

        // The plan: the file dialog, the refusal or the mapping dialog, and the question.
        const bool asks =
            unsaved && way != Way::Paste && count > 0 && mapping != Mapping::Cancelled;
        // Holds one step for each dialog, in the order they must appear. The lambdas capture by
        // reference, so the texts they fill in are declared here, outside the run.
        std::vector<DialogScript::Step> plan;
        if (way == Way::Menu || way == Way::CtrlI)
            plan.push_back([&](QWidget *modal) {
                // Tells Import's file dialog from the one that Open shows.
                QCOMPARE(modal->objectName(), QString("ImportDialog"));
                DialogScript::chooseFile(fileName)(modal);
            });
        QString refusal;
        if (count == 0)
            plan.push_back([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                // Paste and the other ways report a refusal under different object names, so the
                // name shows which command refused.
                QCOMPARE(box->objectName(),
                         QString(way == Way::Paste ? "PastePaletteRefused" : "ImportRefused"));
                refusal = box->text();
                DialogScript::accept(box);
            });
        QString said;
        if (mapping != Mapping::None)
            plan.push_back([&](QWidget *modal) {
                auto *dialog = qobject_cast<ImportMappingDialog *>(modal);
                QVERIFY2(dialog, qPrintable("expected the mapping, not " + modal->objectName()));
                said = dialog->findChild<QLabel *>("ImportedWhat")->text();
                // The text has been read by now, so the check on the source of the colours works
                // for the cancelled rows too.
                if (mapping == Mapping::Cancelled) {
                    DialogScript::reject(dialog);
                    return;
                }
                if (mapping == Mapping::InOrder)
                    dialog->findChild<QRadioButton *>("InOrderChoice")->setChecked(true);
                // The click is queued, so it happens after this step has returned and not while
                // the step is still working on the dialog it closes.
                QMetaObject::invokeMethod(dialog->findChild<QPushButton *>("ImportButton"),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            });
        QString question;
        // Comes last in the plan, because the mapping is settled before the question about unsaved
        // changes. A row that cancels the mapping, is refused or pastes has no such step.
        if (asks)
            plan.push_back([&](QWidget *modal) {
                // If another dialog came up, question would stay empty and the comparison below
                // would fail.
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    question = box->text();
                DialogScript::answerUnsavedChanges(answer)(modal);
            });

        bool loadedAtStart = false;
        // Starts right before the run, so output from preparing the test is not counted.
        StandardErrorCapture standardError;
        DialogScript::runExactly(
            [&] {
                switch (way) {
                case Way::Menu:
                    chooseFromMenu(w(), "Import...");
                    break;
                case Way::CtrlI:
                    pressKey(w(), Qt::Key_I, Qt::ControlModifier);
                    break;
                case Way::Drop:
                    QVERIFY(dropFile(w(), fileName));
                    break;
                case Way::Paste:
                    QGuiApplication::clipboard()->setText(
                        count == 0 ? QString("#ff8800\nnot a colour\n#000000\n")
                                   : QString::fromUtf8(bytes));
                    pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
                    break;
                case Way::AtStart:
                    loadedAtStart = w()->openFileAtStart(fileName, StartFile::Import);
                    break;
                }
            },
            plan);
        // A failed check inside a step or the action returns from that lambda alone, so the test
        // has to stop here itself. The capture's destructor then restores standard error.
        if (QTest::currentTestFailed())
            return;
        // Taken before the checks, so that whatever they print goes to the real standard error.
        const QByteArray errors = standardError.text();

        // With unsaved changes, 5 colours and the answer Cancel, the menu row gives false, since
        // the question is asked and cancelled. The same row for Paste gives true, since asks is
        // false there.
        const bool loaded =
            count > 0 && mapping != Mapping::Cancelled && !(asks && answer == QMessageBox::Cancel);
        if (way == Way::AtStart) {
            QCOMPARE(loadedAtStart, loaded);
            // At start a refusal goes to standard error as well as to a message box, while a
            // cancelled mapping stays silent.
            QCOMPARE(errors.isEmpty(), count > 0);
            // The line is the text of the box with the program's name before it and a line break
            // after it.
            if (count == 0)
                QCOMPARE(errors, "prismoda: " + refusal.toLocal8Bit() + "\n");
        } else {
            QCOMPARE(errors, QByteArray());
        }
        // Pasted text has no file name, so its refusal points to a line; a file's refusal names
        // the format and the file.
        if (count == 0) {
            QVERIFY2(refusal.contains(way == Way::Paste ? "line 2" : "GIMP palette"),
                     qPrintable(refusal));
            if (way != Way::Paste)
                QVERIFY2(refusal.contains("broken.gpl"), qPrintable(refusal));
        }
        if (mapping != Mapping::None)
            QVERIFY2(said.contains(way == Way::Paste ? "clipboard" : "colours.gpl"),
                     qPrintable(said));
        if (asks)
            QCOMPARE(question, "Save the changes to the palette before importing \"" +
                                   QDir::toNativeSeparators(fileName) + "\"?");

        // A refusal and both kinds of cancel must leave no trace: the same palette, the same undo
        // steps and the same modified flag.
        if (!loaded) {
            QCOMPARE(paletteOf(w()), before);
            QCOMPARE(undoStackOf(w())->count(), steps);
            QCOMPARE(w()->isWindowModified(), modifiedBefore);
            return;
        }
        // Built from the state before the import, so that the current slot is expected to survive
        // along with the mapped colours.
        Palette expected = before;
        // The settings file was removed in init, so the fill to expect is bytes.
        expected.LoadSlots(mapColorsOntoSlots(
            colors, mapping == Mapping::InOrder ? MapChoice::InOrder : MapChoice::Spread, false,
            slotsOf(before), FillKind::Bytes));
        QCOMPARE(paletteOf(w()), expected);
        // As many colours as there are slots: each slot takes one and becomes a key, and no
        // gradient is left to derive.
        if (count == 23)
            QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        QCOMPARE(paletteOf(w()).CurrentSlot(), 6);
        // Whether Put is possible depends on the current slot after the import, so the button is
        // compared with the palette's own answer.
        QCOMPARE(findButton(w(), "PutButton")->isEnabled(), expected.CanPut());
        // Not the file that Save writes: the palette stays changed.
        QVERIFY(w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        QCOMPARE(undoStackOf(w())->undoText(),
                 way == Way::Paste ? QString("Paste palette") : QString("Import colours.gpl"));
        undoStackOf(w())->undo();
        QCOMPARE(paletteOf(w()), before);
        // Undo brings back the earlier flag, which is still set in the rows that began with
        // unsaved changes.
        QCOMPARE(w()->isWindowModified(), modifiedBefore);
        undoStackOf(w())->redo();
        QCOMPARE(paletteOf(w()), expected);
        // Import remembers no folder: Open and Save start where they did.
        QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat).contains("Path"));
    }

    // The dialog offers each format, starts where Open starts until a file was imported or
    // exported, then in that file's folder, and never changes the folder Open remembers.
    void importDialogShouldOfferEachFormatAndStartInTheLastFolder()
    {
        // Saving here first gives the window a remembered folder, in which the import dialog must
        // start as long as nothing has been imported.
        const QString saved = pathOf("saved/prismoda.txt");
        QVERIFY(QDir().mkpath(pathOf("saved")));
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_S, Qt::ControlModifier); },
                                 {DialogScript::chooseFile(saved)});
        QVERIFY(QFile::exists(saved));
        const QString imported = pathOf("elsewhere/warm.gpl");
        QVERIFY(writeFileBytes(imported, gimpPalette(colorsOfCount(23))));

        QStringList filters;
        QString folder;
        // Serves both openings of the dialog and overwrites filters and folder each time, so the
        // values checked afterwards are those of the latest one.
        const auto look = [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QString("ImportDialog"));
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
        };
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_I, Qt::ControlModifier); },
                                 {[&](QWidget *modal) {
                                     look(modal);
                                     DialogScript::chooseFile(imported)(modal);
                                 }});
        // Nothing was imported before this dialog, so it starts in the folder of the saved file.
        QCOMPARE(folder, pathOf("saved"));
        // Compared as a list, so the order of the filters counts too.
        QCOMPARE(filters, QStringList({
                              "All palettes (*.gpl *.pal *.act *.aco *.ase *.txt *.css *.hex)",
                              "GIMP palette (*.gpl)",
                              "JASC or RIFF palette (*.pal)",
                              "Adobe colour table (*.act)",
                              "Adobe colour swatches (*.aco)",
                              "Adobe swatch exchange (*.ase)",
                              "Colour list (*.txt *.css *.hex)",
                              "Prismoda palette (*.txt)",
                              "All files (*)",
                          }));
        QCOMPARE(undoStackOf(w())->undoText(), QString("Import warm.gpl"));

        // The second dialog gets an empty choice, since just the folder it starts in matters.
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_I, Qt::ControlModifier); },
                                 {[&](QWidget *modal) {
                                     look(modal);
                                     DialogScript::chooseFile({})(modal);
                                 }});
        QCOMPARE(folder, pathOf("elsewhere"));
        // Still the folder of the saved file, although a file was imported from another one in
        // between.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString(),
                 pathOf("saved"));
    }

    // Paste palette keeps what it did for the text of a palette file.
    void pasteShouldLoadAPaletteFilesTextAsBefore()
    {
        const Palette copied = distinctPalette();
        QGuiApplication::clipboard()->setText(QString::fromStdString(formatPaletteFile(copied)));
        // The empty list of steps says that no dialog may appear: neither a mapping nor a
        // question.
        DialogScript::runExactly(
            [&] { pressKey(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }, {});
        QCOMPARE(paletteOf(w()).colors(), copied.colors());
        // Loading a palette file's text makes every slot a key slot, just as opening the file
        // does.
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        QCOMPARE(undoStackOf(w())->undoText(), QString("Paste palette"));
    }

    // A dropped file that no format detects by its content opens as Open opens it.
    void dropShouldOpenAPaletteFileAsBefore()
    {
        const Palette saved = distinctPalette();
        const QString fileName = pathOf("dropped/prismoda.txt");
        QVERIFY(writeFileBytes(fileName, QByteArray::fromStdString(formatPaletteFile(saved))));
        DialogScript::runExactly([&] { QVERIFY(dropFile(w(), fileName)); }, {});
        QCOMPARE(paletteOf(w()).colors(), saved.colors());
        // This and the undo text show that the file was opened and not imported, since an import
        // leaves the window modified.
        QVERIFY(!w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->undoText(), QString("Open prismoda.txt"));
    }

    // A dropped file that is plainly a palette of another format, but damaged or too large, is
    // refused in Import's words instead of being opened.
    void dropShouldRefuseADamagedPaletteAsImportDoes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Version 1 swatches that announce two colours and hold one.
        const QByteArray cut("\0\x01\0\x02\0\0\xff\xff\0\0\0\0\0\0", 14);
        // The array is built with its length of 14, because it contains zero bytes and a C string
        // would end at the first one.
        QTest::newRow("swatches cut short")
            << "short.aco" << cut << "none of the formats Import reads";
        // A colour table holds 256 colours of three bytes, 768 in all, so 700 bytes are too few.
        QTest::newRow("colour table cut short")
            << "short.act" << QByteArray(700, '\x02') << "none of the formats Import reads";
        // The 13 bytes of the header come on top of MaxImportBytes spaces, so the file exceeds the
        // bound by just those 13.
        QTest::newRow("GIMP palette over the bound")
            << "big.gpl"
            << "GIMP Palette\n" + QByteArray(qsizetype(MaxImportBytes), ' ') << "it is larger than";
    }

    void dropShouldRefuseADamagedPaletteAsImportDoes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString fileName = pathOf(name);
        QVERIFY(writeFileBytes(fileName, bytes));
        QString commandLine;
        // Reads the file directly, without the window, to get the wording that the message box
        // must repeat. It also proves that the file is refused at all.
        QVERIFY(!importPaletteFile(fileName, &commandLine));
        const Palette before = paletteOf(w());
        const int steps = undoStackOf(w())->count();

        QString refusal;
        // The drop itself is accepted; the refusal comes as the one dialog expected during it.
        DialogScript::runExactly([&] { QVERIFY(dropFile(w(), fileName)); }, {[&](QWidget *modal) {
                                     auto *box = qobject_cast<QMessageBox *>(modal);
                                     QVERIFY(box);
                                     QCOMPARE(box->objectName(), QString("ImportRefused"));
                                     refusal = box->text();
                                     DialogScript::accept(box);
                                 }});
        QCOMPARE(refusal, commandLine);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        // The refused file must not be opened as a palette file instead, so neither the colours
        // nor the undo stack may change.
        QCOMPARE(paletteOf(w()), before);
        QCOMPARE(undoStackOf(w())->count(), steps);
        QVERIFY(!w()->isWindowModified());
    }

    // The command is in the menu beside Open and Save, with its shortcut and what it does.
    void commandsShouldSayWhatTheyDo()
    {
        for (const char *name : {"ImportAction", "ExportAction"}) {
            auto *action = w()->findChild<QAction *>(name);
            QVERIFY2(action, name);
            // A shortcut works in the window when its action has been added to it, so finding the
            // action as a child is not enough.
            QVERIFY(w()->actions().contains(action));
            // QAction falls back to its text when no tool tip is set, so the tip has to differ
            // from the text as well as not be empty.
            QVERIFY(!action->toolTip().isEmpty() && action->toolTip() != action->text());
            QCOMPARE(action->statusTip(), action->toolTip());
        }
        QCOMPARE(w()->findChild<QAction *>("ImportAction")->shortcut(), QKeySequence("Ctrl+I"));
        QCOMPARE(w()->findChild<QAction *>("ExportAction")->shortcut(), QKeySequence("Ctrl+E"));
    }
};

// The tests remove the settings file and store a folder in it, so they run in a temporary home.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<ImportCommandTest>(argc, argv, Mounts::None);
}

#include "tst_importcommand.moc"
