/*
 * Watches each button's toggled signal and unchecks the others when one becomes checked; their own
 * signals carry false and go no further.
 */
#include "LatchGroup.h"

void LatchGroup::addButton(QAbstractButton *button)
{
    m_buttons.append(button);
    connect(button, &QAbstractButton::toggled, this, [this, button](bool checked) {
        if (checked)
            release(button);
    });
    // Keeps release() from reaching a deleted button.
    connect(button, &QObject::destroyed, this, [this, button] { m_buttons.removeOne(button); });
}

void LatchGroup::release(const QAbstractButton *pressed)
{
    for (QAbstractButton *button : m_buttons) {
        if (button != pressed)
            button->setChecked(false);
    }
}
