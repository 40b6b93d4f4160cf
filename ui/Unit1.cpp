#include "Unit1.h"

#include "ApplicationTitle.h"
#include "ColorText.h"
#include "ContextMenuKey.h"
#include "DisplayColor.h"
#include "ErrorReport.h"
#include "FileDropTarget.h"
#include "InterruptedSaveCopy.h"
#include "LargeReadProgress.h"
#include "LatchGroup.h"
#include "PaletteClipboard.h"
#include "PaletteFileDialog.h"
#include "PaletteFileIo.h"
#include "PaletteTransfer.h"
#include "PreviewDock.h"
#include "PreviewWindow.h"
#include "QSettingsStore.h"
#include "SettingsFailure.h"
#include "SettingsReport.h"
#include "SlotButtonView.h"
#include "SlotKeyboard.h"
#include "SlotMenu.h"
#include "SlotName.h"
#include "StartingPaletteDialog.h"
#include "SuggestColor.h"
#include "TransferDialogs.h"
#include "ValueEntry.h"
#include "WindowFonts.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

using namespace prismoda;

namespace {

bool contains(const std::vector<Vision> &visions, Vision vision)
{
    return std::find(visions.begin(), visions.end(), vision) != visions.end();
}

PaletteSlots slotsOf(const Palette &palette)
{
    PaletteSlots colorSlots;
    for (int slot = 1; slot <= SlotCount; ++slot)
        colorSlots[std::size_t(slot - 1)] = {palette.SlotColor(slot), palette.MarkerOf(slot)};
    return colorSlots;
}

} // namespace

TAnalyzer::TAnalyzer(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAnalyzer>()), m_settings(std::make_unique<QSettingsStore>()),
      m_folder(*m_settings), m_settingsReport(std::make_unique<SettingsReport>(this)),
      m_transfer(std::make_unique<TransferDialogs>(this, [this] { return initialFolder(); })),
      m_previewAttached(!platformPlacesWindows())
{
    ui->setupUi(this);
    setFont(windowFont());
    setFixedSize(265, 306);
    m_fileButtons = new LatchGroup(this);
    m_fileButtons->addButton(ui->OpenButton);
    m_fileButtons->addButton(ui->SaveButton);

    FormCreate();
    connectControls();

    m_undoStack = new QUndoStack(this);
    m_actions = addCommandActions(this, m_undoStack);
    connectCommands();
    addButtonCommands();
    addContextMenuKey(this);

    connect(this, &TAnalyzer::paletteChanged, this, [this] { updateModified(); });
    markUnchanged();
    // Once the start, with its file, is done: a settings file that failed there is not read
    // again, and the first paint does not wait for it.
    QTimer::singleShot(0, this, [this] {
        if (m_markChoice || m_settingsReport->hasReported())
            return;
        markChoice();
        showSlots();
    });
}

TAnalyzer::~TAnalyzer() = default;

void TAnalyzer::connectControls()
{
    for (QScrollBar *bar : {ui->Red, ui->Green, ui->Blue})
        connect(bar, &QScrollBar::valueChanged, this, [this] { ColorChange(); });
    for (ValueEntry *entry : {new ValueEntry(ui->RedValue, ui->Bevel6, ui->Red),
                              new ValueEntry(ui->GreenValue, ui->Bevel7, ui->Green),
                              new ValueEntry(ui->BlueValue, ui->Bevel8, ui->Blue)})
        entry->setColorBars(ui->Red, ui->Green, ui->Blue);

    runOn(ui->PutButton, &FlatButton::clicked, [this] { PutButtonClick(); });
    runOn(ui->GetButton, &FlatButton::clicked, [this] { GetButtonClick(); });
    runOn(ui->ClearButton, &FlatButton::clicked, [this] { ClearButtonClick(); });
    runOn(ui->ByeButton, &FlatButton::clicked, [this] { ByeButtonClick(); });
    runOn(ui->OpenButton, &FlatButton::clicked, [this] { OpenButtonClick(); });
    runOn(ui->SaveButton, &FlatButton::clicked, [this] { SaveButtonClick(); });
    for (int slot = 1; slot <= SlotCount; ++slot)
        runOn(slotButton(slot), &FlatButton::clicked, [this, slot] { Select(slot); });

    auto *slotKeys = new SlotKeyboard({m_slotButtons.begin(), m_slotButtons.end()}, this);
    slotKeys->setStop(slotButton(m_palette.CurrentSlot()));
    new SlotToolTips(
        {m_slotButtons.begin(), m_slotButtons.end()},
        [this](int slot) { return slotToolTip(slot); }, this);
    auto *slotMenu = new SlotMenuRequests({m_slotButtons.begin(), m_slotButtons.end()}, this);
    connect(slotMenu, &SlotMenuRequests::menuRequested, this, [this](int slot, QPoint at) {
        if (!m_reading)
            runCommand(this, [this, slot, at] { openSlotMenu(slot, at); });
    });
    connect(slotMenu, &SlotMenuRequests::editRequested, this, [this](int slot) {
        if (!m_reading)
            runCommand(this, [this, slot] { editSlotColor(slot); });
    });

    m_drop = new FileDropTarget(this);
    // Opened once the drop has ended: the drag's source waits for its answer, and a large file
    // is read with the events running.
    connect(
        m_drop, &FileDropTarget::fileDropped, this,
        [this](const QString &fileName) {
            runCommand(this, [this, fileName] {
                if (const DroppedFile dropped = readDroppedFile(fileName);
                    dropped.action != DroppedFile::Action::Open)
                    importChosenFile(fileName, &dropped);
                else
                    openChosenFile(fileName, &dropped);
            });
        },
        Qt::QueuedConnection);
}

