/*
 * Turns a palette slot into what its button shows and says, with a warning when its colour is hard
 * to see on slot 1, the background. showSlot writes the description to the button, and
 * showAccepted later reads it back from there and extends it, so the order of the two matters.
 * SlotToolTips instead asks a callback for the text when a tool tip is due. Suggested colours are
 * kept in one map shared by all callers, so these calls belong on one thread.
 */
#include "SlotButtonView.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "FlatButton.h"
#include "Legibility.h"
#include "SlotName.h"
#include "SuggestColor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QToolTip>

#include <map>
#include <tuple>

using namespace prismoda;

namespace {

using SuggestionKey = std::tuple<std::uint32_t, std::uint32_t, unsigned>;

// Gives each channel its own eight bits, so two colours never share a key: red 1, green 2, blue 3
// becomes 0x010203.
std::uint32_t packed(Rgb color)
{
    return std::uint32_t(color.red) << 16 | std::uint32_t(color.green) << 8 | color.blue;
}

// Each suggestion takes milliseconds; a palette is shown again after every change.
std::map<SuggestionKey, std::optional<Rgb>> &suggestions()
{
    // An empty optional is kept as an answer too, so a colour without a suggestion is not searched
    // for again.
    static std::map<SuggestionKey, std::optional<Rgb>> kept;
    return kept;
}

constexpr std::size_t KeptSuggestions = 4096;

} // namespace

// An empty result means that the slot is the background, that its colour is legible already, or
// that no suggestion was found.
std::optional<Rgb> suggestedSlotColor(const Palette &palette, int slot,
                                      std::span<const Vision> visions)
{
    checkSlot(slot);
    if (slot == 1)
        return std::nullopt;
    const Rgb color = palette.SlotColor(slot);
    const Rgb background = palette.SlotColor(1);
    if (isLegibleOn(color, background, visions))
        return std::nullopt;
    // One bit per vision makes the key independent of order and repeats: values 0 and 2 give 1 | 4
    // = 5 either way round.
    unsigned visionBits = 0;
    for (const Vision vision : visions)
        visionBits |= 1u << unsigned(vision);
    const SuggestionKey key{packed(color), packed(background), visionBits};
    auto &kept = suggestions();
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // Reached only for a key not yet kept. A full map is emptied whole, so the 4097th distinct key
    // ends up alone in it; results are returned by value, so no caller loses one.
    if (kept.size() >= KeptSuggestions)
        kept.clear();
    const std::optional<Rgb> suggested = suggestLegibleColor(color, background, visions);
    kept.emplace(key, suggested);
    return suggested;
}

QString slotDescription(const Palette &palette, int slot, std::span<const Vision> visions,
                        SlotText form)
{
    const bool key = palette.MarkerOf(slot) == KeyMarker;
    const QString name = slotName(slot);
    const QString color = colorText(displayColor(palette.SlotColor(slot)));
    // The background has no contrast with itself to report, so it leaves before the ratio is
    // worked out.
    if (slot == 1) {
        return (key ? QCoreApplication::translate("SlotButtonView", "%1, key colour %2")
                    : QCoreApplication::translate("SlotButtonView", "%1, derived colour %2"))
            .arg(name, color);
    }
    const double ratio = contrastRatio(palette.SlotColor(slot), palette.SlotColor(1));
    // Rounded for reading only, in the user's number format; the legibility checks below use the
    // colours themselves.
    const QString ratioText = QLocale().toString(ratio, 'f', 1);
    if (form == SlotText::WithSuggestion &&
        !isLegibleOn(palette.SlotColor(slot), palette.SlotColor(1), visions)) {
        // Without a suggestion this falls through to the plain "hard to see" text.
        if (const std::optional<Rgb> suggested = suggestedSlotColor(palette, slot, visions)) {
            return (key ? QCoreApplication::translate("SlotButtonView",
                                                      "%1, key colour %2, %3:1 against the "
                                                      "background, hard to see, suggested "
                                                      "colour %4")
                        : QCoreApplication::translate("SlotButtonView",
                                                      "%1, derived colour %2, %3:1 against the "
                                                      "background, hard to see, suggested "
                                                      "colour %4"))
                .arg(name, color, ratioText, colorText(displayColor(*suggested)));
        }
    }
    QString text;
    if (!isLegibleOn(palette.SlotColor(slot), palette.SlotColor(1), visions)) {
        text = key ? QCoreApplication::translate(
                         "SlotButtonView",
                         "%1, key colour %2, %3:1 against the background, hard to see")
                   : QCoreApplication::translate(
                         "SlotButtonView",
                         "%1, derived colour %2, %3:1 against the background, hard to see");
    } else {
        text = key ? QCoreApplication::translate("SlotButtonView",
                                                 "%1, key colour %2, %3:1 against the background")
                   : QCoreApplication::translate(
                         "SlotButtonView", "%1, derived colour %2, %3:1 against the background");
    }
    // One call fills all the places together, so a percent sign inside a name is not taken for a
    // place.
    return text.arg(name, color, ratioText);
}

