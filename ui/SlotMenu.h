#pragma once

#include "Legibility.h"
#include "Palette.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;
struct MarkChoice;

// What the menu of one slot offers and what its items do.
struct SlotMenuItems
{
    QString slotName;
    // Why the slot cannot be made derived; empty when it can.
    QString whyNotDerived;
    bool canPaste = false;
    // Why the slot has no suggested colour; empty when it has one.
    QString whyNotSuggested;
    // What Use suggested colour would put in, when it can.
    QString suggestedColor;
    // Whether the slot's colour is accepted as it is without a mark, and why that cannot be
    // chosen; empty when it can.
    bool accepted = false;
    QString whyNotAccepted;
    std::function<void()> editColor;
    std::function<void()> makeDerived;
    std::function<void()> copyColor;
    std::function<void()> pasteColor;
    std::function<void()> useSuggestedColor;
    std::function<void(bool accepted)> acceptColor;
};

// What the menu of the slot offers for the palette, its colours checked against the visions
// given; its commands are left empty.
SlotMenuItems slotMenuItems(const prismoda::Palette &palette, int slot,
                            const std::function<std::vector<prismoda::Vision>()> &checkedVisions,
                            const MarkChoice &marks, bool canPaste);

// The key that edits the colour of a focused slot button: F2.
QKeySequence editColorShortcut();

// The menu of one slot, named "SlotMenu": Edit colour, Make derived, Copy colour, Paste
// colour, Use suggested colour and the check Accept hard-to-see colour. Items that cannot act are
// greyed out and say why in their tooltip.
void execSlotMenu(const SlotMenuItems &items, QWidget *parent, QPoint globalPosition);

// Catches a context menu event on a slot button (a right click, the menu key, Shift+F10), so
// that it opens the slot's own menu instead of the window's, and F2 on a focused slot button.
// The slots are numbered from 1 in the order of the buttons.
class SlotMenuRequests : public QObject
{
    Q_OBJECT

public:
    SlotMenuRequests(const QList<QAbstractButton *> &buttons, QObject *parent);

signals:
    void menuRequested(int slot, QPoint globalPosition);
    void editRequested(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
};