void TAnalyzer::connectCommands()
{
    runOn(m_actions.copyColor, &QAction::triggered, [this] { copyColor(); });
    runOn(m_actions.pasteColor, &QAction::triggered, [this] { pasteColor(); });
    runOn(m_actions.copyPalette, &QAction::triggered, [this] { copyPalette(); });
    runOn(m_actions.pastePalette, &QAction::triggered, [this] { pastePalette(); });
    runOn(m_actions.chooseColor, &QAction::triggered, [this] { chooseColor(); });
    runOn(m_actions.preview, &QAction::triggered, [this] { showPreview(); });
    runOn(m_actions.findGradients, &QAction::triggered, [this] { findGradients(); });
    runOn(m_actions.startingPalettes, &QAction::triggered, [this] { chooseStartingPalette(); });
    runOn(m_actions.importPalette, &QAction::triggered, [this] { importPalette(); });
    runOn(m_actions.exportPalette, &QAction::triggered, [this] { exportPalette(); });
    connect(m_actions.findGradientsAfterOpen, &QAction::triggered, this,
            [this](bool on) { runCommand(this, [this, on] { setFindGradientsAfterOpen(on); }); });
    for (QAction *action : m_actions.suggestFor) {
        const auto vision = Vision(action->data().toInt());
        connect(action, &QAction::triggered, this, [this, vision](bool on) {
            runCommand(this, [this, vision, on] { setSuggestFor(vision, on); });
        });
    }
    connect(m_actions.suggestForEvery, &QAction::triggered, this, [this](bool on) {
        runCommand(this, [this, on] {
            std::vector<Vision> every;
            if (on)
                std::copy_if(AllVisions.begin(), AllVisions.end(), std::back_inserter(every),
                             [](Vision vision) { return vision != Vision::Normal; });
            setSuggestFor(every);
        });
    });
    connect(m_actions.perceptualFill, &QAction::triggered, this, [this](bool on) {
        if (m_reading)
            m_actions.perceptualFill->setChecked(!on);
        else
            runCommand(this, [this, on] { setPerceptualFill(on); });
    });
    // The same as a click on the button, latching included.
    connect(m_actions.open, &QAction::triggered, this, [this] {
        if (!m_reading)
            ui->OpenButton->click();
    });
    connect(m_actions.save, &QAction::triggered, this, [this] {
        if (!m_reading)
            ui->SaveButton->click();
    });

    // Not asked at start: on X11 any question to the clipboard loads every image format plugin.
    // Until the clipboard changes or the menu opens, the paste commands stay enabled and refuse
    // an unusable clipboard themselves.
    QClipboard *clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this,
            [this, clipboard] { updatePasteActions(m_actions, clipboard->mimeData()); });
}

void TAnalyzer::addButtonCommands()
{
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    const auto ctrlShift = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
    // The same as a click on the button; its shortcuts work in the preview too.
    const auto add = [this](FlatButton *button, const char *name,
                            const QList<QKeySequence> &shortcuts) {
        auto *action = new QAction(button->text(), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(shortcuts);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, button] {
            if (!m_reading)
                button->click();
        });
        return shortcutText(action);
    };
    const auto describe = [](FlatButton *button, const QString &text) {
        button->setToolTip(text);
        button->setAccessibleDescription(text);
    };

    describe(
        ui->PutButton,
        tr("Stores the mixer's colour in the current key slot and fills the gradients (%1).")
            .arg(add(ui->PutButton, "PutAction", {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)})));
    describe(ui->GetButton, tr("Loads the current slot's colour into the mixer (%1).")
                                .arg(add(ui->GetButton, "GetAction",
                                         {ctrlShift(Qt::Key_Return), ctrlShift(Qt::Key_Enter)})));
    describe(ui->OpenButton, tr("Opens a palette file; every slot becomes a key slot (%1).")
                                 .arg(shortcutText(m_actions.open)));
    describe(ui->SaveButton, tr("Saves the palette, gradients included, to a file (%1).")
                                 .arg(shortcutText(m_actions.save)));
    describe(ui->ClearButton,
             tr("Makes every colour white and every slot but the fixed ones derived (%1).")
                 .arg(add(ui->ClearButton, "ClearAction", {ctrlShift(Qt::Key_Delete)})));
    describe(ui->ByeButton, tr("Quits, asking first whether to save changes (%1).")
                                .arg(add(ui->ByeButton, "ByeAction", {ctrl(Qt::Key_Q)})));
}

