#include "LegibilityText.h"

#include "Legibility.h"
#include "PreviewScene.h"

#include <QStringList>

namespace {

QString slotName(int slot)
{
    if (slot < PreviewScene::NewestTraceSlot) {
        const int band = slot - PreviewScene::TopBandSlot + 1;
        return QStringLiteral("Spectrum %1 (colour %2)").arg(band).arg(slot);
    }
    const int trace = slot - PreviewScene::NewestTraceSlot + 1;
    return QStringLiteral("Trace %1 (colour %2)").arg(trace).arg(slot);
}

QString ratioText(const PreviewScene &scene, int slot, int other)
{
    const double value = prismoda::contrastRatio(scene.seenColor(slot), scene.seenColor(other));
    return QString::number(value, 'f', 1);
}

} // namespace

QString legibilitySummary(const PreviewScene &scene)
{
    QStringList hard;
    for (const int slot : scene.markedSlots())
        hard.append(QStringLiteral("%1 at %2:1")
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
    QString text = QStringLiteral("%1: %2:1 against the background, %3:1 against the grid")
                       .arg(slotName(slot), ratioText(scene, slot, PreviewScene::BackgroundSlot),
                            ratioText(scene, slot, PreviewScene::GridSlot));
    if (scene.isMarked(slot))
        text += QStringLiteral(" - hard to see");
    return text;
}
