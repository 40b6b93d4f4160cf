#pragma once

#include "Legibility.h"
#include "Palette.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class FlatButton;
class QAbstractButton;

// For a slot other than the background whose colour is not legible on the background with
// normal vision and each of the visions, the nearest colour that is (see
// prismoda::suggestLegibleColor); nothing otherwise. Suggestions are kept for the colours met
// before, so that showing a palette again costs nothing.
std::optional<prismoda::Rgb> suggestedSlotColor(const prismoda::Palette &palette, int slot,
                                                std::span<const prismoda::Vision> visions = {});

enum class SlotText
{
    Short,          // without the suggested colour, which takes milliseconds to find
    WithSuggestion, // as the tooltip shows it
};

// The slot's name, kind and colour, and for every slot but the background its contrast ratio
// against the background, such as
// "Spectrum 2 (slot 4), derived colour #11FFFF, 1.3:1 against the background, hard to see,
// suggested colour #4E6B6B". A colour is hard to see when it is not legible with normal
// vision and each of the visions.
QString slotDescription(const prismoda::Palette &palette, int slot,
                        std::span<const prismoda::Vision> visions = {},
                        SlotText form = SlotText::WithSuggestion);

// Shows one slot on its button: the marker as caption, the slot's colour as the caption's
// colour, and its short description as tooltip and for screen readers.
void showSlot(FlatButton &button, const prismoda::Palette &palette, int slot,
              std::span<const prismoda::Vision> visions = {});

// The description of a slot hard to see whose colour is accepted as it is.
QString acceptedSlotText(const QString &description);
// Says on a slot button that showSlot showed that its colour, hard to see, is accepted.
void showAccepted(FlatButton &button);

// Shows the slot buttons' tooltips with the text made for the slot when it is asked for, so
// that a suggested colour is looked for only under the pointer and not on every change.
class SlotToolTips : public QObject
{
public:
    // buttons[0] is slot 1.
    SlotToolTips(const QList<QAbstractButton *> &buttons, std::function<QString(int slot)> text,
                 QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
    std::function<QString(int)> m_text;
};