FlatButton *TAnalyzer::slotButton(int slot) const
{
    checkSlot(slot);
    return m_slotButtons[std::size_t(slot - 1)];
}

QColor TAnalyzer::mixerColor() const
{
    return QColor(ui->Red->value(), ui->Green->value(), ui->Blue->value());
}

void TAnalyzer::FormCreate()
{
    const QFont symbols = symbolFont();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto *button = findChild<FlatButton *>(QStringLiteral("Color%1").arg(slot));
        Q_ASSERT(button);
        m_slotButtons[std::size_t(slot - 1)] = button;
        button->setFont(symbols);
    }

    m_palette.Reset();
    // White on white is hard to see for every vision: the settings are not needed yet.
    for (int slot = 1; slot <= SlotCount; ++slot)
        showSlot(*slotButton(slot), m_palette, slot);
    slotButton(m_palette.CurrentSlot())->setChecked(true);
}

void TAnalyzer::showSlots()
{
    const std::vector<Vision> visions = legibilityVisions();
    for (int slot = 1; slot <= SlotCount; ++slot)
        showSlotButton(slot, visions);
}

void TAnalyzer::showSlotButton(int slot, const std::vector<Vision> &visions)
{
    FlatButton &button = *slotButton(slot);
    showSlot(button, m_palette, slot, visions);
    if (!acceptedAsHardToSee(slot, visions))
        return;
    const QString description = button.accessibleName();
    const QString accepted = acceptedText(description);
    button.setToolTip(accepted);
    button.setAccessibleName(accepted);
    QString more = button.accessibleDescription();
    if (more.startsWith(description))
        button.setAccessibleDescription(more.replace(0, description.size(), accepted));
}

bool TAnalyzer::acceptedAsHardToSee(int slot, const std::vector<Vision> &visions) const
{
    // Not read for this: the choice is read once the start is done.
    return slot != 1 && m_markChoice && m_markChoice->isAccepted(slot) &&
           !isLegibleOn(m_palette.SlotColor(slot), m_palette.SlotColor(1), visions);
}

QString TAnalyzer::acceptedText(const QString &description)
{
    return tr("%1, accepted", "a slot hard to see, accepted as it is without a mark in the preview")
        .arg(description);
}

QString TAnalyzer::slotToolTip(int slot)
{
    const std::vector<Vision> visions = legibilityVisions();
    const QString description = slotDescription(m_palette, slot, visions);
    return acceptedAsHardToSee(slot, visions) ? acceptedText(description) : description;
}

const MarkChoice &TAnalyzer::markChoice()
{
    if (!m_markChoice) {
        m_markChoice.emplace();
        runSettingsQuietly([this] { m_markChoice = readMarkChoice(*m_settings); });
    }
    return *m_markChoice;
}

void TAnalyzer::setColorAccepted(int slot, bool accepted)
{
    MarkChoice choice = markChoice();
    choice.setAcceptedAlone(slot, accepted);
    m_markChoice = choice;
    m_settingsReport->run(
        [this, &choice] { m_settings->writeAcceptedMarks(choice.acceptedSlots()); });
    showSlots();
    if (m_preview)
        m_preview->setMarkChoice(choice);
}

std::vector<Vision> TAnalyzer::legibilityVisions()
{
    std::vector<Vision> visions = suggestFor();
    if (m_preview && m_preview->vision() != Vision::Normal &&
        !contains(visions, m_preview->vision()))
        visions.push_back(m_preview->vision());
    return visions;
}

std::vector<Vision> TAnalyzer::suggestFor()
{
    if (!m_suggestFor && m_holdSettings)
        return {};
    if (!m_suggestFor) {
        QStringList names;
        runSettingsQuietly([this, &names] { names = m_settings->readSuggestFor(); });
        std::vector<Vision> visions;
        for (const Vision vision : AllVisions) {
            if (vision != Vision::Normal && names.contains(QString::fromLatin1(visionName(vision))))
                visions.push_back(vision);
        }
        m_suggestFor = std::move(visions);
    }
    return *m_suggestFor;
}

void TAnalyzer::setSuggestFor(Vision vision, bool on)
{
    std::vector<Vision> checked = suggestFor();
    std::erase(checked, vision);
    if (on)
        checked.push_back(vision);
    setSuggestFor(checked);
}

