/*
 * Puts what a PreviewScene finds about hard-to-see colours and look-alike bands into translated
 * sentences for a summary, a tooltip, legends and a warning. Each function reads the scene afresh
 * and keeps nothing, so a text is out of date once the scene changes. Small helpers supply the
 * contrast ratio, the name of the vision and the suggested colour, and the public functions choose
 * a sentence by vision and by what is marked or accepted. Numbers go through QLocale and so follow
 * the user's number format.
 */
#include "LegibilityText.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "Legibility.h"
#include "PreviewScene.h"
#include "SlotName.h"
#include "VisionName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

QString ratioText(const PreviewScene &scene, int slot, int other)
{
    // Uses the colours as the scene shows them, not the palette's own. One decimal is kept, so
    // 2.96 reads as 3.0; whether a slot is marked must therefore come from the scene and not from
    // this text.
    const double value = prismoda::contrastRatio(scene.seenColor(slot), scene.seenColor(other));
    return QLocale().toString(value, 'f', 1);
}

// The vision as the end of a sentence such as "... with normal vision and with %1", which
// normal vision never ends.
QString visionEnding(prismoda::Vision vision)
{
    // The empty result would leave a sentence ending in "with .", so callers choose a separate
    // wording for normal vision before they use this.
    return vision == prismoda::Vision::Normal ? QString() : visionWords(vision);
}

// What a marked slot needs and the colour nearest to it that has it.
QString suggestionText(const PreviewScene &scene, int slot)
{
    const QString target = QLocale().toString(prismoda::LegibleContrast, 'f', 1);
    const std::optional<prismoda::Rgb> suggested = scene.suggestedColor(slot);
    const bool normal = scene.vision() == prismoda::Vision::Normal;
    // Has to come first, as both sentences further down dereference the suggestion.
    if (!suggested) {
        return QCoreApplication::translate("LegibilityText",
                                           "It needs %1:1, which no colour reaches on this "
                                           "background with normal vision and with %2.")
            .arg(target, visionEnding(scene.vision()));
    }
    if (normal) {
        return QCoreApplication::translate(
                   "LegibilityText", "It needs %1:1; the nearest colour that reaches it is %2.")
            .arg(target, colorText(displayColor(*suggested)));
    }
    // Under another vision the suggested colour has to reach the target twice, with normal vision
    // and with the one shown, so the sentence names both.
    return QCoreApplication::translate("LegibilityText",
                                       "It needs %1:1; the nearest colour that reaches it with "
                                       "normal vision and with %2 is %3.")
        .arg(target, visionEnding(scene.vision()), colorText(displayColor(*suggested)));
}

} // namespace

QString legibilitySummary(const PreviewScene &scene)
{
    // Two lists are compared: all marked slots, and those whose mark is shown. The difference is
    // taken as the number accepted, which holds only while the shown marks are a subset of the
    // marked slots.
    const QList<int> marked = scene.markedSlots();
    QStringList hard;
    for (const int slot : scene.shownMarks())
        hard.append(QCoreApplication::translate("LegibilityText", "%1 at %2:1")
                        .arg(slotName(slot), ratioText(scene, slot, PreviewScene::BackgroundSlot)));
    // Tests marked and not hard: when all hard-to-see colours were accepted, hard is empty too,
    // yet it would be wrong to say that every colour stands out.
    if (marked.isEmpty())
        return QCoreApplication::translate(
            "LegibilityText", "Every spectrum and trace colour stands out from the background.");
    // With 5 marked slots and 2 shown marks, 3 are accepted: the text counts 5 and 3, then names
    // the 2 with their ratios.
    const auto accepted = int(marked.size() - hard.size());
    if (accepted == 0)
        return QCoreApplication::translate("LegibilityText",
                                           "Hard to see against the background: %1.")
            .arg(hard.join(QStringLiteral(", ")));
    // The accepted colours are counted, not named: they were accepted as they are.
    const QString count =
        QCoreApplication::translate("LegibilityText",
                                    "Colours hard to see: %1; accepted as they are: %2.")
            .arg(QLocale().toString(int(marked.size())), QLocale().toString(accepted));
    if (hard.isEmpty())
        return count;
    return QCoreApplication::translate("LegibilityText",
                                       "%1 Not accepted and hard to see against the background: "
                                       "%2.")
        .arg(count, hard.join(QStringLiteral(", ")));
}

QString legibilityToolTip(const PreviewScene &scene, QSize size, QPoint point)
{
    const int slot = PreviewScene::slotAt(size, point);
    // Slot 0 stands for a point on no slot and gives an empty tooltip.
    if (slot == 0)
        return {};
    const QString background = ratioText(scene, slot, PreviewScene::BackgroundSlot);
    const QString grid = ratioText(scene, slot, PreviewScene::GridSlot);
    if (!scene.isMarked(slot)) {
        return QCoreApplication::translate("LegibilityText",
                                           "%1: %2:1 against the background, %3:1 against the grid")
            .arg(slotName(slot), background, grid);
    }
    // The suggestion is worked out only for a marked slot, since its wording assumes that the
    // colour misses the target.
    return QCoreApplication::translate(
               "LegibilityText",
               "%1: %2:1 against the background, %3:1 against the grid - hard to see. %4")
        .arg(slotName(slot), background, grid, suggestionText(scene, slot));
}

