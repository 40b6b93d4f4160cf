#include "Unit1.h"

#include "ColorText.h"
#include "ErrorReport.h"
#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "PreviewWindow.h"
#include "QSettingsStore.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QUndoStack>

using namespace prismoda;

namespace {

// The layout was made for a font whose characters are 13 pixels high, leading included. A
// substitute font gets the size at which its characters are that high too.
QFont WindowFont()
{
    const int characterHeight = 13;
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(characterHeight);
    const int height = QFontMetrics(font).height();
    if (height > characterHeight)
        font.setPixelSize(qMax(8, characterHeight * characterHeight / height));
    return font;
}

QFileDialog *MakeFileDialog(QWidget *parent, const QString &name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(mode == QFileDialog::AcceptOpen ? QStringLiteral("Open")
                                                           : QStringLiteral("Save"));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Prismoda files (prismoda.txt)"));
    return dialog;
}

// Shows a latching button pressed while a command runs, however the command ends.
class PressedWhileRunning
{
public:
    explicit PressedWhileRunning(FlatButton *button) : m_button(button) { button->setDown(true); }
    ~PressedWhileRunning() { m_button->setDown(false); }
    PressedWhileRunning(const PressedWhileRunning &) = delete;
    PressedWhileRunning &operator=(const PressedWhileRunning &) = delete;

private:
    FlatButton *m_button;
};

// One change of the palette. It is pushed after the change was made, so its first redo does
// nothing.
class PaletteChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const TAnalyzer::PaletteState &)>;

    PaletteChange(const QString &text, TAnalyzer::PaletteState before,
                  TAnalyzer::PaletteState after, Apply apply)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
          m_apply(std::move(apply))
    {}

    void undo() override { m_apply(m_before); }
    void redo() override
    {
        if (m_done)
            m_apply(m_after);
        m_done = true;
    }

private:
    TAnalyzer::PaletteState m_before;
    TAnalyzer::PaletteState m_after;
    Apply m_apply;
    bool m_done = false;
};

QFont SymbolFont()
{
    QFont font(QStringLiteral("Wingdings"));
    font.setPixelSize(17);
    return font;
}

} // namespace

TAnalyzer::TAnalyzer(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAnalyzer>()), m_settings(std::make_unique<QSettingsStore>()),
      m_folder(*m_settings)
{
    ui->setupUi(this);
    setFont(WindowFont());
    setFixedSize(265, 306);

    connect(ui->Red, &QScrollBar::valueChanged, this, [this] { ColorChange(); });
    connect(ui->Green, &QScrollBar::valueChanged, this, [this] { ColorChange(); });
    connect(ui->Blue, &QScrollBar::valueChanged, this, [this] { ColorChange(); });
    Connect(ui->PutButton, &TAnalyzer::PutButtonClick);
    Connect(ui->GetButton, &TAnalyzer::GetButtonClick);
    Connect(ui->ClearButton, &TAnalyzer::ClearButtonClick);
    Connect(ui->ByeButton, &TAnalyzer::ByeButtonClick);
    Connect(ui->OpenButton, &TAnalyzer::OpenButtonClick);
    Connect(ui->SaveButton, &TAnalyzer::SaveButtonClick);

    FormCreate();

    m_undo = new QUndoStack(this);
    CreateCommands();
    NameControls();
    setAcceptDrops(true);
}

TAnalyzer::~TAnalyzer() = default;

void TAnalyzer::Connect(FlatButton *button, void (TAnalyzer::*handler)())
{
    connect(button, &FlatButton::clicked, this,
            [this, handler] { RunCommand(this, [this, handler] { (this->*handler)(); }); });
}

FlatButton *TAnalyzer::slotButton(int slot) const
{
    CheckSlot(slot);
    return m_slotButtons[std::size_t(slot - 1)];
}

QColor TAnalyzer::mixerColor() const
{
    return QColor(ui->Red->value(), ui->Green->value(), ui->Blue->value());
}

void TAnalyzer::FormCreate()
{
    const QFont symbols = SymbolFont();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto *button = findChild<FlatButton *>(QStringLiteral("Color%1").arg(slot));
        Q_ASSERT(button);
        m_slotButtons[std::size_t(slot - 1)] = button;
        button->setFont(symbols);
        connect(button, &FlatButton::clicked, this,
                [this, slot] { RunCommand(this, [this, slot] { Select(slot); }); });
    }

    m_palette.Reset();
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowSlot(slot);
    slotButton(m_palette.CurrentSlot())->setDown(true);
}