void TAnalyzer::showSuggestFor()
{
    const std::vector<Vision> checked = suggestFor();
    for (QAction *action : m_actions.suggestFor)
        action->setChecked(contains(checked, Vision(action->data().toInt())));
    m_actions.suggestForEvery->setChecked(
        std::all_of(m_actions.suggestFor.cbegin(), m_actions.suggestFor.cend(),
                    [](const QAction *action) { return action->isChecked(); }));
}

void TAnalyzer::setSuggestFor(const std::vector<Vision> &checked)
{
    // Kept and written in the order of the menu.
    std::vector<Vision> visions;
    QStringList names;
    for (const Vision each : AllVisions) {
        if (contains(checked, each)) {
            visions.push_back(each);
            names << QString::fromLatin1(visionName(each));
        }
    }
    m_suggestFor = std::move(visions);
    showSuggestFor();
    m_settingsReport->run([this, &names] { m_settings->writeSuggestFor(names); });
    showSlots();
}

void TAnalyzer::Select(int slot)
{
    const PaletteState before = currentState();
    for (FlatButton *button : m_slotButtons)
        button->setChecked(false);
    slotButton(slot)->setChecked(true);

    const bool canPut = m_palette.SelectSlot(slot);
    showSlotButton(slot, legibilityVisions());
    ui->PutButton->setEnabled(canPut);
    record(tr("Select %1").arg(slotName(slot)), before);
}

void TAnalyzer::ColorChange()
{
    ui->Color->setFillColor(mixerColor());
    ui->RedValue->setText(QString::number(ui->Red->value()));
    ui->GreenValue->setText(QString::number(ui->Green->value()));
    ui->BlueValue->setText(QString::number(ui->Blue->value()));
}

void TAnalyzer::PutButtonClick()
{
    const PaletteState before = currentState();
    m_palette.PutColor(paletteColor(mixerColor()), chosenFill());
    showSlots();
    record(tr("Put"), before);
}

void TAnalyzer::GetButtonClick()
{
    const Rgb color = m_palette.CurrentColor();
    setMixer(displayColor(color));
    ui->Color->setFillColor(displayColor(color));
}

void TAnalyzer::ClearButtonClick()
{
    const PaletteState before = currentState();
    m_palette.Clear();
    showSlots();
    record(tr("Clear"), before);
}

void TAnalyzer::ByeButtonClick()
{
    close();
}

void TAnalyzer::OpenButtonClick()
{
    const CheckedWhileRunning checked(ui->OpenButton);
    if (!m_openDialog)
        m_openDialog = makePaletteFileDialog(this, QFileDialog::AcceptOpen);
    const QString fileName = choosePaletteFile(*m_openDialog, initialFolder());
    if (!fileName.isEmpty())
        openChosenFile(fileName);
}

void TAnalyzer::openChosenFile(const QString &fileName, const DroppedFile *dropped)
{
    QString reason;
    // A read the user cancelled leaves no reason, and needs no message.
    if (!openFile(fileName, Unsaved::Ask, &reason, dropped) && !reason.isEmpty())
        reportCannotOpen(this, fileName, reason);
}

void TAnalyzer::SaveButtonClick()
{
    const CheckedWhileRunning checked(ui->SaveButton);
    if (!m_saveDialog)
        m_saveDialog = makePaletteFileDialog(this, QFileDialog::AcceptSave);
    const QString fileName = choosePaletteFile(*m_saveDialog, initialFolder());
    if (fileName.isEmpty())
        return;
    savePaletteFileAt(fileName, m_palette);
    markUnchanged();
    rememberFolderOf(fileName);
}

QString TAnalyzer::initialFolder()
{
    QString folder;
    m_settingsReport->run([&] { folder = m_folder.ResolveInitialFolder(); });
    return folder;
}

bool TAnalyzer::openFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                         const DroppedFile *dropped)
{
    if (m_reading || m_asking)
        return false;
    const auto colors = dropped && dropped->colors ? dropped->colors : readFile(fileName, whyNot);
    if (!colors)
        return false;
    if (unsaved == Unsaved::Ask && isWindowModified() && !mayReplaceChanges(fileName))
        return false;
    const PaletteState before = currentState();
    // The checked visions are read once the folder shows that the settings answer.
    const QScopedValueRollback holdSettings(m_holdSettings, true);
    loadPalette(*colors);
    const bool remembered = rememberFolderOf(fileName);
    m_holdSettings = !remembered;
    if (remembered && !m_suggestFor)
        showSlots();
    if (findsGradientsAfterOpen(remembered)) {
        m_palette.FindGradients(chosenFill());
        showSlots();
        ui->PutButton->setEnabled(m_palette.CanPut());
    }
    record(tr("Open %1").arg(QFileInfo(fileName).fileName()), before);
    markUnchanged();
    if (const std::optional<QString> copy = interruptedSaveCopyOf(fileName))
        showNotice(this, QStringLiteral("InterruptedSaveCopy"), tr("Open"),
                   tr("A copy of \"%1\" from an interrupted save is at \"%2\". Compare the two "
                      "and delete the one you do not want.")
                       .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(*copy)));
    return true;
}