// Uses the short form, which starts no search for a suggestion.
void showSlot(FlatButton &button, const Palette &palette, int slot, std::span<const Vision> visions)
{
    const Rgb color = palette.SlotColor(slot);
    const bool key = palette.MarkerOf(slot) == KeyMarker;
    const QString description = slotDescription(palette, slot, visions, SlotText::Short);
    const QLocale locale;
    button.setText(QString(QChar(palette.MarkerOf(slot))));
    button.setCaptionColor(displayColor(color));
    button.setToolTip(description);
    button.setAccessibleName(description);
    // The text must begin with the description, as showAccepted looks for it there.
    button.setAccessibleDescription(
        (key ? QCoreApplication::translate(
                   "SlotButtonView",
                   "%1: red %2, green %3, blue %4. A key colour, set by hand with Put.")
             : QCoreApplication::translate("SlotButtonView",
                                           "%1: red %2, green %3, blue %4. A derived colour, "
                                           "filled in between the key colours."))
            .arg(description, locale.toString(color.red), locale.toString(color.green),
                 locale.toString(color.blue)));
}

QString acceptedSlotText(const QString &description)
{
    return QCoreApplication::translate(
               "TAnalyzer", "%1, accepted",
               "a slot hard to see, accepted as it is without a mark in the preview")
        .arg(description);
}

// Call once after each showSlot: a second call would read back the extended name and add
// "accepted" again.
void showAccepted(FlatButton &button)
{
    const QString description = button.accessibleName();
    const QString accepted = acceptedSlotText(description);
    button.setToolTip(accepted);
    button.setAccessibleName(accepted);
    QString more = button.accessibleDescription();
    // Swaps only the leading description, keeping the channel values after it; a text that begins
    // otherwise stays as it is.
    if (more.startsWith(description))
        button.setAccessibleDescription(more.replace(0, description.size(), accepted));
}

SlotToolTips::SlotToolTips(const QList<QAbstractButton *> &buttons,
                           std::function<QString(int)> text, QObject *parent)
    : QObject(parent), m_buttons(buttons), m_text(std::move(text))
{
    for (QAbstractButton *button : m_buttons)
        button->installEventFilter(this);
}

bool SlotToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    // The position in the list decides the slot: index 0 is slot 1, index 22 is slot 23. Anything
    // not in the list gives -1 and goes to the base class.
    const qsizetype at = m_buttons.indexOf(qobject_cast<QAbstractButton *>(watched));
    if (at < 0)
        return QObject::eventFilter(watched, event);
    auto *button = m_buttons[at];
    const auto *help = static_cast<QHelpEvent *>(event);
    // The button's rectangle makes the tip go away once the pointer leaves it.
    QToolTip::showText(help->globalPos(), m_text(int(at) + 1), button, button->rect());
    // Consumes the event, so the button does not show its own stored tool tip instead.
    return true;
}