void TAnalyzer::ShowSlot(int slot)
{
    FlatButton *button = slotButton(slot);
    button->setText(QString(QChar(m_palette.MarkerOf(slot))));
    button->setCaptionColor(DisplayColor(m_palette.SlotColor(slot)));
    DescribeSlot(slot);
}

void TAnalyzer::DescribeSlot(int slot)
{
    FlatButton *button = slotButton(slot);
    const QString description = SlotDescription(m_palette, slot);
    button->setToolTip(description);
    button->setAccessibleName(description);
    const Rgb color = m_palette.SlotColor(slot);
    button->setAccessibleDescription(
        QStringLiteral("%1: red %2, green %3, blue %4. %5")
            .arg(description)
            .arg(color.red)
            .arg(color.green)
            .arg(color.blue)
            .arg(m_palette.MarkerOf(slot) == KeyMarker
                     ? QStringLiteral("A key colour, set by hand with Put.")
                     : QStringLiteral("A derived colour, filled in between the key colours.")));
}

void TAnalyzer::Select(int slot)
{
    const PaletteState before = State();
    for (FlatButton *button : m_slotButtons)
        button->setDown(false);
    slotButton(slot)->setDown(true);

    const bool canPut = m_palette.SelectSlot(slot);
    slotButton(slot)->setText(QString(QChar(m_palette.MarkerOf(slot))));
    DescribeSlot(slot);
    ui->PutButton->setEnabled(canPut);
    Record(QStringLiteral("Select slot %1").arg(slot), before);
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
    const Rgb color{std::uint8_t(ui->Red->value()), std::uint8_t(ui->Green->value()),
                    std::uint8_t(ui->Blue->value())};
    const PaletteState before = State();
    m_palette.PutColor(color);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        slotButton(slot)->setCaptionColor(DisplayColor(m_palette.SlotColor(slot)));
        DescribeSlot(slot);
    }
    Record(QStringLiteral("Put"), before);
}

void TAnalyzer::GetButtonClick()
{
    const Rgb color = m_palette.CurrentColor();
    ui->Red->setValue(color.red);
    ui->Green->setValue(color.green);
    ui->Blue->setValue(color.blue);
    ui->Color->setFillColor(DisplayColor(color));
}

void TAnalyzer::ClearButtonClick()
{
    const PaletteState before = State();
    m_palette.Clear();
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowSlot(slot);
    Record(QStringLiteral("Clear"), before);
}

void TAnalyzer::ByeButtonClick()
{
    close();
}

QString TAnalyzer::ChooseFile(QFileDialog *dialog)
{
    const QString folder = m_folder.ResolveInitialFolder();
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    dialog->selectFile(QString::fromLatin1(DefaultPaletteFileName));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void TAnalyzer::OpenButtonClick()
{
    const PressedWhileRunning pressed(ui->OpenButton);
    // Made at first use: building a file dialog costs more than the rest of the start.
    if (!OpenDialog)
        OpenDialog = MakeFileDialog(this, QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen);
    const QString fileName = ChooseFile(OpenDialog);
    if (!fileName.isEmpty())
        OpenFile(fileName);
}

void TAnalyzer::OpenFile(const QString &fileName)
{
    const PaletteState before = State();
    const auto colors = ReadPaletteFileAt(fileName, [&] { m_folder.StoreFolderOf(fileName); });
    if (!colors)
        return;
    LoadPalette(*colors);
    Record(QStringLiteral("Open %1").arg(QFileInfo(fileName).fileName()), before);
}

void TAnalyzer::LoadPalette(const PaletteColors &colors)
{
    m_palette.LoadAll(colors);
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowSlot(slot);
}

void TAnalyzer::SaveButtonClick()
{
    const PressedWhileRunning pressed(ui->SaveButton);
    if (!SaveDialog)
        SaveDialog = MakeFileDialog(this, QStringLiteral("SaveDialog"), QFileDialog::AcceptSave);
    const QString fileName = ChooseFile(SaveDialog);
    if (fileName.isEmpty())
        return;
    SavePaletteFileAt(fileName, m_palette, [&] { m_folder.StoreFolderOf(fileName); });
}

TAnalyzer::PaletteState TAnalyzer::State() const
{
    return {m_palette, ui->PutButton->isEnabled()};
}

void TAnalyzer::ApplyState(const PaletteState &state)
{
    m_palette = state.palette;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        ShowSlot(slot);
        slotButton(slot)->setDown(slot == m_palette.CurrentSlot());
    }
    ui->PutButton->setEnabled(state.putEnabled);
    emit paletteChanged();
}

