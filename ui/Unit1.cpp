/*
 * Runs the main window: the slot buttons, the three bars of the colour mixer, the commands and the
 * preview. Handlers pass palette changes to m_editor, whose changed signal comes back to
 * showChange and redraws what differs. Choices go the same way through m_preferences, and files go
 * through m_files. The mixer stands apart: moving its bars leaves the palette alone until Put.
 * Slot menu commands go through guarded, so that they do not disturb a file being read.
 */
#include "Unit1.h"

#include "ButtonCommands.h"
#include "ClipboardCommands.h"
#include "ContextMenuKey.h"
#include "DisplayColor.h"
#include "ErrorReport.h"
#include "FileDropTarget.h"
#include "LatchGroup.h"
#include "PaletteClipboard.h"
#include "Preferences.h"
#include "PreviewDock.h"
#include "PreviewSound.h"
#include "PreviewWindow.h"
#include "QSettingsStore.h"
#include "SettingsReport.h"
#include "SlotButtonView.h"
#include "SlotKeyboard.h"
#include "SlotMenu.h"
#include "SlotName.h"
#include "SuggestColor.h"
#include "ValueEntry.h"
#include "WindowFonts.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

using namespace prismoda;

// The order counts. The preferences are built on the settings and the editor on the preferences,
// so the class has to declare them in that order. In the body, setupUi makes the widgets that
// FormCreate looks up, FormCreate fills the array that connectControls uses, and the actions exist
// before m_files and the connections that take them.
TAnalyzer::TAnalyzer(QWidget *parent, PreviewPlace previewPlace)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAnalyzer>()), m_settings(std::make_unique<QSettingsStore>()),
      m_preferences(std::make_unique<Preferences>(*m_settings)),
      m_settingsReport(std::make_unique<SettingsReport>(this)),
      m_editor(new PaletteEditor(*m_preferences, this)),
      m_previewAttached(previewPlace == PreviewPlace::AsPlatformAllows
                            ? !platformPlacesWindows()
                            : previewPlace == PreviewPlace::Attached)
{
    ui->setupUi(this);
    setFont(windowFont());
    setFixedSize(265, 306);
    m_fileButtons = new LatchGroup(this);
    m_fileButtons->addButton(ui->OpenButton);
    m_fileButtons->addButton(ui->SaveButton);

    FormCreate();
    m_actions = addCommandActions(this, m_editor->undoStack());
    auto *drop = new FileDropTarget(this);
    m_files = new FileCommands({this, m_editor, m_preferences.get(), m_settings.get(),
                                m_settingsReport.get(), drop, m_actions.undo, m_actions.redo,
                                ui->SaveButton},
                               this);
    // Opened once the drop has ended: the drag's source waits for its answer, and a large file
    // is read with the events running.
    connect(
        drop, &FileDropTarget::fileDropped, this,
        [this](const QString &fileName) {
            runCommand(this, [this, fileName] { m_files->dropFile(fileName); });
        },
        Qt::QueuedConnection);
    connect(m_files, &FileCommands::checkedVisionsReadable, this, &TAnalyzer::showSlots);

    connectControls();
    connectCommands();
    addButtonCommands(this,
                      {ui->PutButton, ui->GetButton, ui->OpenButton, ui->SaveButton,
                       ui->ClearButton, ui->ByeButton},
                      m_actions, [this](QAction *action, FlatButton *button) {
                          runOn(action, &QAction::triggered, [button] { button->click(); });
                      });
    addContextMenuKey(this);
    connectPreferences();
    connect(m_editor, &PaletteEditor::changed, this, &TAnalyzer::showChange);
    connect(m_editor, &PaletteEditor::paletteChanged, this, &TAnalyzer::paletteChanged);

    // Once the start, with its file, is done: a settings file that failed there is not read
    // again, and the first paint does not wait for it.
    QTimer::singleShot(0, this, [this] {
        if (m_preferences->hasReadMarkChoice() || m_settingsReport->hasReported())
            return;
        // Called for the reading and not for the result: afterwards acceptedAsHardToSee can use
        // the choice, and the buttons are drawn again with it.
        m_preferences->markChoice();
        showSlots();
    });
}

// Defined here because the unique pointers need complete types, such as Ui::TAnalyzer, to delete
// what they hold.
TAnalyzer::~TAnalyzer() = default;

