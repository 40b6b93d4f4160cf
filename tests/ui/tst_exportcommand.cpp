// Export from the window: the format follows the extension typed or the filter chosen, a file
// is replaced only when the user agrees, and a failure is shown and changes nothing.

#include "DialogScript.h"
#include "FileBytes.h"
#include "PaletteTestSupport.h"
#include "PaletteTransfer.h"
#include "ScratchMount.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace prismoda;

// QTest carries column values in QVariant, so ExportFormat has to be declared as a metatype before
// addColumn and QFETCH use it. The macro specialises a global template and must stand outside the
// namespaces.
Q_DECLARE_METATYPE(prismoda::ExportFormat)

namespace {

// Chooses the filter in the dialog's list of file types with the keyboard, as a user does.
void chooseFilter(QFileDialog *dialog, const QString &filter)
{
    // Qt's own file dialog gives its list this object name; a system dialog has no such child. A
    // failed check below ends this helper alone, and the calling step goes on with the failure
    // recorded.
    auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
    QVERIFY(types);
    const int wanted = types->findText(filter);
    QVERIFY2(wanted >= 0, qPrintable(filter));
    types->setFocus();
    // A key moves the choice by one row, so going from row 0 to row 3 takes three Down keys. At
    // most one of the two loops runs, as the first stops exactly on the wanted row.
    while (types->currentIndex() < wanted)
        QTest::keyClick(types, Qt::Key_Down);
    while (types->currentIndex() > wanted)
        QTest::keyClick(types, Qt::Key_Up);
    QCOMPARE(dialog->selectedNameFilter(), filter);
}

} // namespace

