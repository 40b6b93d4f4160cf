/*
 * Carries out the window's file commands and guards them against each other. Most commands enter
 * through whenFree, which turns them away while m_reading or m_asking is set; a load then reads or
 * maps the file, asks about unsaved changes, and only after that touches the editor.
 * m_unchangedColors is the snapshot that the modified mark is measured against, and open and save
 * renew it after they succeed. Scope guards put back the flags, the drop target and the undo
 * actions on each way out, exceptions included.
 */
#include "FileCommands.h"

#include "ApplicationTitle.h"
#include "ErrorReport.h"
#include "FileDropTarget.h"
#include "InterruptedSaveCopy.h"
#include "LargeReadProgress.h"
#include "PaletteClipboard.h"
#include "PaletteEditor.h"
#include "PaletteFileDialog.h"
#include "PaletteFileIo.h"
#include "PaletteTransfer.h"
#include "Preferences.h"
#include "SettingsReport.h"
#include "StartingPaletteDialog.h"
#include "TransferDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QWidget>

using namespace prismoda;

namespace {

// Slots are numbered from 1 and the array from 0, so slot 1 lands at index 0 and slot SlotCount at
// the last index. The marker travels with the colour, so the mapping can tell key slots from
// derived ones.
PaletteSlots slotsOf(const Palette &palette)
{
    PaletteSlots colorSlots;
    for (int slot = 1; slot <= SlotCount; ++slot)
        colorSlots[std::size_t(slot - 1)] = {palette.SlotColor(slot), palette.MarkerOf(slot)};
    return colorSlots;
}

} // namespace

// The window, the editor and the settings are dereferenced here, so they must not be null and must
// outlive this object. The folder is passed to the transfer dialogs as a callback, not as a value,
// so it can be looked up when it is needed. The palette the editor holds now becomes the first
// snapshot.
FileCommands::FileCommands(const Parts &parts, QObject *parent)
    : QObject(parent), m_parts(parts), m_window(*parts.window), m_editor(*parts.editor),
      m_folder(*parts.settings), m_transfer(std::make_unique<TransferDialogs>(
                                     parts.window, [this] { return initialFolder(); }))
{
    connect(&m_editor, &PaletteEditor::paletteChanged, this, &FileCommands::updateModified);
    markUnchanged();
}

// Defined here, where TransferDialogs is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
FileCommands::~FileCommands() = default;

// A command that comes at a bad time is dropped, not queued. whenFree sets no flag of its own, so
// a command run by it may call it again, as importPalette does through importChosenFile.
bool FileCommands::whenFree(const std::function<void()> &command)
{
    if (m_reading || m_asking)
        return false;
    command();
    return true;
}

void FileCommands::markUnchanged()
{
    m_unchangedColors = m_editor.palette().colors();
    updateModified();
}

void FileCommands::updateModified()
{
    // Compares the colours themselves and counts no edits, so a palette brought back to the
    // snapshot's colours is unmodified again.
    m_window.setWindowModified(m_editor.palette().colors() != m_unchangedColors);
}

void FileCommands::open()
{
    // The dialog is made once and kept for later calls; the starting folder is looked up anew each
    // time.
    if (!m_openDialog)
        m_openDialog = makePaletteFileDialog(&m_window, QFileDialog::AcceptOpen);
    const QString fileName = choosePaletteFile(*m_openDialog, initialFolder());
    if (!fileName.isEmpty())
        openChosenFile(fileName);
}

void FileCommands::save()
{
    if (!m_saveDialog)
        m_saveDialog = makePaletteFileDialog(&m_window, QFileDialog::AcceptSave);
    const QString fileName = choosePaletteFile(*m_saveDialog, initialFolder());
    if (fileName.isEmpty())
        return;
    // The order matters: if the write throws, the snapshot is not renewed and the folder is not
    // stored, so the window stays modified and mayLoseChanges sees that the save failed.
    savePaletteFileAt(fileName, m_editor.palette());
    markUnchanged();
    rememberFolderOf(fileName);
}

void FileCommands::openChosenFile(const QString &fileName, const DroppedFile *dropped)
{
    whenFree([&] {
        QString reason;
        // A read the user cancelled leaves no reason, and needs no message.
        if (!openFile(fileName, Unsaved::Ask, &reason, dropped) && !reason.isEmpty())
            reportCannotOpen(&m_window, fileName, reason);
    });
}