// Wraps a command so that it does nothing while a file is being read. The test is made when the
// wrapper is called, not when it is made, so a menu item prepared earlier still obeys it. Handlers
// of signals with arguments make the wrapper and call it at once, hence their trailing ().
std::function<void()> TAnalyzer::guarded(std::function<void()> command)
{
    return [this, command = std::move(command)] {
        if (!m_files->isReading())
            runCommand(this, command);
    };
}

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
    // The slot is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int slot = 1; slot <= SlotCount; ++slot)
        runOn(slotButton(slot), &FlatButton::clicked, [this, slot] { Select(slot); });

    auto *slotKeys = new SlotKeyboard({m_slotButtons.begin(), m_slotButtons.end()}, this);
    slotKeys->setStop(slotButton(palette().CurrentSlot()));
    new SlotToolTips(
        {m_slotButtons.begin(), m_slotButtons.end()},
        [this](int slot) { return slotToolTip(slot); }, this);
    auto *slotMenu = new SlotMenuRequests({m_slotButtons.begin(), m_slotButtons.end()}, this);
    connect(slotMenu, &SlotMenuRequests::menuRequested, this, [this](int slot, QPoint at) {
        guarded([this, slot, at] { openSlotMenu(slot, at); })();
    });
    connect(slotMenu, &SlotMenuRequests::editRequested, this,
            [this](int slot) { guarded([this, slot] { editSlotColor(slot); })(); });
}

// The actions that set a choice listen to triggered, which Qt emits when the user chooses an
// action but not for setChecked. The updates in connectPreferences and contextMenuEvent therefore
// do not write the choice back.
void TAnalyzer::connectCommands()
{
    runOn(m_actions.copyColor, &QAction::triggered,
          [this] { copySlotColor(palette(), palette().CurrentSlot()); });
    runOn(m_actions.pasteColor, &QAction::triggered, [this] { pasteColor(); });
    runOn(m_actions.copyPalette, &QAction::triggered, [this] { copyPalette(palette()); });
    runOn(m_actions.pastePalette, &QAction::triggered, [this] { m_files->pastePalette(); });
    runOn(m_actions.chooseColor, &QAction::triggered, [this] { chooseColor(); });
    runOn(m_actions.preview, &QAction::triggered, [this] { showPreview(); });
    runOn(m_actions.findGradients, &QAction::triggered, [this] { m_editor->findGradients(); });
    runOn(m_actions.startingPalettes, &QAction::triggered,
          [this] { m_files->chooseStartingPalette(); });
    runOn(m_actions.importPalette, &QAction::triggered, [this] { m_files->importPalette(); });
    runOn(m_actions.exportPalette, &QAction::triggered, [this] { m_files->exportPalette(); });
    connect(m_actions.findGradientsAfterOpen, &QAction::triggered, this, [this](bool on) {
        runCommand(this, [this, on] { m_preferences->setFindGradientsAfterOpen(on); });
    });
    for (QAction *action : m_actions.suggestFor) {
        const auto vision = Vision(action->data().toInt());
        connect(action, &QAction::triggered, this, [this, vision](bool on) {
            runCommand(this, [this, vision, on] { m_preferences->setSuggestFor(vision, on); });
        });
    }
    connect(m_actions.suggestForEvery, &QAction::triggered, this, [this](bool on) {
        runCommand(this, [this, on] { m_preferences->setSuggestForEvery(on); });
    });
    connect(m_actions.perceptualFill, &QAction::triggered, this, [this](bool on) {
        // Qt has already toggled the action when this runs, so a change refused during a read has
        // to be set back: with on true, the check returns to false.
        if (m_files->isReading())
            m_actions.perceptualFill->setChecked(!on);
        else
            runCommand(this, [this, on] { setPerceptualFill(on); });
    });
    // The same as a click on the button, latching included.
    runOn(m_actions.open, &QAction::triggered, [this] { ui->OpenButton->click(); });
    runOn(m_actions.save, &QAction::triggered, [this] { ui->SaveButton->click(); });

    // Not asked at start: on X11 any question to the clipboard loads every image format plugin.
    // Until the clipboard changes or the menu opens, the paste commands stay enabled and refuse
    // an unusable clipboard themselves.
    QClipboard *clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this,
            [this, clipboard] { updatePasteActions(m_actions, clipboard->mimeData()); });
}