void TAnalyzer::Record(const QString &text, const PaletteState &before)
{
    PaletteState after = State();
    if (after == before)
        return;
    m_undo->push(new PaletteChange(text, before, std::move(after),
                                   [this](const PaletteState &state) { ApplyState(state); }));
    emit paletteChanged();
}

void TAnalyzer::SetMixer(const QColor &color)
{
    ui->Red->setValue(color.red());
    ui->Green->setValue(color.green());
    ui->Blue->setValue(color.blue());
}

void TAnalyzer::CopyColor()
{
    const QColor color = DisplayColor(m_palette.CurrentColor());
    auto *mime = new QMimeData;
    mime->setText(ColorText(color));
    mime->setColorData(color);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TAnalyzer::PasteColor()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    std::optional<QColor> color;
    if (mime && mime->hasColor())
        color = qvariant_cast<QColor>(mime->colorData());
    else if (mime && mime->hasText())
        color = ParseColorText(mime->text());
    if (!color || !color->isValid()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Paste colour"),
                        QStringLiteral("The clipboard holds no colour. Paste takes #RRGGBB, #RGB "
                                       "or r,g,b with each value from 0 to 255."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("PasteRefused"));
        box.exec();
        return;
    }
    SetMixer(*color);
}

void TAnalyzer::CopyPalette()
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(FormatPaletteFile(m_palette)));
}

void TAnalyzer::PastePalette()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const PaletteState before = State();
    LoadPalette(ParsePaletteText(text.toStdString()));
    Record(QStringLiteral("Paste palette"), before);
}

void TAnalyzer::ShowPreview()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(this);
        // Closing the main window ends the program even while the preview is open.
        m_preview->setAttribute(Qt::WA_QuitOnClose, false);
        connect(this, &TAnalyzer::paletteChanged, m_preview,
                [this] { m_preview->setPaletteColors(m_palette.Colors()); });
        // Beside the main window where the screen has room, so neither hides the other.
        const QRect beside(frameGeometry().topRight() + QPoint(12, 0), m_preview->size());
        if (screen() && screen()->availableGeometry().contains(beside))
            m_preview->move(beside.topLeft());
    }
    m_preview->setPaletteColors(m_palette.Colors());
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

void TAnalyzer::ChooseColor()
{
    QColorDialog dialog(mixerColor(), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(QStringLiteral("Choose colour"));
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        SetMixer(dialog.selectedColor());
}

QAction *TAnalyzer::AddAction(const QString &name, const QString &text,
                              const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    addAction(action);
    return action;
}

QAction *TAnalyzer::AddCommand(const QString &name, const QString &text,
                               const QList<QKeySequence> &shortcuts,
                               const std::function<void()> &command)
{
    QAction *action = AddAction(name, text, shortcuts);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(this, command); });
    return action;
}

