/*
 * Lets the user pick a built-in palette from a list that shows its colours and the viewers it is
 * hard to see for. The constructor checks the palettes from startingPalettes() and makes one item
 * of each, with a strip of swatches as icon and the palette's id as hidden data. Once the dialog
 * is accepted, the caller asks chosenPalette, which finds the palette again by that id.
 */
#include "StartingPaletteDialog.h"

#include "SwatchStrip.h"
#include "VisionName.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace prismoda;

namespace {

constexpr int SwatchWidth = 10;
constexpr int SwatchHeight = 18;

// The 23 colours side by side in slot order, each framed so that a colour close to the
// list's own background still shows.
QPixmap swatchStrip(const PaletteColors &colors)
{
    // 23 swatches of 10 pixels make a strip 230 pixels wide, which is also the list's icon size,
    // so it is not scaled down.
    QPixmap strip(SwatchWidth * SlotCount, SwatchHeight);
    strip.fill(Qt::gray);
    QPainter painter(&strip);
    paintSwatchStrip(painter, strip.rect(), {slotColors(colors)}, 0, QPen(Qt::darkGray));
    return strip;
}

// Keeps the colours and drops the rest of each slot, as the check and the strip need no more.
PaletteColors colorsOf(const PaletteSlots &colorSlots)
{
    PaletteColors colors;
    for (std::size_t i = 0; i < colorSlots.size(); ++i)
        colors[i] = colorSlots[i].color;
    return colors;
}

} // namespace

// An empty list of checks counts as a pass, since nothing in it fails.
QString checkResultText(const std::vector<VisionCheck> &checks)
{
    QStringList failing;
    for (const VisionCheck &check : checks) {
        if (!check.passes())
            failing << visionWords(check.vision);
    }
    if (failing.isEmpty())
        return StartingPaletteDialog::tr("Passes for every viewer");
    return StartingPaletteDialog::tr("Hard to see for: %1")
        .arg(QLocale().createSeparatedList(failing));
}

namespace {

// Marked here for the translators: the palettes keep their names as plain text.
constexpr const char *PaletteNames[] = {
    QT_TRANSLATE_NOOP("StartingPalettes", "Classic analyser"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Phosphor green"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Amber"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Ice"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Fire"),
    QT_TRANSLATE_NOOP("StartingPalettes", "High contrast"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Viridis"),
    QT_TRANSLATE_NOOP("StartingPalettes", "Cividis"),
};

} // namespace

QStringList translatablePaletteNames()
{
    QStringList names;
    for (const char *name : PaletteNames)
        names << QString::fromUtf8(name);
    return names;
}

// Looks the name up at run time, so it must be spelt as in PaletteNames; a name without a
// translation comes back as it is. Only the pointer is handed on, so the name has to end with a
// null character.
QString startingPaletteName(const StartingPalette &palette)
{
    return QCoreApplication::translate("StartingPalettes", palette.name.data());
}

StartingPaletteDialog::StartingPaletteDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StartingPalettes"));
    setWindowTitle(tr("Starting palettes"));
    setAccessibleName(tr("Starting palettes"));
    setAccessibleDescription(tr("Choose a palette to start from. It replaces every colour and "
                                "marker; Undo brings the palette back."));

    auto *label = new QLabel(tr("&Palettes:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("StartingPaletteList"));
    m_list->setAccessibleName(tr("Starting palettes"));
    m_list->setIconSize(QSize(SwatchWidth * SlotCount, SwatchHeight));
    m_list->setSpacing(2);
    m_list->setMinimumWidth(SwatchWidth * SlotCount + 340);
    label->setBuddy(m_list);

    for (const StartingPalette &palette : startingPalettes()) {
        const QString name = startingPaletteName(palette);
        const PaletteColors colors = colorsOf(palette.colorSlots);
        const QString result = checkResultText(checkPalette(colors));
        // The list given as parent takes the item in and owns it.
        auto *item = new QListWidgetItem(QIcon(swatchStrip(colors)),
                                         tr("%1\n%2").arg(name, result), m_list);
        // The text shown is translated and includes the check's result, so the id is what
        // identifies the palette later.
        item->setData(Qt::UserRole,
                      QString::fromUtf8(palette.id.data(), qsizetype(palette.id.size())));
        item->setData(Qt::AccessibleTextRole, tr("%1: %2").arg(name, result));
        item->setToolTip(result);
    }
    m_list->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *use = buttons->addButton(tr("&Use palette"), QDialogButtonBox::AcceptRole);
    use->setObjectName(QStringLiteral("UsePaletteButton"));
    use->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    // Without a current item chosenPalette would return nullptr, so the button is greyed out then.
    connect(m_list, &QListWidget::currentItemChanged, this,
            [use](QListWidgetItem *current) { use->setEnabled(current != nullptr); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->setFocus();
}

// The pointer leads into the palettes that startingPalettes() gives and is not the caller's to
// delete. An item is current from the start, so a result does not mean that the dialog was
// accepted: the caller has to check that first.
const StartingPalette *StartingPaletteDialog::chosenPalette() const
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return nullptr;
    const QString id = item->data(Qt::UserRole).toString();
    for (const StartingPalette &palette : startingPalettes()) {
        if (QString::fromUtf8(palette.id.data(), qsizetype(palette.id.size())) == id)
            return &palette;
    }
    return nullptr;
}