// Keeps the menu's checks and the slot buttons in step with the preferences. A command therefore
// just writes its preference and leaves the display to these signals.
void TAnalyzer::connectPreferences()
{
    // Told once in the window's notice, whichever of the window or the preview wrote.
    connect(m_preferences.get(), &Preferences::settingsFailed, this,
            [this](const QString &message) { m_settingsReport->report(message); });
    // Made in the window or in the preview.
    connect(m_preferences.get(), &Preferences::markChoiceChanged, this, [this] { showSlots(); });
    connect(m_preferences.get(), &Preferences::suggestForChanged, this, [this] {
        showSuggestFor(m_actions, m_preferences->suggestFor());
        showSlots();
    });
    connect(m_preferences.get(), &Preferences::findGradientsAfterOpenChanged,
            m_actions.findGradientsAfterOpen, &QAction::setChecked);
    connect(m_preferences.get(), &Preferences::fillChanged, this, [this](FillKind fill) {
        m_actions.perceptualFill->setChecked(fill == FillKind::OkLab);
    });
}

// Slots count from 1 and the array from 0, so slot 4 is m_slotButtons[3]. Usable once FormCreate
// has filled the array.
FlatButton *TAnalyzer::slotButton(int slot) const
{
    checkSlot(slot);
    return m_slotButtons[std::size_t(slot - 1)];
}

QColor TAnalyzer::mixerColor() const
{
    return QColor(ui->Red->value(), ui->Green->value(), ui->Blue->value());
}

// Each bar that changes its value runs ColorChange: from black to 10, 20, 30 it runs three times,
// first with 10, 0, 0, and the display is right after the last. A bar already at its value emits
// nothing.
void TAnalyzer::setMixer(const QColor &color)
{
    ui->Red->setValue(color.red());
    ui->Green->setValue(color.green());
    ui->Blue->setValue(color.blue());
}

// Finds the buttons by their names in the form, Color1 onwards, and stores them in slot order. The
// second loop goes through slotButton and so needs the filled array.
void TAnalyzer::FormCreate()
{
    const QFont symbols = symbolFont();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto *button = findChild<FlatButton *>(QStringLiteral("Color%1").arg(slot));
        Q_ASSERT(button);
        m_slotButtons[std::size_t(slot - 1)] = button;
        button->setFont(symbols);
    }
    // White on white is hard to see for every vision: the settings are not needed yet.
    for (int slot = 1; slot <= SlotCount; ++slot)
        showSlot(*slotButton(slot), palette(), slot);
    slotButton(palette().CurrentSlot())->setChecked(true);
}

// The flags can ask for several of these steps at once. With Colors, a slot of 0 redraws all the
// buttons and another value just that one.
void TAnalyzer::showChange(PaletteEditor::Changes what, int slot)
{
    if (what & PaletteEditor::Colors) {
        if (slot)
            showSlotButton(slot, legibilityVisions());
        else
            showSlots();
    }
    if (what & PaletteEditor::CurrentSlot) {
        for (int each = 1; each <= SlotCount; ++each)
            slotButton(each)->setChecked(each == palette().CurrentSlot());
    }
    if (what & PaletteEditor::PutEnabled)
        ui->PutButton->setEnabled(m_editor->isPutEnabled());
}

void TAnalyzer::showSlots()
{
    const std::vector<Vision> visions = legibilityVisions();
    for (int slot = 1; slot <= SlotCount; ++slot)
        showSlotButton(slot, visions);
}

// showAccepted works on what showSlot has put on the button, so it has to come second and be
// repeated at each redraw.
void TAnalyzer::showSlotButton(int slot, const std::vector<Vision> &visions)
{
    showSlot(*slotButton(slot), palette(), slot, visions);
    if (acceptedAsHardToSee(slot, visions))
        showAccepted(*slotButton(slot));
}

// True for a colour that is accepted and still hard to see; a legible one gives false even when
// its acceptance is stored. hasReadMarkChoice has to stand before markChoice, which would
// otherwise read the settings here. The colours are compared last, when the cheaper tests have
// passed.
bool TAnalyzer::acceptedAsHardToSee(int slot, const std::vector<Vision> &visions)
{
    // Not read for this: the choice is read once the start is done.
    return slot != 1 && m_preferences->hasReadMarkChoice() &&
           m_preferences->markChoice().isAccepted(slot) &&
           !isLegibleOn(palette().SlotColor(slot), palette().SlotColor(1), visions);
}

QString TAnalyzer::slotToolTip(int slot)
{
    const std::vector<Vision> visions = legibilityVisions();
    const QString description = slotDescription(palette(), slot, visions);
    return acceptedAsHardToSee(slot, visions) ? acceptedSlotText(description) : description;
}