// Reads the file before asking about changes, so a file that cannot be read never raises the
// question. Nothing in the editor changes until openColors; each earlier return leaves the palette
// as it was.
bool FileCommands::openFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                            const DroppedFile *dropped)
{
    // The program's own interrupted save is undone before the file is read; a dropped file read
    // before that is read again.
    const bool restored = restoreOwnInterruptedSave(fileName);
    // Told whatever happens next: the file on disk has changed even if the palette stays.
    const auto tellRestored = qScopeGuard([&] {
        if (restored)
            showNotice(&m_window, QStringLiteral("InterruptedSaveRestored"),
                       QCoreApplication::translate("TAnalyzer", "Open"),
                       QCoreApplication::translate(
                           "TAnalyzer", "A save of \"%1\" was interrupted, so its content from "
                                        "before that save was put back.")
                           .arg(QDir::toNativeSeparators(fileName)));
    });
    // Colours a drop has already read are used as they are, unless the restore has just changed
    // the file under them; a drop without colours is read here like any other file.
    const auto colors =
        dropped && dropped->colors && !restored ? dropped->colors : readFile(fileName, whyNot);
    if (!colors)
        return false;
    // Keeping the changes returns false and writes nothing to whyNot, so openChosenFile stays
    // silent.
    if (unsaved == Unsaved::Ask &&
        !mayLoseChanges(QCoreApplication::translate(
                            "TAnalyzer", "Save the changes to the palette before opening \"%1\"?")
                            .arg(QDir::toNativeSeparators(fileName))))
        return false;
    // The earlier hold is remembered and put back by the guard, so an open that happens while the
    // settings are already held does not release them.
    Preferences &preferences = *m_parts.preferences;
    // The checked visions are read once the folder shows that the settings answer.
    const bool held = preferences.holdsSettings();
    preferences.holdSettings(true);
    const auto release = qScopeGuard([&preferences, held] { preferences.holdSettings(held); });
    const QString undoText =
        QCoreApplication::translate("TAnalyzer", "Open %1").arg(QFileInfo(fileName).fileName());
    // The callback stores the folder first, because its success decides the rest: the hold is
    // lifted only if the settings took the folder, and findsGradientsAfterOpen is told the same
    // result. The signal is sent only while the checked visions have not been read yet.
    m_editor.openColors(*colors, undoText, [&] {
        const bool remembered = rememberFolderOf(fileName);
        preferences.holdSettings(!remembered);
        if (remembered && !preferences.hasReadSuggestFor())
            emit checkedVisionsReadable();
        return preferences.findsGradientsAfterOpen(remembered);
    });
    // Taken after openColors has returned, so the snapshot is what the editor holds by then, not
    // the raw colours of the file.
    markUnchanged();
    // Looked for only when nothing was restored, so the user gets at most one of the two notices
    // about an interrupted save.
    if (const std::optional<QString> copy = restored ? std::nullopt : interruptedSaveCopyOf(fileName))
        showNotice(&m_window, QStringLiteral("InterruptedSaveCopy"),
                   QCoreApplication::translate("TAnalyzer", "Open"),
                   QCoreApplication::translate(
                       "TAnalyzer", "A copy of \"%1\" from an interrupted save is at \"%2\". "
                                    "Compare the two and delete the one you do not want.")
                       .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(*copy)));
    return true;
}

// Blocks its caller until the read ends, while events may still run. m_reading points at the local
// progress object; the guard is declared after that object and so clears the pointer before the
// object is destroyed.
std::optional<PaletteColors> FileCommands::readFile(const QString &fileName, QString *whyNot)
{
    LargeReadProgress progress(&m_window, fileName);
    // Nothing but this read may reach the palette while the events run: the commands wait, and
    // Undo and Redo, which the undo stack runs itself, are off.
    m_reading = &progress;
    m_parts.drop->setAccepting(false);
    m_parts.undo->setEnabled(false);
    m_parts.redo->setEnabled(false);
    const auto done = qScopeGuard([this] {
        m_reading = nullptr;
        m_parts.drop->setAccepting(true);
        // Undo and Redo go back to what the stack allows, not simply to enabled: with nothing to
        // undo, Undo stays off.
        m_parts.undo->setEnabled(m_editor.undoStack()->canUndo());
        m_parts.redo->setEnabled(m_editor.undoStack()->canRedo());
        if (m_closeAfterRead) {
            m_closeAfterRead = false;
            // Queued, so the window closes from the event loop after this read and its callers
            // have returned, not in the middle of them.
            QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
        }
    });
    return readPaletteFileAt(fileName, whyNot, [&progress](qint64 read, qint64 total) {
        return progress.keepGoing(read, total);
    });
}

