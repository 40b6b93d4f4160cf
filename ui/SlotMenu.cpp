/*
 * Builds and runs the context menu of one colour slot, and catches the events on the slot buttons
 * that ask for it. slotMenuItems works out which items can act and why the others cannot; the
 * caller then fills in the commands, and execSlotMenu shows the result and waits until the menu
 * closes. An empty reason means that the item is enabled, so the reasons carry both state and
 * text. SlotMenuRequests turns events into signals with a slot number and leaves the opening of
 * the menu to whoever is connected.
 */
#include "SlotMenu.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "MarkChoice.h"
#include "Palette.h"
#include "SlotButtonView.h"
#include "SlotName.h"
#include "SuggestColor.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

// Used both for the key shown in the menu and for the test in eventFilter, so the two change
// together.
QKeySequence editColorShortcut()
{
    return QKeySequence(Qt::Key_F2);
}

namespace {

// The reason also decides the state: empty gives an enabled item, other text a greyed one that
// shows it as its tooltip. The command is copied into the connection and must not be empty when
// the item can be chosen, since calling an empty std::function throws.
QAction *addItem(QMenu &menu, const QString &text, const char *name,
                 const std::function<void()> &command, const QString &whyNot = {})
{
    QAction *action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(whyNot.isEmpty());
    if (!whyNot.isEmpty()) {
        action->setToolTip(whyNot);
        action->setStatusTip(whyNot);
    }
    QObject::connect(action, &QAction::triggered, &menu, [command] { command(); });
    return action;
}

} // namespace

void execSlotMenu(const SlotMenuItems &items, QWidget *parent, QPoint globalPosition)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("SlotMenu"));
    menu.setAccessibleName(
        QCoreApplication::translate("SlotMenu", "Commands for %1").arg(items.slotName));
    menu.setToolTipsVisible(true);

    // Which slot the menu is for, at its top: no command, so greyed out and passed over.
    QAction *title = menu.addAction(items.slotName);
    title->setObjectName(QStringLiteral("SlotMenuTitle"));
    title->setEnabled(false);
    menu.addSeparator();

    QAction *edit = addItem(menu, QCoreApplication::translate("SlotMenu", "Edit colour"),
                            "EditColorAction", items.editColor);
    edit->setShortcut(editColorShortcut());
    // Shown here only: F2 works on a focused slot button, not in the whole window.
    edit->setShortcutContext(Qt::WidgetShortcut);
    edit->setShortcutVisibleInContextMenu(true);
    addItem(menu, QCoreApplication::translate("SlotMenu", "Make derived"), "MakeDerivedAction",
            items.makeDerived, items.whyNotDerived);
    menu.addSeparator();
    addItem(menu, QCoreApplication::translate("SlotMenu", "Copy colour"), "CopySlotColorAction",
            items.copyColor);
    addItem(menu, QCoreApplication::translate("SlotMenu", "Paste colour"), "PasteSlotColorAction",
            items.pasteColor,
            items.canPaste
                ? QString()
                : QCoreApplication::translate("SlotMenu", "The clipboard holds no colour."));
    menu.addSeparator();
    QAction *suggested =
        addItem(menu, QCoreApplication::translate("SlotMenu", "Use suggested colour"),
                "UseSuggestedColorAction", items.useSuggestedColor, items.whyNotSuggested);
    // An enabled item has no reason to show, so its tooltip is free to say which colour would be
    // put in.
    if (suggested->isEnabled() && !items.suggestedColor.isEmpty()) {
        suggested->setToolTip(items.suggestedColor);
        suggested->setStatusTip(items.suggestedColor);
    }
    // A choice of the view, checked while the slot's colour is accepted as it is.
    QAction *accept =
        menu.addAction(QCoreApplication::translate("SlotMenu", "Accept hard-to-see colour"));
    // Not made by addItem, since this item hands its new state to the command and has a tooltip
    // while enabled too.
    accept->setObjectName(QStringLiteral("AcceptColorAction"));
    accept->setCheckable(true);
    accept->setChecked(items.accepted);
    accept->setEnabled(items.whyNotAccepted.isEmpty());
    accept->setToolTip(items.whyNotAccepted.isEmpty()
                           ? QCoreApplication::translate(
                                 "SlotMenu", "Checked, the colour gets no mark in the preview.")
                           : items.whyNotAccepted);
    accept->setStatusTip(accept->toolTip());
    QObject::connect(accept, &QAction::triggered, &menu,
                     [command = items.acceptColor](bool accepted) { command(accepted); });
    // Menu items have no description of their own for screen readers: the menu tells why
    // items are greyed out.
    QStringList whyNot;
    // The title is greyed out as well but has no reason to tell. Separators count as enabled and
    // drop out at the first test.
    for (const QAction *action : menu.actions()) {
        if (!action->isEnabled() && action != title)
            whyNot << action->toolTip();
    }
    menu.setAccessibleDescription(whyNot.join(QLatin1Char(' ')));
    menu.exec(globalPosition);
}