// Call this after the editor has changed the current slot, which it reads. The SlotKeyboard is
// looked up as a child of the window, since connectControls keeps no pointer to it.
void TAnalyzer::moveTabStop()
{
    if (auto *slotKeys = findChild<SlotKeyboard *>())
        slotKeys->setStop(slotButton(palette().CurrentSlot()));
}

// Adds the preview's vision to a copy of those chosen in the preferences, unless it is in the list
// already or is normal vision, which is checked anyway. Two visions chosen and a third in the
// preview give three.
std::vector<Vision> TAnalyzer::legibilityVisions()
{
    std::vector<Vision> visions = m_preferences->suggestFor();
    if (m_preview && m_preview->vision() != Vision::Normal &&
        std::ranges::find(visions, m_preview->vision()) == visions.end())
        visions.push_back(m_preview->vision());
    return visions;
}

// A click toggles a checkable button, so a click on the current slot's button would leave it
// unchecked; setting the checks here puts it back.
void TAnalyzer::Select(int slot)
{
    for (FlatButton *button : m_slotButtons)
        button->setChecked(false);
    slotButton(slot)->setChecked(true);
    m_editor->select(slot);
}

// Brings the swatch and the three numbers in line with the bars, and leaves the palette alone.
void TAnalyzer::ColorChange()
{
    ui->Color->setFillColor(mixerColor());
    ui->RedValue->setText(QString::number(ui->Red->value()));
    ui->GreenValue->setText(QString::number(ui->Green->value()));
    ui->BlueValue->setText(QString::number(ui->Blue->value()));
}

void TAnalyzer::PutButtonClick()
{
    m_editor->put(paletteColor(mixerColor()));
}

// ColorChange does not run when the bars already stand at this colour, so the swatch is filled
// here as well.
void TAnalyzer::GetButtonClick()
{
    const Rgb color = palette().CurrentColor();
    setMixer(displayColor(color));
    ui->Color->setFillColor(displayColor(color));
}

void TAnalyzer::ClearButtonClick()
{
    m_editor->clear();
}

void TAnalyzer::ByeButtonClick()
{
    close();
}

void TAnalyzer::OpenButtonClick()
{
    // A local object, so its hold on the button lasts until open has returned.
    const CheckedWhileRunning checked(ui->OpenButton);
    m_files->open();
}

void TAnalyzer::SaveButtonClick()
{
    const CheckedWhileRunning checked(ui->SaveButton);
    m_files->save();
}

bool TAnalyzer::openFileAtStart(const QString &fileName, StartFile how)
{
    return m_files->loadAtStart(fileName, how);
}

// The preference is set before the refill, so that the new kind is in place when the editor fills
// the palette again. The menu's check follows from fillChanged.
void TAnalyzer::setPerceptualFill(bool on)
{
    m_preferences->setFill(on ? FillKind::OkLab : FillKind::Bytes);
    m_editor->refill();
}

// Changes a copy and writes it back whole, which keeps the choices for the other slots. The redraw
// follows from markChoiceChanged.
void TAnalyzer::setColorAccepted(int slot, bool accepted)
{
    MarkChoice choice = m_preferences->markChoice();
    choice.setAcceptedAlone(slot, accepted);
    m_preferences->setMarkChoice(choice);
}

// Changes the mixer and not the slot. Without a colour to paste, the mixer stays as it is.
void TAnalyzer::pasteColor()
{
    if (const std::optional<QColor> color = pastedColor(this))
        setMixer(*color);
}

// slotMenuItems leaves the commands empty, so all six are set here before the menu opens; an empty
// one would throw when chosen. They hold the slot by value and act on it whether or not it is the
// current one.
void TAnalyzer::openSlotMenu(int slot, QPoint globalPosition)
{
    SlotMenuItems items = slotMenuItems(
        palette(), slot, [this] { return legibilityVisions(); }, m_preferences->markChoice(),
        offersColor(QGuiApplication::clipboard()->mimeData()));
    // Each runs as a command of its own once the menu has closed.
    items.acceptColor = [this, slot](bool accepted) {
        guarded([this, slot, accepted] { setColorAccepted(slot, accepted); })();
    };
    items.editColor = guarded([this, slot] { editSlotColor(slot); });
    items.makeDerived = guarded([this, slot] { m_editor->makeDerived(slot); });
    items.copyColor = guarded([this, slot] { copySlotColor(palette(), slot); });
    items.pasteColor = guarded([this, slot] { pasteSlotColor(slot); });
    items.useSuggestedColor = guarded([this, slot] { useSuggestedColor(slot); });
    execSlotMenu(items, this, globalPosition);
}