bool TAnalyzer::rememberFolderOf(const QString &fileName)
{
    return m_settingsReport->run([&] { m_folder.StoreFolderOf(fileName); });
}

bool TAnalyzer::findsGradientsAfterOpen(bool settingsAnswered)
{
    if (!m_findGradientsAfterOpen && settingsAnswered) {
        runSettingsQuietly(
            [this] { m_findGradientsAfterOpen = m_settings->readFindGradientsAfterOpen(); });
    }
    return m_findGradientsAfterOpen.value_or(false);
}

void TAnalyzer::setFindGradientsAfterOpen(bool on)
{
    m_findGradientsAfterOpen = on;
    m_actions.findGradientsAfterOpen->setChecked(on);
    m_settingsReport->run([this, on] { m_settings->writeFindGradientsAfterOpen(on); });
}

FillKind TAnalyzer::chosenFill()
{
    if (!m_perceptualFill)
        runSettingsQuietly([this] { m_perceptualFill = m_settings->readPerceptualFill(); });
    return m_perceptualFill.value_or(false) ? FillKind::OkLab : FillKind::Bytes;
}

void TAnalyzer::setPerceptualFill(bool on)
{
    const PaletteState before = currentState();
    m_perceptualFill = on;
    m_actions.perceptualFill->setChecked(on);
    m_settingsReport->run([this, on] { m_settings->writePerceptualFill(on); });
    m_palette.Refill(chosenFill());
    showSlots();
    record(tr("Change the gradient fill"), before);
}

std::optional<PaletteColors> TAnalyzer::readFile(const QString &fileName, QString *whyNot)
{
    LargeReadProgress progress(this, fileName);
    // Nothing but this read may reach the palette while the events run: the commands wait, and
    // Undo and Redo, which the undo stack runs itself, are off.
    m_reading = &progress;
    m_drop->setAccepting(false);
    m_actions.undo->setEnabled(false);
    m_actions.redo->setEnabled(false);
    const auto done = qScopeGuard([this] {
        m_reading = nullptr;
        m_drop->setAccepting(true);
        m_actions.undo->setEnabled(m_undoStack->canUndo());
        m_actions.redo->setEnabled(m_undoStack->canRedo());
        if (m_closeAfterRead) {
            m_closeAfterRead = false;
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    });
    return readPaletteFileAt(fileName, whyNot, [&progress](qint64 read, qint64 total) {
        return progress.keepGoing(read, total);
    });
}

void TAnalyzer::loadPalette(const PaletteColors &colors)
{
    m_palette.LoadAll(colors);
    showSlots();
}

bool TAnalyzer::openFileAtStart(const QString &givenName)
{
    const QString fileName = QDir::cleanPath(QFileInfo(givenName).absoluteFilePath());
    QString reason;
    bool loaded = false;
    // Nothing is unsaved yet at start.
    runCommand(this, [&] { loaded = openFile(fileName, Unsaved::Replace, &reason); });
    if (!reason.isEmpty())
        reportCannotOpen(this, fileName, reason);
    return loaded;
}

bool TAnalyzer::importFileAtStart(const QString &givenName)
{
    const QString fileName = QDir::cleanPath(QFileInfo(givenName).absoluteFilePath());
    QString reason;
    bool loaded = false;
    // Nothing is unsaved yet at start.
    runCommand(this, [&] { loaded = importFile(fileName, Unsaved::Replace, &reason); });
    if (!reason.isEmpty())
        reportCannotImport(this, reason);
    return loaded;
}

void TAnalyzer::importPalette()
{
    if (m_reading || m_asking)
        return;
    const QString fileName = m_transfer->chooseImportFile();
    if (!fileName.isEmpty())
        importChosenFile(fileName);
}

void TAnalyzer::importChosenFile(const QString &fileName, const DroppedFile *dropped)
{
    QString reason;
    if (!importFile(fileName, Unsaved::Ask, &reason, dropped) && !reason.isEmpty())
        showNotice(this, QStringLiteral("ImportRefused"), tr("Import"), reason);
}

bool TAnalyzer::importFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                           const DroppedFile *dropped)
{
    if (m_reading || m_asking)
        return false;
    const std::optional<ImportedPalette> imported =
        dropped ? dropped->palette : importPaletteFile(fileName, whyNot);
    if (!imported) {
        if (dropped && whyNot)
            *whyNot = dropped->refusal;
        return false;
    }
    const QString question = unsaved == Unsaved::Ask
                                 ? tr("Save the changes to the palette before importing \"%1\"?")
                                       .arg(QDir::toNativeSeparators(fileName))
                                 : QString();
    if (!loadImported(*imported, fileName, question,
                      tr("Import %1").arg(QFileInfo(fileName).fileName()), whyNot))
        return false;
    m_transfer->rememberFolderOf(fileName);
    return true;
}