void TAnalyzer::CreateCommands()
{
    UndoAction = AddCommand(QStringLiteral("UndoAction"), QStringLiteral("Undo"),
                            {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { m_undo->undo(); });
    RedoAction = AddCommand(
        QStringLiteral("RedoAction"), QStringLiteral("Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        [this] { m_undo->redo(); });
    CopyColorAction = AddCommand(QStringLiteral("CopyColorAction"), QStringLiteral("Copy colour"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { CopyColor(); });
    PasteColorAction =
        AddCommand(QStringLiteral("PasteColorAction"), QStringLiteral("Paste colour"),
                   {QKeySequence(Qt::CTRL | Qt::Key_V)}, [this] { PasteColor(); });
    CopyPaletteAction =
        AddCommand(QStringLiteral("CopyPaletteAction"), QStringLiteral("Copy palette"),
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] { CopyPalette(); });
    PastePaletteAction =
        AddCommand(QStringLiteral("PastePaletteAction"), QStringLiteral("Paste palette"),
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}, [this] { PastePalette(); });
    ChooseColorAction =
        AddCommand(QStringLiteral("ChooseColorAction"), QStringLiteral("Choose colour..."),
                   {QKeySequence(Qt::CTRL | Qt::Key_K)}, [this] { ChooseColor(); });

    // The same as a click on the button, latching included.
    OpenAction = AddAction(QStringLiteral("OpenAction"), QStringLiteral("Open..."),
                           {QKeySequence(Qt::CTRL | Qt::Key_O)});
    connect(OpenAction, &QAction::triggered, ui->OpenButton, &FlatButton::click);
    SaveAction = AddAction(QStringLiteral("SaveAction"), QStringLiteral("Save..."),
                           {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(SaveAction, &QAction::triggered, ui->SaveButton, &FlatButton::click);

    PreviewAction = AddCommand(QStringLiteral("PreviewAction"), QStringLiteral("Preview"),
                               {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { ShowPreview(); });

    UndoAction->setEnabled(m_undo->canUndo());
    RedoAction->setEnabled(m_undo->canRedo());
    connect(m_undo, &QUndoStack::canUndoChanged, UndoAction, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
    // Not asked at start: on X11 any question to the clipboard loads every image format
    // plugin. Until the clipboard changes or the menu opens, the paste commands stay enabled
    // and refuse an unusable clipboard themselves.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { UpdatePasteCommands(); });
}

void TAnalyzer::UpdatePasteCommands()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    const bool hasText = mime && mime->hasText() && !mime->text().isEmpty();
    PasteColorAction->setEnabled(hasText || (mime && mime->hasColor()));
    PastePaletteAction->setEnabled(hasText);
}

void TAnalyzer::NameControls()
{
    const std::pair<QWidget *, const char *> names[] = {
        {ui->Red, "Red"},
        {ui->Green, "Green"},
        {ui->Blue, "Blue"},
        {ui->RedValue, "Red value"},
        {ui->GreenValue, "Green value"},
        {ui->BlueValue, "Blue value"},
        {ui->Color, "Current color"},
        {ui->Bevel5, "Window frame"},
        {ui->Bevel2, "Spectrum column"},
        {ui->Bevel3, "Oscilloscope column"},
        {ui->Bevel4, "Background column"},
        {ui->Bevel1, "Colour mixer"},
        {ui->Bevel6, "Red value frame"},
        {ui->Bevel7, "Green value frame"},
        {ui->Bevel8, "Blue value frame"},
        {ui->Bevel9, "Separator"},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromLatin1(name));
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->accessibleName().isEmpty())
            label->setAccessibleName(label->text());
    }
    for (FlatButton *button : {ui->PutButton, ui->GetButton, ui->OpenButton, ui->SaveButton,
                               ui->ClearButton, ui->ByeButton})
        button->setAccessibleName(button->text());
    ui->SpecLabel->setAccessibleName(QStringLiteral("Spectrum"));
    ui->OscLabel->setAccessibleName(QStringLiteral("Oscilloscope"));
    ui->BackLabel->setAccessibleName(QStringLiteral("Background"));

    // The keyboard reaches the mixer and the commands; the slot buttons stay mouse-only.
    QWidget *order[] = {ui->Red,        ui->Green,       ui->Blue,
                        ui->PutButton,  ui->GetButton,   ui->OpenButton,
                        ui->SaveButton, ui->ClearButton, ui->ByeButton};
    for (QWidget *control : order)
        control->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QScrollBar *bar : {ui->Red, ui->Green, ui->Blue}) {
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        bar->installEventFilter(this);
    }
}

// Scroll bars here leave the arrow keys alone; a focused mixer bar moves with them.
bool TAnalyzer::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QScrollBar *>(watched);
    if (!bar || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    bar->triggerAction(action);
    return true;
}

void TAnalyzer::contextMenuEvent(QContextMenuEvent *event)
{
    UpdatePasteCommands();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ContextMenu"));
    menu.addAction(UndoAction);
    menu.addAction(RedoAction);
    menu.addSeparator();
    menu.addAction(CopyColorAction);
    menu.addAction(PasteColorAction);
    menu.addAction(ChooseColorAction);
    menu.addSeparator();
    menu.addAction(CopyPaletteAction);
    menu.addAction(PastePaletteAction);
    menu.addSeparator();
    menu.addAction(OpenAction);
    menu.addAction(SaveAction);
    menu.addSeparator();
    menu.addAction(PreviewAction);
    menu.exec(event->globalPos());
}

QString TAnalyzer::DroppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString fileName = url.toLocalFile();
    return QFileInfo(fileName).isFile() ? fileName : QString();
}

void TAnalyzer::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TAnalyzer::dragMoveEvent(QDragMoveEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TAnalyzer::dropEvent(QDropEvent *event)
{
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    RunCommand(this, [this, fileName] { OpenFile(fileName); });
}

void TAnalyzer::showEvent(QShowEvent *event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen *target = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(target->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}
