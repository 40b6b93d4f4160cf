#include "Unit1.h"

#include "ErrorReport.h"
#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "QSettingsStore.h"
#include "ui_Unit1.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QScreen>
#include <QShowEvent>

using namespace prismoda;

QColor DisplayColor(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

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
}

void TAnalyzer::Select(int slot)
{
    for (FlatButton *button : m_slotButtons)
        button->setDown(false);
    slotButton(slot)->setDown(true);

    const bool canPut = m_palette.SelectSlot(slot);
    slotButton(slot)->setText(QString(QChar(m_palette.MarkerOf(slot))));
    ui->PutButton->setEnabled(canPut);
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
    m_palette.PutColor(color);
    for (int slot = 1; slot <= SlotCount; ++slot)
        slotButton(slot)->setCaptionColor(DisplayColor(m_palette.SlotColor(slot)));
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
    m_palette.Clear();
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowSlot(slot);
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
    if (fileName.isEmpty())
        return;
    const auto colors = ReadPaletteFileAt(fileName, [&] { m_folder.StoreFolderOf(fileName); });
    if (!colors)
        return;
    m_palette.LoadAll(*colors);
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