bool TAnalyzer::loadImported(const ImportedPalette &imported, const QString &source,
                             const QString &question, const QString &undoText, QString *refusal)
{
    std::optional<PaletteSlots> colorSlots;
    {
        // No other file may be opened while the colours are being placed.
        const QScopedValueRollback asking(m_asking, true);
        m_drop->setAccepting(false);
        const auto done = qScopeGuard([this] { m_drop->setAccepting(true); });
        colorSlots =
            chooseImportedSlots(this, imported, source, slotsOf(m_palette), chosenFill(), refusal);
    }
    if (!colorSlots || (!question.isEmpty() && isWindowModified() && !mayLoseChanges(question)))
        return false;
    const PaletteState before = currentState();
    m_palette.LoadSlots(*colorSlots);
    showSlots();
    ui->PutButton->setEnabled(m_palette.CanPut());
    record(undoText, before);
    return true;
}

void TAnalyzer::exportPalette()
{
    if (m_reading || m_asking)
        return;
    const std::optional<ExportTarget> target = m_transfer->chooseExportFile();
    if (!target)
        return;
    // A failure is reported as Save reports one, and changes nothing.
    exportPaletteFile(target->fileName, m_palette, target->format);
    m_transfer->rememberFolderOf(target->fileName);
}

void TAnalyzer::setMixer(const QColor &color)
{
    ui->Red->setValue(color.red());
    ui->Green->setValue(color.green());
    ui->Blue->setValue(color.blue());
}

PaletteState TAnalyzer::currentState() const
{
    return {m_palette, ui->PutButton->isEnabled()};
}

void TAnalyzer::applyState(const PaletteState &state)
{
    m_palette = state.palette;
    showSlots();
    for (int slot = 1; slot <= SlotCount; ++slot)
        slotButton(slot)->setChecked(slot == m_palette.CurrentSlot());
    ui->PutButton->setEnabled(state.putEnabled);
    emit paletteChanged();
}

void TAnalyzer::record(const QString &text, const PaletteState &before)
{
    PaletteState after = currentState();
    if (after == before)
        return;
    m_undoStack->push(new PaletteChange(text, before, std::move(after),
                                        [this](const PaletteState &state) { applyState(state); }));
    emit paletteChanged();
}

void TAnalyzer::copyColor()
{
    copySlotColor(m_palette.CurrentSlot());
}

void TAnalyzer::pasteColor()
{
    if (const std::optional<QColor> color = pastedColor())
        setMixer(*color);
}

std::optional<QColor> TAnalyzer::pastedColor()
{
    bool tooLong = false;
    QString refusal;
    const std::optional<QColor> color =
        colorFromMimeData(QGuiApplication::clipboard()->mimeData(), &tooLong, &refusal);
    if (tooLong) {
        showNotice(this, QStringLiteral("PasteTooLarge"), tr("Paste colour"),
                   tr("The clipboard text is too long for a colour (over 1 MiB)."));
        return std::nullopt;
    }
    if (!color)
        showNotice(this, QStringLiteral("PasteRefused"), tr("Paste colour"), refusal);
    return color;
}

void TAnalyzer::openSlotMenu(int slot, QPoint globalPosition)
{
    SlotMenuItems items;
    items.slotName = slotName(slot);
    if (isFixedKeySlot(slot))
        items.whyNotDerived = tr("%1 is a fixed key slot and stays one.").arg(items.slotName);
    else if (m_palette.MarkerOf(slot) != KeyMarker)
        items.whyNotDerived = tr("%1 is already derived.").arg(items.slotName);
    items.canPaste = offersColor(QGuiApplication::clipboard()->mimeData());
    if (slot == 1) {
        items.whyNotSuggested =
            tr("%1 is the background that the other colours are measured against.")
                .arg(items.slotName);
    } else if (isLegibleOn(m_palette.SlotColor(slot), m_palette.SlotColor(1),
                           legibilityVisions())) {
        items.whyNotSuggested =
            tr("%1 stands out from the background already.").arg(items.slotName);
    } else if (const std::optional<Rgb> suggested =
                   suggestedSlotColor(m_palette, slot, legibilityVisions())) {
        items.suggestedColor =
            tr("Puts %1 into %2.").arg(colorText(displayColor(*suggested)), items.slotName);
    } else {
        items.whyNotSuggested =
            tr("No colour stands out from this background for every vision checked.");
    }
    items.accepted = markChoice().isAcceptedAlone(slot);
    if (slot == 1) {
        items.whyNotAccepted =
            tr("%1 is the background that the other colours are measured against.")
                .arg(items.slotName);
    } else if (!items.accepted && isLegibleOn(m_palette.SlotColor(slot), m_palette.SlotColor(1),
                                              legibilityVisions())) {
        items.whyNotAccepted = tr("%1 stands out from the background already.").arg(items.slotName);
    }
    items.acceptColor = [this, slot](bool accepted) {
        if (!m_reading)
            runCommand(this, [this, slot, accepted] { setColorAccepted(slot, accepted); });
    };
    // Each runs as a command of its own once the menu has closed.
    const auto command = [this, slot](void (TAnalyzer::*run)(int)) {
        return [this, slot, run] {
            if (!m_reading)
                runCommand(this, [this, slot, run] { (this->*run)(slot); });
        };
    };
    items.editColor = command(&TAnalyzer::editSlotColor);
    items.makeDerived = command(&TAnalyzer::makeSlotDerived);
    items.copyColor = command(&TAnalyzer::copySlotColor);
    items.pasteColor = command(&TAnalyzer::pasteSlotColor);
    items.useSuggestedColor = command(&TAnalyzer::useSuggestedColor);
    execSlotMenu(items, this, globalPosition);
}

