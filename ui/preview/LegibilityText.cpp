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
    const QString text =
        scene.isMarked(slot)
            ? QCoreApplication::translate(
                  "LegibilityText",
                  "%1: %2:1 against the background, %3:1 against the grid - hard to see")
            : QCoreApplication::translate("LegibilityText",
                                          "%1: %2:1 against the background, %3:1 against the grid");
    return text.arg(slotName(slot), ratioText(scene, slot, PreviewScene::BackgroundSlot),
                    ratioText(scene, slot, PreviewScene::GridSlot));
}