// The slot becomes current and a key slot, with its colour in the mixer, ready for Put.
void TAnalyzer::editSlotColor(int slot)
{
    m_editor->editSlot(slot);
    moveTabStop();
    // Reads the current slot, so it has to follow editSlot.
    GetButtonClick();
}

// Edit colour, the pasted colour in the mixer and Put, as one change.
void TAnalyzer::pasteSlotColor(int slot)
{
    const std::optional<QColor> color = pastedColor(this);
    if (!color)
        return;
    setMixer(*color);
    // Taken back from the bars, so the slot gets what the mixer shows, without any transparency of
    // the pasted colour.
    m_editor->putInto(slot, paletteColor(mixerColor()),
                      tr("Paste colour into %1").arg(slotName(slot)));
    moveTabStop();
}

// Edit colour, the suggested colour in the mixer and Put, as one change.
void TAnalyzer::useSuggestedColor(int slot)
{
    // Worked out again instead of taken from the menu's text, so it fits the palette and visions
    // of this moment. suggestedSlotColor keeps its results, which makes the second search cheap.
    const std::optional<Rgb> suggested = suggestedSlotColor(palette(), slot, legibilityVisions());
    if (!suggested)
        return;
    setMixer(displayColor(*suggested));
    m_editor->putInto(slot, *suggested, tr("Use suggested colour for %1").arg(slotName(slot)));
    moveTabStop();
}

void TAnalyzer::goToSlot(int slot)
{
    m_editor->goToSlot(slot);
    moveTabStop();
    // With the focus on the button, F2 then edits the slot chosen in the preview.
    slotButton(slot)->setFocus(Qt::OtherFocusReason);
}

// Starts from the mixer's colour and gives the result back to the mixer, so the palette is
// untouched. Cancelling changes nothing.
void TAnalyzer::chooseColor()
{
    QColorDialog dialog(mixerColor(), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(tr("Choose colour"));
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        setMixer(dialog.selectedColor());
}

void TAnalyzer::showPreviewPlaying(const prismoda::SoundChoice &choice)
{
    preview().sound().play(choice);
    showPreview();
}

// Makes the preview at the first call and returns the same window later, so the connections below
// are made once. The palette is not handed over here: paletteChanged reports later changes, and
// showPreview sends the present colours.
PreviewWindow &TAnalyzer::preview()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(this, m_preferences.get());
        // Closing the main window ends the program even while the preview is open.
        m_preview->setAttribute(Qt::WA_QuitOnClose, false);
        connect(this, &TAnalyzer::paletteChanged, m_preview,
                [this] { m_preview->setPaletteColors(palette().colors()); });
        // The slots are checked against the vision the preview shows.
        connect(m_preview, &PreviewWindow::visionChanged, this, [this] { showSlots(); });
        connect(m_preview, &PreviewWindow::slotChosen, this,
                [this](int slot) { guarded([this, slot] { goToSlot(slot); })(); });
        // The commands' shortcuts work in the preview too.
        m_preview->addActions(actions());
        if (m_previewAttached)
            new PreviewDock(*this, *m_preview);
        else
            placeBeside(*m_preview, *this);
    }
    return *m_preview;
}

void TAnalyzer::showPreview()
{
    preview();
    m_preview->setPaletteColors(palette().colors());
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    // activateWindow acts on the whole top-level window, so a preview attached to another window
    // has to take the focus itself.
    if (m_preview->isAttached())
        m_preview->setFocus(Qt::OtherFocusReason);
}

// Ignoring the event keeps the window open, whether the close came from the title bar or from
// ByeButtonClick.
void TAnalyzer::closeEvent(QCloseEvent *event)
{
    if (!m_files->mayClose())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// Brings the checks and the paste commands up to date just before the menu shows them. A context
// menu event on a slot button does not get here, as SlotMenuRequests stops it.
void TAnalyzer::contextMenuEvent(QContextMenuEvent *event)
{
    updatePasteActions(m_actions, QGuiApplication::clipboard()->mimeData());
    m_actions.findGradientsAfterOpen->setChecked(m_preferences->findsGradientsAfterOpen());
    m_actions.perceptualFill->setChecked(m_preferences->fill() == FillKind::OkLab);
    showSuggestFor(m_actions, m_preferences->suggestFor());
    execCommandMenu(m_actions, this, event->globalPos());
}

// Centres the window the first time the program shows it. Spontaneous show events come from the
// window system, as when a minimised window is restored, and m_placed keeps later shows from
// moving a window the user has placed.
void TAnalyzer::showEvent(QShowEvent *event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}