// The slot becomes current and a key slot, with its colour in the mixer, ready for Put.
void TAnalyzer::editSlotColor(int slot)
{
    const PaletteState before = currentState();
    m_palette.EditSlot(slot);
    showSlotButton(slot, legibilityVisions());
    showCurrentSlot();
    ui->PutButton->setEnabled(true);
    GetButtonClick();
    record(tr("Edit colour of %1").arg(slotName(slot)), before);
}

// As a click on a key slot does, without making it current: no colour is filled in again.
void TAnalyzer::makeSlotDerived(int slot)
{
    const PaletteState before = currentState();
    if (!m_palette.CanMakeDerived(slot))
        return;
    m_palette.MakeDerived(slot);
    showSlotButton(slot, legibilityVisions());
    if (slot == m_palette.CurrentSlot())
        ui->PutButton->setEnabled(false);
    record(tr("Make %1 derived").arg(slotName(slot)), before);
}

void TAnalyzer::copySlotColor(int slot)
{
    QGuiApplication::clipboard()->setMimeData(
        colorMimeData(displayColor(m_palette.SlotColor(slot))).release());
}

// Edit colour, the pasted colour in the mixer and Put, as one change.
void TAnalyzer::pasteSlotColor(int slot)
{
    const std::optional<QColor> color = pastedColor();
    if (!color)
        return;
    const PaletteState before = currentState();
    m_palette.EditSlot(slot);
    setMixer(*color);
    m_palette.PutColor(paletteColor(mixerColor()), chosenFill());
    showSlots();
    showCurrentSlot();
    ui->PutButton->setEnabled(true);
    record(tr("Paste colour into %1").arg(slotName(slot)), before);
}

void TAnalyzer::goToSlot(int slot)
{
    const PaletteState before = currentState();
    ui->PutButton->setEnabled(m_palette.MakeCurrent(slot));
    showCurrentSlot();
    slotButton(slot)->setFocus(Qt::OtherFocusReason);
    record(tr("Select %1").arg(slotName(slot)), before);
}

// Edit colour, the suggested colour in the mixer and Put, as one change.
void TAnalyzer::useSuggestedColor(int slot)
{
    const std::optional<Rgb> suggested = suggestedSlotColor(m_palette, slot, legibilityVisions());
    if (!suggested)
        return;
    const PaletteState before = currentState();
    m_palette.EditSlot(slot);
    setMixer(displayColor(*suggested));
    m_palette.PutColor(*suggested, chosenFill());
    showSlots();
    showCurrentSlot();
    ui->PutButton->setEnabled(true);
    record(tr("Use suggested colour for %1").arg(slotName(slot)), before);
}

void TAnalyzer::showCurrentSlot()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        slotButton(slot)->setChecked(slot == m_palette.CurrentSlot());
    if (auto *slotKeys = findChild<SlotKeyboard *>())
        slotKeys->setStop(slotButton(m_palette.CurrentSlot()));
}

void TAnalyzer::copyPalette()
{
    QGuiApplication::clipboard()->setMimeData(paletteMimeData(m_palette).release());
}

void TAnalyzer::pastePalette()
{
    const QString command = tr("Paste palette");
    bool tooLong = false;
    const QString text = pastedPaletteText(QGuiApplication::clipboard()->mimeData(), &tooLong);
    if (tooLong) {
        showNotice(this, QStringLiteral("PasteTooLarge"), command,
                   tr("The clipboard text is too long for a palette (over 1 MiB)."));
        return;
    }
    QString refusal;
    if (const auto colors = paletteFromText(text, &refusal)) {
        const PaletteState before = currentState();
        loadPalette(*colors);
        record(command, before);
        return;
    }
    // Another program's palette or a list of colours; text meant as a palette file keeps the
    // refusal that says which of its lines is wrong.
    if (!text.trimmed().isEmpty() && !startsAsPaletteFile(text)) {
        refusal.clear();
        const std::optional<ImportedPalette> imported = importPaletteText(text, &refusal);
        if (imported && loadImported(*imported, QString(), QString(), command, &refusal))
            return;
        // The mapping was cancelled.
        if (refusal.isEmpty())
            return;
    }
    showNotice(this, QStringLiteral("PastePaletteRefused"), command, refusal);
}