// A button's position in the list becomes its slot number, so the buttons must come in slot order.
SlotMenuRequests::SlotMenuRequests(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent), m_buttons(buttons)
{
    for (QAbstractButton *button : m_buttons)
        button->installEventFilter(this);
}

// A true result ends the event here: a context menu event does not travel on to the parent
// widgets, and the button does not see F2.
bool SlotMenuRequests::eventFilter(QObject *watched, QEvent *event)
{
    const bool menu = event->type() == QEvent::ContextMenu;
    // The type is tested first because the casts are valid for key events alone. The combination
    // includes the modifiers, so Ctrl+F2 does not match, and the repeats of a held key are left
    // out so that one press makes one request.
    const bool edit =
        event->type() == QEvent::KeyPress &&
        QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()) == editColorShortcut() &&
        !static_cast<QKeyEvent *>(event)->isAutoRepeat();
    if (!menu && !edit)
        return QObject::eventFilter(watched, event);
    // Compared as objects: a button being destroyed is no button any more.
    const auto found = std::find_if(m_buttons.cbegin(), m_buttons.cend(),
                                    [watched](const QObject *button) { return button == watched; });
    if (found == m_buttons.cend())
        return QObject::eventFilter(watched, event);
    // The button at index 3 is slot 4.
    const int slot = int(found - m_buttons.cbegin()) + 1;
    if (menu)
        emit menuRequested(slot, static_cast<QContextMenuEvent *>(event)->globalPos());
    else
        emit editRequested(slot);
    return true;
}

SlotMenuItems slotMenuItems(const prismoda::Palette &palette, int slot,
                            const std::function<std::vector<prismoda::Vision>()> &checkedVisions,
                            const MarkChoice &marks, bool canPaste)
{
    using namespace prismoda;
    // The texts keep the context of the window that named them first.
    SlotMenuItems items;
    items.slotName = slotName(slot);
    // A fixed key slot is tested first, so it gets its own reason whatever its marker. A key slot
    // that is not fixed passes both tests and keeps an empty reason.
    if (isFixedKeySlot(slot))
        items.whyNotDerived =
            QCoreApplication::translate("TAnalyzer", "%1 is a fixed key slot and stays one.")
                .arg(items.slotName);
    else if (palette.MarkerOf(slot) != KeyMarker)
        items.whyNotDerived =
            QCoreApplication::translate("TAnalyzer", "%1 is already derived.").arg(items.slotName);
    items.canPaste = canPaste;
    // The background is not measured against itself, nor are the visions asked for it.
    const std::vector<Vision> visions = slot == 1 ? std::vector<Vision>() : checkedVisions();
    // False for slot 1 too, so the cases below have to test for slot 1 before they use this.
    const bool legible =
        slot != 1 && isLegibleOn(palette.SlotColor(slot), palette.SlotColor(1), visions);
    const QString background =
        QCoreApplication::translate(
            "TAnalyzer", "%1 is the background that the other colours are measured against.")
            .arg(items.slotName);
    const QString standsOut =
        QCoreApplication::translate("TAnalyzer", "%1 stands out from the background already.")
            .arg(items.slotName);
    // The search for a colour comes last, as it takes time and is needed only for a slot that is
    // hard to see. It sets suggestedColor when it finds one, and whyNotSuggested otherwise.
    if (slot == 1) {
        items.whyNotSuggested = background;
    } else if (legible) {
        items.whyNotSuggested = standsOut;
    } else if (const std::optional<Rgb> suggested = suggestedSlotColor(palette, slot, visions)) {
        items.suggestedColor = QCoreApplication::translate("TAnalyzer", "Puts %1 into %2.")
                                   .arg(colorText(displayColor(*suggested)), items.slotName);
    } else {
        items.whyNotSuggested = QCoreApplication::translate(
            "TAnalyzer", "No colour stands out from this background for every vision checked.");
    }
    items.accepted = marks.isAcceptedAlone(slot);
    // A slot accepted earlier keeps its item enabled even when its colour is legible, so that the
    // check can be taken off again. Not accepted and legible gives the reason standsOut.
    if (slot == 1)
        items.whyNotAccepted = background;
    else if (!items.accepted && legible)
        items.whyNotAccepted = standsOut;
    return items;
}