// Runs the Ctrl+E command and compares the file on disk with exportPaletteBytes, and the window
// with a snapshot taken before. Each test gets a new window with an edited palette and no settings
// file. The folder for files is shared, so the tests keep apart by their file and folder names.
class ExportCommandTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    QString pathOf(const QString &name) const { return m_files.filePath(name); }

    // A palette of its own, changed since the start, with a derived slot current.
    void editPalette()
    {
        clickSlot(w(), 10);
        mixColor(w(), 30, 160, 90);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 10);
        clickSlot(w(), 5);
        QVERIFY(w()->isWindowModified());
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // A Path left by an earlier test would change the folder the dialogs start in and upset
        // the check that export writes none.
        QFile::remove(settingsFile());
        QVERIFY(showNewWindow(m_window));
        // Qt delivers window shortcuts such as Ctrl+E only in the active window.
        QApplication::setActiveWindow(w());
        editPalette();
    }

    void cleanup() { m_window.reset(); }

    // The first four rows type no extension and take it from the filter: warm with the hex filter
    // gives warm.hex. In the next three the typed extension wins over the filter.
    void shouldWriteTheFormatOfTheExtensionOrElseOfTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<ExportFormat>("format");

        QTest::newRow("GIMP filter") << "GIMP palette (*.gpl)"
                                     << "warm"
                                     << "warm.gpl" << ExportFormat::Gimp;
        QTest::newRow("CSS filter") << "CSS custom properties (*.css)"
                                    << "warm"
                                    << "warm.css" << ExportFormat::Css;
        QTest::newRow("hex filter") << "Hex list (*.hex)"
                                    << "warm"
                                    << "warm.hex" << ExportFormat::HexList;
        QTest::newRow("PNG filter") << "PNG swatch strip (*.png)"
                                    << "warm"
                                    << "warm.png" << ExportFormat::Png;
        QTest::newRow("GIMP filter, .css typed") << "GIMP palette (*.gpl)"
                                                 << "warm.css"
                                                 << "warm.css" << ExportFormat::Css;
        // The extension is matched without regard to case, and the file keeps the capitals as
        // typed.
        QTest::newRow("hex filter, .PNG typed") << "Hex list (*.hex)"
                                                << "warm.PNG"
                                                << "warm.PNG" << ExportFormat::Png;
        QTest::newRow("PNG filter, .gpl typed") << "PNG swatch strip (*.png)"
                                                << "warm.gpl"
                                                << "warm.gpl" << ExportFormat::Gimp;
        // An extension that belongs to no format leaves the choice to the filter, and the name
        // gets no second extension.
        QTest::newRow("CSS filter, .txt typed") << "CSS custom properties (*.css)"
                                                << "warm.txt"
                                                << "warm.txt" << ExportFormat::Css;
    }

    void shouldWriteTheFormatOfTheExtensionOrElseOfTheFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(ExportFormat, format);

        // A folder for each row, named after its tag, lets the directory listing show exactly what
        // this export wrote.
        const QString folder = pathOf(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const Palette before = paletteOf(w());
        const int steps = undoStackOf(w())->count();

        QString suffix;
        QStringList filters;
        DialogScript::runExactly(
            [&] { pressKey(w(), Qt::Key_E, Qt::ControlModifier); }, {[&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->objectName(), QString("ExportDialog"));
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                // With this option set, Qt would replace an existing file without asking.
                QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
                filters = dialog->nameFilters();
                chooseFilter(dialog, filter);
                // Read after the filter was chosen, because the suffix has to follow the filter.
                suffix = dialog->defaultSuffix();
                DialogScript::choose(dialog, folder + '/' + typed);
            }});

        QCOMPARE(filters, QStringList({"GIMP palette (*.gpl)", "CSS custom properties (*.css)",
                                       "Hex list (*.hex)", "PNG swatch strip (*.png)"}));
        // For the hex filter, section leaves "hex)" and chopped drops the parenthesis, giving hex.
        QCOMPARE(suffix, filter.section("*.", 1).chopped(1));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(written));
        const QString fileName = folder + '/' + written;
        // The expected bytes come from the palette as it was before the export, with the file name
        // without its extension, here warm, as the name.
        QCOMPARE(fileBytes(fileName),
                 exportPaletteBytes(before, format, QFileInfo(fileName).completeBaseName()));
        // Export changes nothing in the window.
        QCOMPARE(paletteOf(w()), before);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->count(), steps);
        // Path is the folder Open remembers; an export must not write it.
        QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat).contains("Path"));
    }

    void shouldAskBeforeReplacingAFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void shouldAskBeforeReplacingAFile()
    {
        QFETCH(bool, replace);
        // The bool becomes 1 or 0, so the rows use replaced-1.hex and replaced-0.hex and do not
        // meet in the shared folder.
        const QString fileName = pathOf(QString("replaced-%1.hex").arg(replace));
        QVERIFY(writeFileBytes(fileName, "#000000\n"));

        QString question;
        // One step for each modal window, in the order they open: the file dialog, then the
        // question.
        std::vector<DialogScript::Step> plan{
            DialogScript::chooseFile(fileName), [&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY2(box, "expected the question before replacing the file");
                question = box->text();
                DialogScript::press(box, replace ? QMessageBox::Yes : QMessageBox::No);
            }};
        // Kept open after No, for another name.
        if (!replace)
            plan.push_back([](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                DialogScript::reject(dialog);
            });
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_E, Qt::ControlModifier); }, plan);

        QVERIFY2(question.contains(QFileInfo(fileName).fileName()), qPrintable(question));
        QCOMPARE(fileBytes(fileName),
                 replace ? exportPaletteBytes(paletteOf(w()), ExportFormat::HexList, {})
                         : QByteArray("#000000\n"));
    }

    // As Save shows a failure: a message that names the file, and the palette as it was.
    void shouldShowAFailureAndKeepEverything()
    {
        // The read-only folder is a file system mounted for this test; where the system does not
        // permit that, the test is skipped and does not fail.
        if (!privateMountsAvailable())
            QSKIP(qPrintable(privateMountsRefusal()));
        const QString folder = pathOf("read-only");
        ScratchFileSystem scratch(folder, 64);
        QVERIFY(scratch.isMounted());
        // The old file has to be written while the mount still accepts writes, so this comes
        // before makeReadOnly.
        QVERIFY(writeFileBytes(folder + "/old.css", "old"));
        QVERIFY(scratch.makeReadOnly());
        const Palette before = paletteOf(w());
        const int steps = undoStackOf(w())->count();

        // With new.css a file is to be created, with old.css one is to be replaced. The second
        // also brings the question, so its plan has three steps where the first has two.
        for (const QString &name : {QString("new.css"), QString("old.css")}) {
            const QString fileName = folder + '/' + name;
            QString shown;
            std::vector<DialogScript::Step> plan{DialogScript::chooseFile(fileName)};
            if (name == "old.css")
                plan.push_back([](QWidget *modal) {
                    auto *box = qobject_cast<QMessageBox *>(modal);
                    QVERIFY(box && box->objectName() != "ErrorReport");
                    DialogScript::press(box, QMessageBox::Yes);
                });
            plan.push_back([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->objectName(), QString("ErrorReport"));
                shown = box->text();
                DialogScript::accept(box);
            });
            DialogScript::runExactly([&] { pressKey(w(), Qt::Key_E, Qt::ControlModifier); }, plan);
            QVERIFY2(shown.contains(fileName), qPrintable(shown));
        }
        // The failed exports leave no listed file beside the old one, and that one keeps its
        // bytes.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList("old.css"));
        QCOMPARE(fileBytes(folder + "/old.css"), QByteArray("old"));
        QCOMPARE(paletteOf(w()), before);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->count(), steps);
    }

    // The dialog starts where Open starts until a file was exported, then in its folder; the
    // folder Open remembers stays as it was.
    void shouldStartInTheFolderOfTheLastExport()
    {
        const QString saved = pathOf("saved/prismoda.txt");
        QVERIFY(QDir().mkpath(pathOf("saved")));
        QVERIFY(QDir().mkpath(pathOf("exported")));
        // Saving first puts the saved folder into Path, where the first export dialog must start.
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_S, Qt::ControlModifier); },
                                 {DialogScript::chooseFile(saved)});
        QVERIFY(QFile::exists(saved));

        QStringList folders;
        // Notes the folder the dialog opens in before a choice can change it, then passes the same
        // dialog to the chooser.
        const auto exportTo = [&](const QString &fileName) {
            DialogScript::runExactly([&] { pressKey(w(), Qt::Key_E, Qt::ControlModifier); },
                                     {[&](QWidget *modal) {
                                         auto *dialog = qobject_cast<QFileDialog *>(modal);
                                         QVERIFY(dialog);
                                         folders << dialog->directory().absolutePath();
                                         DialogScript::chooseFile(fileName)(modal);
                                     }});
        };
        exportTo(pathOf("exported/warm.gpl"));
        exportTo({});
        // The first dialog follows Path, the second the folder of warm.gpl. Path itself still
        // holds the saved folder, so the two are remembered apart.
        QCOMPARE(folders, QStringList({pathOf("saved"), pathOf("exported")}));
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString(),
                 pathOf("saved"));
    }
};

int main(int argc, char *argv[])
{
    // Private mounts are asked for because the failure test mounts a file system.
    return runWithTemporaryHome<ExportCommandTest>(argc, argv, Mounts::Private);
}

#include "tst_exportcommand.moc"
