#include "ColorText.h"
#include "DialogScript.h"
#include "FilledShape.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "ScratchMount.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace prismoda;

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString MarkersOf(const Palette &palette)
{
    QString markers;
    for (int slot = 1; slot <= SlotCount; ++slot)
        markers += QChar(palette.MarkerOf(slot));
    return markers;
}

// What a dialog looked like when it came up, and what the window showed meanwhile.
struct Seen
{
    QString title;
    QStringList filters;
    QString directory;
    QString offeredFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool confirmsOverwrite = false;
    bool openDown = false;
    bool saveDown = false;
};

struct ErrorShown
{
    QString text;
};

} // namespace

class OpenAndSaveTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }
    QString Path(const QString &relative) const { return m_files.filePath(relative); }

    DialogScript::Step Look(Seen &seen, std::function<void(QFileDialog *)> then)
    {
        return [this, &seen, then](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "expected a file dialog");
            seen.title = dialog->windowTitle();
            seen.filters = dialog->nameFilters();
            seen.directory = dialog->directory().absolutePath();
            seen.offeredFile = dialog->selectedFiles().value(0);
            seen.acceptMode = dialog->acceptMode();
            seen.fileMode = dialog->fileMode();
            seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            seen.openDown = Button(w(), "OpenButton")->isChecked();
            seen.saveDown = Button(w(), "SaveButton")->isChecked();
            then(dialog);
        };
    }

    static DialogScript::Step ChooseFile(const QString &fileName)
    {
        return [fileName](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "expected a file dialog");
            DialogScript::Choose(dialog, fileName);
        };
    }

    static DialogScript::Step CatchError(ErrorShown &shown)
    {
        return [&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->objectName() == "ErrorReport", "expected the error report");
            shown.text = box->text();
            DialogScript::Accept(box);
        };
    }

    // Runs one command through its button and waits until every scripted dialog was answered
    // and the command has ended.
    void Run(const char *button, DialogScript &script)
    {
        Click(Button(w(), button));
        QVERIFY2(script.Finished(), "not every expected dialog came up");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void Save(const QString &fileName)
    {
        DialogScript script;
        script.Then(ChooseFile(fileName));
        Run("SaveButton", script);
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        QDir(ConfigHome()).removeRecursively();
        m_window = std::make_unique<TAnalyzer>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void shouldShowTheOpenDialogAndChangeNothingWhenCancelled()
    {
        ClickSlot(w(), 10);
        ClickSlot(w(), 10); // Put disabled
        MixColor(w(), 1, 2, 3);
        const Palette before = w()->editedPalette();

        Seen seen;
        DialogScript script;
        script.Then(Look(seen, [](QFileDialog *dialog) { DialogScript::Reject(dialog); }));
        Run("OpenButton", script);

        QCOMPARE(seen.title, QString("Open"));
        QCOMPARE(seen.filters, QStringList{"Prismoda files (prismoda.txt)"});
        QCOMPARE(QFileInfo(seen.offeredFile).fileName(), QString("prismoda.txt"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QVERIFY(seen.openDown);
        QVERIFY(!seen.saveDown);

        QCOMPARE(w()->editedPalette(), before);
        QVERIFY(!Button(w(), "OpenButton")->isChecked());
        QVERIFY(!Button(w(), "PutButton")->isEnabled());
        QCOMPARE(PressedSlot(w()), 10);
        QCOMPARE(w()->mixerColor(), QColor(1, 2, 3));
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void shouldShowTheSaveDialogAndWriteNothingWhenCancelled()
    {
        Seen seen;
        DialogScript script;
        script.Then(Look(seen, [](QFileDialog *dialog) { DialogScript::Reject(dialog); }));
        Run("SaveButton", script);

        QCOMPARE(seen.title, QString("Save"));
        QCOMPARE(seen.filters, QStringList{"Prismoda files (prismoda.txt)"});
        QCOMPARE(QFileInfo(seen.offeredFile).fileName(), QString("prismoda.txt"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.confirmsOverwrite);
        QVERIFY(seen.saveDown);
        QVERIFY(!seen.openDown);
        QVERIFY(!Button(w(), "SaveButton")->isChecked());
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void shouldOpenInANewWindowWhatWasSaved()
    {
        MixColor(w(), 0, 40, 200);
        ClickSlot(w(), 11);
        Click(Button(w(), "PutButton"));
        MixColor(w(), 250, 10, 10);
        ClickSlot(w(), 21);
        Click(Button(w(), "PutButton"));
        const Palette saved = w()->editedPalette();
        const QString fileName = Path("saved/prismoda.txt");
        QDir().mkpath(Path("saved"));

        Save(fileName);
        QCOMPARE(ReadAll(fileName), QByteArray::fromStdString(formatPaletteFile(saved)));
        QVERIFY(!Button(w(), "SaveButton")->isChecked());
        QVERIFY(ReadAll(SettingsFile()).contains("Path=" + Path("saved").toUtf8()));

        // A new window, as in a new run, with a state of its own that Open must keep.
        m_window = std::make_unique<TAnalyzer>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        ClickSlot(w(), 7);
        ClickSlot(w(), 7); // slot 7 current and derived, Put disabled
        MixColor(w(), 5, 6, 7);

        Seen seen;
        DialogScript script;
        script.Then(
            Look(seen, [&](QFileDialog *dialog) { DialogScript::Choose(dialog, fileName); }));
        Run("OpenButton", script);

        QCOMPARE(seen.directory, Path("saved"));
        QCOMPARE(w()->editedPalette().colors(), saved.colors());
        QCOMPARE(MarkersOf(w()->editedPalette()), QString(SlotCount, QChar('l')));
        QCOMPARE(CaptionsOf(w()), QString(SlotCount, QChar('l')));
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(w()->slotButton(k)->captionColor(), displayColor(saved.SlotColor(k)));
        QCOMPARE(w()->editedPalette().CurrentSlot(), 7);
        QCOMPARE(PressedSlot(w()), 7);
        QVERIFY(!Button(w(), "PutButton")->isEnabled());
        QCOMPARE(w()->mixerColor(), QColor(5, 6, 7));
        QCOMPARE(Control<FilledShape>(w(), "Color")->fillColor(), QColor(5, 6, 7));
        QVERIFY(!Button(w(), "OpenButton")->isChecked());

        // Every slot is a key now: a Put changes the current slot alone.
        ClickSlot(w(), 19);
        Click(Button(w(), "PutButton"));
        for (int k = 1; k <= SlotCount; ++k) {
            const Rgb expected = k == 19 ? Rgb{5, 6, 7} : saved.SlotColor(k);
            QCOMPARE(w()->editedPalette().SlotColor(k), expected);
        }
    }

    void shouldLeaveBlackDotsForSlotsAShortFileLacks()
    {
        const QString fileName = Path("short/prismoda.txt");
        WriteAll(fileName, "10,20,30\t// 0\r\n40,50,60\t// 1\r\n");

        DialogScript script;
        script.Then(ChooseFile(fileName));
        Run("OpenButton", script);

        QCOMPARE(w()->editedPalette().SlotColor(1), (Rgb{10, 20, 30}));
        QCOMPARE(w()->editedPalette().SlotColor(2), (Rgb{40, 50, 60}));
        for (int k = 3; k <= SlotCount; ++k) {
            QCOMPARE(w()->editedPalette().SlotColor(k), (Rgb{0, 0, 0}));
            QCOMPARE(w()->slotButton(k)->text(), QString("l"));
            QCOMPARE(w()->slotButton(k)->captionColor(), QColor(Qt::black));
        }
    }

    void shouldStartTheNextDialogInTheFolderOfTheLastFile()
    {
        const QString first = Path("first/prismoda.txt");
        WriteAll(first, "1,2,3,\r\n");
        DialogScript open;
        open.Then(ChooseFile(first));
        Run("OpenButton", open);
        QCOMPARE(QSettings(SettingsFile(), QSettings::IniFormat).value("Path").toString(),
                 Path("first"));

        Seen seen;
        DialogScript save;
        save.Then(Look(seen, [](QFileDialog *dialog) { DialogScript::Reject(dialog); }));
        Run("SaveButton", save);
        QCOMPARE(seen.directory, Path("first"));
    }

    void shouldStartInTheParentOfADeletedFolder()
    {
        const QString fileName = Path("parent/gone/prismoda.txt");
        QDir().mkpath(Path("parent/gone"));
        Save(fileName);
        QVERIFY(QDir(Path("parent/gone")).removeRecursively());

        Seen seen;
        DialogScript script;
        script.Then(Look(seen, [](QFileDialog *dialog) { DialogScript::Reject(dialog); }));
        Run("OpenButton", script);
        QCOMPARE(seen.directory, Path("parent"));
    }

    void shouldAskBeforeReplacingAFile()
    {
        const QString fileName = Path("replace/prismoda.txt");
        WriteAll(fileName, "old bytes");
        MixColor(w(), 0, 0, 0);
        Click(Button(w(), "PutButton"));

        QString question;
        DialogScript declined;
        declined.Then(ChooseFile(fileName))
            .Then([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY2(box, "expected the question before replacing");
                question = box->text();
                DialogScript::Press(box, QMessageBox::No);
            })
            .Then([](QWidget *modal) {
                // Declining returns to the dialog.
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY2(dialog, "expected the dialog again");
                DialogScript::Reject(dialog);
            });
        Run("SaveButton", declined);
        QVERIFY(question.contains("prismoda.txt"));
        QCOMPARE(ReadAll(fileName), QByteArray("old bytes"));

        DialogScript accepted;
        accepted.Then(ChooseFile(fileName)).Then([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box, "expected the question before replacing");
            DialogScript::Press(box, QMessageBox::Yes);
        });
        Run("SaveButton", accepted);
        QCOMPARE(ReadAll(fileName),
                 QByteArray::fromStdString(formatPaletteFile(w()->editedPalette())));
    }

    void shouldKeepTheOldFileWhenSavingFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file system") << "read-only"
                                               << "not writable";
        QTest::newRow("full file system") << "full"
                                          << "";
        QTest::newRow("unwritable settings") << "settings"
                                             << "Prismoda.conf";
    }

    void shouldKeepTheOldFileWhenSavingFails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);

        const QString folder = Path("faulty");
        std::unique_ptr<ScratchFileSystem> scratch;
        if (fault != "settings") {
            if (!PrivateMountsAvailable())
                QSKIP(qPrintable(PrivateMountsRefusal()));
            scratch = std::make_unique<ScratchFileSystem>(folder, 64);
            QVERIFY(scratch->Mounted());
        } else {
            QDir().mkpath(folder);
        }
        const QString fileName = folder + "/prismoda.txt";
        const QByteArray old = QByteArray::fromStdString(formatPaletteFile(Palette{}));
        WriteAll(fileName, old);

        if (fault == "read-only")
            QVERIFY(scratch->MakeReadOnly());
        if (fault == "full")
            QVERIFY(scratch->Fill());
        if (fault == "settings") {
            QDir(ConfigHome()).removeRecursively();
            WriteAll(ConfigHome() + "/Kelvado", "a file where the settings folder belongs");
        }
        const QStringList entriesBefore =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        MixColor(w(), 9, 9, 9);
        Click(Button(w(), "PutButton"));
        ErrorShown shown;
        DialogScript script;
        script.Then(ChooseFile(fileName))
            .Then([](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY2(box && box->objectName() != "ErrorReport", "expected the question");
                DialogScript::Press(box, QMessageBox::Yes);
            })
            .Then(CatchError(shown));
        Run("SaveButton", script);

        QCOMPARE(ReadAll(fileName), old);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
        if (fault != "settings")
            QVERIFY2(shown.text.contains(fileName), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        QVERIFY(!Button(w(), "SaveButton")->isChecked());
        if (fault == "settings")
            QFile::remove(ConfigHome() + "/Kelvado");
    }
};

int main(int argc, char *argv[])
{
    return RunWithTemporaryHome<OpenAndSaveTest>(argc, argv, Mounts::Private);
}

#include "tst_openandsave.moc"