void TAnalyzer::chooseColor()
{
    QColorDialog dialog(mixerColor(), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(tr("Choose colour"));
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        setMixer(dialog.selectedColor());
}

void TAnalyzer::findGradients()
{
    const PaletteState before = currentState();
    m_palette.FindGradients(chosenFill());
    if (m_palette == before.palette)
        return;
    showSlots();
    ui->PutButton->setEnabled(m_palette.CanPut());
    record(tr("Find gradients"), before);
}

void TAnalyzer::chooseStartingPalette()
{
    if (m_asking)
        return;
    StartingPaletteDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const StartingPalette *palette = dialog.chosenPalette();
    if (!palette)
        return;
    const QString name = startingPaletteName(*palette);
    if (isWindowModified() &&
        !mayLoseChanges(
            tr("Save the changes to the palette before starting from \"%1\"?").arg(name)))
        return;
    const PaletteState before = currentState();
    m_palette.LoadSlots(palette->colorSlots);
    showSlots();
    ui->PutButton->setEnabled(m_palette.CanPut());
    record(tr("Start from %1").arg(name), before);
}

void TAnalyzer::showPreview()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(this, m_settings.get());
        // Closing the main window ends the program even while the preview is open.
        m_preview->setAttribute(Qt::WA_QuitOnClose, false);
        connect(this, &TAnalyzer::paletteChanged, m_preview,
                [this] { m_preview->setPaletteColors(m_palette.colors()); });
        // The slots are checked against the vision the preview shows.
        connect(m_preview, &PreviewWindow::visionChanged, this, [this] { showSlots(); });
        m_preview->setMarkChoice(markChoice());
        // A choice made in the preview, which has kept it in the settings.
        connect(m_preview, &PreviewWindow::markChoiceChanged, this,
                [this](const MarkChoice &choice) {
                    m_markChoice = choice;
                    showSlots();
                });
        connect(m_preview, &PreviewWindow::slotChosen, this, [this](int slot) {
            if (!m_reading)
                runCommand(this, [this, slot] { goToSlot(slot); });
        });
        // The commands' shortcuts work in the preview too.
        m_preview->addActions(actions());
        if (m_previewAttached)
            new PreviewDock(*this, *m_preview);
        else
            placeBeside(*m_preview, *this);
    }
    m_preview->setPaletteColors(m_palette.colors());
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    if (m_preview->isAttached())
        m_preview->setFocus(Qt::OtherFocusReason);
}

void TAnalyzer::markUnchanged()
{
    m_unchangedColors = m_palette.colors();
    updateModified();
}

void TAnalyzer::updateModified()
{
    setWindowModified(m_palette.colors() != m_unchangedColors);
}

bool TAnalyzer::mayLoseChanges(const QString &question)
{
    // No other file may be opened while the question or its Save is open.
    m_asking = true;
    m_drop->setAccepting(false);
    const auto done = qScopeGuard([this] {
        m_asking = false;
        m_drop->setAccepting(true);
    });
    QMessageBox box(QMessageBox::Warning, applicationTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    // The question may quote a file name, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("The palette differs from the file last opened or saved."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A cancelled or failed save keeps the changes, and nothing replaces them.
        ui->SaveButton->click();
        return !isWindowModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TAnalyzer::mayCloseWithChanges()
{
    return mayLoseChanges(tr("Save the changes to the palette before closing?"));
}

bool TAnalyzer::mayReplaceChanges(const QString &fileName)
{
    return mayLoseChanges(tr("Save the changes to the palette before opening \"%1\"?")
                              .arg(QDir::toNativeSeparators(fileName)));
}

void TAnalyzer::closeEvent(QCloseEvent *event)
{
    if (m_reading) {
        // Stops the read, and closes as usual once it has ended.
        m_reading->stop();
        m_closeAfterRead = true;
        event->ignore();
        return;
    }
    if (isWindowModified() && !mayCloseWithChanges())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TAnalyzer::contextMenuEvent(QContextMenuEvent *event)
{
    updatePasteActions(m_actions, QGuiApplication::clipboard()->mimeData());
    m_actions.findGradientsAfterOpen->setChecked(findsGradientsAfterOpen());
    m_actions.perceptualFill->setChecked(chosenFill() == FillKind::OkLab);
    showSuggestFor();
    execCommandMenu(m_actions, this, event->globalPos());
}

void TAnalyzer::showEvent(QShowEvent *event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}
