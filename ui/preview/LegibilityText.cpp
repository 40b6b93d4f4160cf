#include "LegibilityText.h"

#include "Legibility.h"
#include "PreviewScene.h"
#include "SlotName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

QString ratioText(const PreviewScene &scene, int slot, int other)
{
    const double value = prismoda::contrastRatio(scene.seenColor(slot), scene.seenColor(other));
    return QLocale().toString(value, 'f', 1);
}

QString hexText(prismoda::Rgb color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The vision as the end of a sentence such as "... with normal vision and with %1".
QString visionWords(prismoda::Vision vision)
{
    using prismoda::Vision;
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return QCoreApplication::translate("LegibilityText", "protanopia");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("LegibilityText", "deuteranopia");
    case Vision::Tritanopia:
        return QCoreApplication::translate("LegibilityText", "tritanopia");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("LegibilityText", "achromatopsia");
    }
    return {};
}

// What a marked slot needs and the colour nearest to it that has it.
QString suggestionText(const PreviewScene &scene, int slot)
{
    const QString target = QLocale().toString(prismoda::LegibleContrast, 'f', 1);
    const std::optional<prismoda::Rgb> suggested = scene.suggestedColor(slot);
    const bool normal = scene.vision() == prismoda::Vision::Normal;
    if (!suggested) {
        return QCoreApplication::translate("LegibilityText",
                                           "It needs %1:1, which no colour reaches on this "
                                           "background with normal vision and with %2.")
            .arg(target, visionWords(scene.vision()));
    }
    if (normal) {
        return QCoreApplication::translate(
                   "LegibilityText", "It needs %1:1; the nearest colour that reaches it is %2.")
            .arg(target, hexText(*suggested));
    }
    return QCoreApplication::translate("LegibilityText",
                                       "It needs %1:1; the nearest colour that reaches it with "
                                       "normal vision and with %2 is %3.")
        .arg(target, visionWords(scene.vision()), hexText(*suggested));
}

} // namespace

QString legibilitySummary(const PreviewScene &scene)
{
    QStringList hard;
    for (const int slot : scene.markedSlots())
        hard.append(QCoreApplication::translate("LegibilityText", "%1 at %2:1")
                        .arg(slotName(slot), ratioText(scene, slot, PreviewScene::BackgroundSlot)));
    if (hard.isEmpty())
        return QStringLiteral("Every spectrum and trace colour stands out from the background.");
    return QStringLiteral("Hard to see against the background: %1.")
        .arg(hard.join(QStringLiteral(", ")));
}

QString legibilityToolTip(const PreviewScene &scene, QSize size, QPoint point)
{
    const int slot = PreviewScene::slotAt(size, point);
    if (slot == 0)
        return {};
    const QString background = ratioText(scene, slot, PreviewScene::BackgroundSlot);
    const QString grid = ratioText(scene, slot, PreviewScene::GridSlot);
    if (!scene.isMarked(slot)) {
        return QCoreApplication::translate("LegibilityText",
                                           "%1: %2:1 against the background, %3:1 against the grid")
            .arg(slotName(slot), background, grid);
    }
    return QCoreApplication::translate(
               "LegibilityText",
               "%1: %2:1 against the background, %3:1 against the grid - hard to see. %4")
        .arg(slotName(slot), background, grid, suggestionText(scene, slot));
}