// The lookup runs under the settings report; if it does not complete, the folder stays empty.
QString FileCommands::initialFolder()
{
    QString folder;
    m_parts.settingsReport->run([&] { folder = m_folder.ResolveInitialFolder(); });
    return folder;
}

// Passes on the report's verdict, which openFile needs to decide whether the settings can be
// released.
bool FileCommands::rememberFolderOf(const QString &fileName)
{
    return m_parts.settingsReport->run([&] { m_folder.StoreFolderOf(fileName); });
}

void FileCommands::importPalette()
{
    whenFree([this] {
        const QString fileName = m_transfer->chooseImportFile();
        if (!fileName.isEmpty())
            importChosenFile(fileName);
    });
}

// An empty reason after a failed import means that the user cancelled the mapping or kept the
// changes, which needs no message.
void FileCommands::importChosenFile(const QString &fileName, const DroppedFile *dropped)
{
    whenFree([&] {
        QString reason;
        if (!importFile(fileName, Unsaved::Ask, &reason, dropped) && !reason.isEmpty())
            showNotice(&m_window, QStringLiteral("ImportRefused"),
                       QCoreApplication::translate("TAnalyzer", "Import"), reason);
    });
}

// For a dropped file the palette or the refusal is already known, so the file is not read again
// and the refusal is copied to whyNot. The folder is remembered last, so a cancelled import does
// not move it.
bool FileCommands::importFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                              const DroppedFile *dropped)
{
    const std::optional<ImportedPalette> imported =
        dropped ? dropped->palette : importPaletteFile(fileName, whyNot);
    if (!imported) {
        if (dropped && whyNot)
            *whyNot = dropped->refusal;
        return false;
    }
    // An empty question tells loadImported not to ask, which is how Unsaved::Replace takes effect.
    const QString question =
        unsaved == Unsaved::Ask
            ? QCoreApplication::translate(
                  "TAnalyzer", "Save the changes to the palette before importing \"%1\"?")
                  .arg(QDir::toNativeSeparators(fileName))
            : QString();
    const QString undoText =
        QCoreApplication::translate("TAnalyzer", "Import %1").arg(QFileInfo(fileName).fileName());
    if (!loadImported(*imported, fileName, question, undoText, whyNot))
        return false;
    m_transfer->rememberFolderOf(fileName);
    return true;
}

bool FileCommands::loadImported(const ImportedPalette &imported, const QString &source,
                                const QString &question, const QString &undoText, QString *refusal)
{
    // Declared outside the block so that the flag and the drop target are restored before the
    // question below. mayLoseChanges sets and clears the same two itself, and inside the block it
    // would release them too early.
    std::optional<PaletteSlots> colorSlots;
    {
        // No other file may be opened while the colours are being placed.
        const QScopedValueRollback asking(m_asking, true);
        m_parts.drop->setAccepting(false);
        const auto done = qScopeGuard([this] { m_parts.drop->setAccepting(true); });
        colorSlots = chooseImportedSlots(&m_window, imported, source, slotsOf(m_editor.palette()),
                                         m_parts.preferences->fill(), refusal);
    }
    // The mapping comes first, so a cancelled mapping asks nothing. An empty question skips the
    // check altogether.
    if (!colorSlots || (!question.isEmpty() && !mayLoseChanges(question)))
        return false;
    m_editor.loadSlots(*colorSlots, undoText);
    return true;
}

// The snapshot is not renewed: after an export the palette is still as modified as before, since
// only Open and Save count as its file.
void FileCommands::exportPalette()
{
    whenFree([this] {
        const std::optional<ExportTarget> target = m_transfer->chooseExportFile();
        if (!target)
            return;
        // A failure is reported as Save reports one, and changes nothing.
        exportPaletteFile(target->fileName, m_editor.palette(), target->format);
        m_transfer->rememberFolderOf(target->fileName);
    });
}