QString shortMarkLegend(const PreviewScene &scene)
{
    const QString target = QLocale().toString(prismoda::LegibleContrast, 'f', 1);
    // Two questions, whether traces are marked and whether vision is normal, give four whole
    // sentences. The order of the tests matters: once the first has failed, unmarked traces imply
    // another vision, so visionEnding is not empty there.
    const bool traces = scene.markChoice().markTraces;
    if (!traces && scene.vision() == prismoda::Vision::Normal) {
        return QCoreApplication::translate("LegibilityText",
                                           "\u26A0 marks a colour below %1:1; the traces are "
                                           "not marked.")
            .arg(target);
    }
    if (!traces) {
        return QCoreApplication::translate("LegibilityText",
                                           "\u26A0 marks a colour below %1:1 with %2; the traces "
                                           "are not marked.")
            .arg(target, visionEnding(scene.vision()));
    }
    if (scene.vision() == prismoda::Vision::Normal) {
        return QCoreApplication::translate("LegibilityText", "\u26A0 marks a colour below %1:1.")
            .arg(target);
    }
    return QCoreApplication::translate("LegibilityText",
                                       "\u26A0 marks a colour below %1:1 with %2.")
        .arg(target, visionEnding(scene.vision()));
}

// Declared here because markLegend calls it ahead of its definition.
static QString markLegendAlone(const PreviewScene &scene);

// What the user accepted without a mark, in sentences to follow the legend; empty when nothing.
QString acceptedMarksText(const PreviewScene &scene)
{
    QStringList sentences;
    // Independent of the count below, so the result may hold either sentence, both or none.
    if (!scene.markChoice().markTraces)
        sentences.append(QCoreApplication::translate(
            "LegibilityText", "The oscilloscope traces are not marked; Mark the oscilloscope "
                              "traces in the Marks menu marks them again."));
    const QList<int> marked = scene.markedSlots();
    // Asks about each marked slot by itself, unlike legibilitySummary, which subtracts the shown
    // marks from the marked slots. The two counts answer different questions and should not be
    // swapped.
    const auto accepted = int(std::count_if(marked.cbegin(), marked.cend(), [&](int slot) {
        return scene.markChoice().isAcceptedAlone(slot);
    }));
    if (accepted > 0)
        sentences.append(QCoreApplication::translate("LegibilityText",
                                                     "Colours hard to see accepted as they are "
                                                     "and not marked: %1; the Marks menu lists "
                                                     "them.")
                             .arg(QLocale().toString(accepted)));
    return sentences.join(QLatin1Char(' '));
}

QString markLegend(const PreviewScene &scene)
{
    const QString accepted = acceptedMarksText(scene);
    const QString legend = markLegendAlone(scene);
    // The space is added only when a second part follows, so the legend alone has no trailing
    // blank.
    return accepted.isEmpty() ? legend : legend + QLatin1Char(' ') + accepted;
}

static QString markLegendAlone(const PreviewScene &scene)
{
    const QString target = QLocale().toString(prismoda::LegibleContrast, 'f', 1);
    // Normal vision has a sentence of its own because visionEnding gives no words for it.
    if (scene.vision() == prismoda::Vision::Normal) {
        return QCoreApplication::translate(
                   "LegibilityText",
                   "A triangle beside a band or a trace marks a colour below %1:1 against the "
                   "background with normal vision. Click it, or choose it from the Marks menu, "
                   "to make its slot current in the main window.")
            .arg(target);
    }
    return QCoreApplication::translate(
               "LegibilityText",
               "A triangle beside a band or a trace marks a colour below %1:1 against the "
               "background as seen with %2. Click it, or choose it from the Marks menu, to make "
               "its slot current in the main window.")
        .arg(target, visionEnding(scene.vision()));
}

QString mergeWarning(const PreviewScene &scene)
{
    // Enough to act on; the rest are counted.
    constexpr int NamedPairs = 6;
    // Both sentences below begin with the vision's name, so they rely on the scene listing no
    // merged pairs under normal vision.
    const auto &merged = scene.mergedBands();
    if (merged.empty())
        return {};
    QStringList pairs;
    for (const prismoda::MergedBands &pair : merged) {
        // Stops at the limit and keeps the first pairs in the scene's order.
        if (pairs.size() == NamedPairs)
            break;
        pairs.append(QCoreApplication::translate("LegibilityText", "%1 with %2")
                         .arg(slotName(pair.first), slotName(pair.second)));
    }
    // Decides only which sentence is used; the number shown is the total. With 8 pairs, 6 are
    // named, more is 2 and the text says "8 pairs in all". With exactly 6, more is 0 and the list
    // stands as complete.
    const int more = int(merged.size()) - int(pairs.size());
    const QString list = pairs.join(QStringLiteral("; "));
    if (more == 0) {
        return QCoreApplication::translate("LegibilityText",
                                           "With %1 these bands look alike although they differ "
                                           "with normal vision: %2.")
            .arg(visionEnding(scene.vision()), list);
    }
    return QCoreApplication::translate("LegibilityText",
                                       "With %1 these bands look alike although they differ with "
                                       "normal vision: %2, and others, %3 pairs in all.")
        .arg(visionEnding(scene.vision()), list, QLocale().toString(int(merged.size())));
}