// Tries the text as a palette file first and then as another format. Neither way asks about
// unsaved changes: loadColors is called directly, and loadImported gets an empty question. Each
// load carries the command's name as its undo text.
void FileCommands::pastePalette()
{
    const QString command = QCoreApplication::translate("TAnalyzer", "Paste palette");
    bool tooLong = false;
    const QString text = pastedPaletteText(QGuiApplication::clipboard()->mimeData(), &tooLong);
    if (tooLong) {
        showNotice(&m_window, QStringLiteral("PasteTooLarge"), command,
                   QCoreApplication::translate(
                       "TAnalyzer", "The clipboard text is too long for a palette (over 1 MiB)."));
        return;
    }
    QString refusal;
    if (const auto colors = paletteFromText(text, &refusal)) {
        m_editor.loadColors(*colors, command);
        return;
    }
    // Another program's palette or a list of colours; text meant as a palette file keeps the
    // refusal that says which of its lines is wrong.
    if (!text.trimmed().isEmpty() && !startsAsPaletteFile(text)) {
        // Cleared so that a refusal found below belongs to the second attempt, and an empty one
        // can only mean a cancel.
        refusal.clear();
        const std::optional<ImportedPalette> imported = importPaletteText(text, &refusal);
        if (imported && loadImported(*imported, QString(), QString(), command, &refusal))
            return;
        // The mapping was cancelled.
        if (refusal.isEmpty())
            return;
    }
    // Shows the second attempt's reason if there was one, otherwise the palette file reader's, as
    // for blank text.
    showNotice(&m_window, QStringLiteral("PastePaletteRefused"), command, refusal);
}

void FileCommands::chooseStartingPalette()
{
    whenFree([this] {
        StartingPaletteDialog dialog(&m_window);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const StartingPalette *chosen = dialog.chosenPalette();
        if (!chosen)
            return;
        const QString name = startingPaletteName(*chosen);
        if (!mayLoseChanges(
                QCoreApplication::translate(
                    "TAnalyzer", "Save the changes to the palette before starting from \"%1\"?")
                    .arg(name)))
            return;
        // The snapshot stays where it was, so a starting palette whose colours differ from the
        // last opened or saved ones shows as modified.
        m_editor.loadSlots(chosen->colorSlots,
                           QCoreApplication::translate("TAnalyzer", "Start from %1").arg(name));
    });
}

// The file is read once to sort it, and the result is handed on by pointer. That is valid because
// both callees finish before this function returns. Everything but Action::Open goes to the
// import, which also reports refusals.
void FileCommands::dropFile(const QString &fileName)
{
    if (const DroppedFile dropped = readDroppedFile(fileName);
        dropped.action != DroppedFile::Action::Open)
        importChosenFile(fileName, &dropped);
    else
        openChosenFile(fileName, &dropped);
}

bool FileCommands::loadAtStart(const QString &givenName, StartFile how)
{
    // Made absolute and tidied before use: with /work/sub as the working directory, "../a.txt"
    // becomes /work/a.txt, and messages and the remembered folder use that form.
    const QString fileName = QDir::cleanPath(QFileInfo(givenName).absoluteFilePath());
    QString reason;
    bool loaded = false;
    // Nothing is unsaved yet at start.
    runCommand(&m_window, [&] {
        // runCommand shows an exception itself; loaded is then still false, as it is when whenFree
        // turns the command away.
        whenFree([&] {
            loaded = how == StartFile::Open ? openFile(fileName, Unsaved::Replace, &reason)
                                            : importFile(fileName, Unsaved::Replace, &reason);
        });
    });
    // Without a reason the file was either loaded or its loading cancelled, and loaded tells
    // which.
    if (reason.isEmpty())
        return loaded;
    if (how == StartFile::Open)
        reportCannotOpen(&m_window, fileName, reason);
    else
        reportCannotImport(&m_window, reason);
    return loaded;
}

// The flag and the drop target are released by the guard when the function returns, so they also
// cover the Save that the answer may start. Callers must not rely on m_asking having been set
// before: it is cleared, not restored.
bool FileCommands::mayLoseChanges(const QString &question)
{
    if (!m_window.isWindowModified())
        return true;
    // No other file may be opened while the question or its Save is open.
    m_asking = true;
    m_parts.drop->setAccepting(false);
    const auto done = qScopeGuard([this] {
        m_asking = false;
        m_parts.drop->setAccepting(true);
    });
    QMessageBox box(QMessageBox::Warning, applicationTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_window);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    // The question may quote a file name, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QCoreApplication::translate(
        "TAnalyzer", "The palette differs from the file last opened or saved."));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box count as Cancel, so they end in the default case and keep the
    // changes.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A cancelled or failed save keeps the changes, and nothing replaces them.
        m_parts.saveButton->click();
        // The modified mark tells whether the save went through, because save() clears it only
        // after the write.
        return !m_window.isWindowModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// During a read the answer is no, and m_closeAfterRead leaves the closing to the guard in
// readFile.
bool FileCommands::mayClose()
{
    if (m_reading) {
        // Stops the read, and closes as usual once it has ended.
        m_reading->stop();
        m_closeAfterRead = true;
        return false;
    }
    return mayLoseChanges(QCoreApplication::translate(
        "TAnalyzer", "Save the changes to the palette before closing?"));
}
