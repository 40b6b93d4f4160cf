/*
 * Turns edits of the palette into undoable steps. The editing methods hand record a function that
 * changes m_palette and, where needed, m_putEnabled, and that emits changed through show as it
 * goes. If the state differs afterwards, record pushes the states before and after as one
 * PaletteChange and emits paletteChanged. Undo and later redos come back through apply, which
 * restores both members without recording anything.
 */
#include "PaletteEditor.h"

#include "Preferences.h"
#include "SlotName.h"

#include <QCoreApplication>
#include <QUndoStack>

using namespace prismoda;

PaletteEditor::PaletteEditor(Preferences &preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_undoStack(new QUndoStack(this))
{
    setObjectName(QStringLiteral("PaletteEditor"));
    m_undoStack->setObjectName(QStringLiteral("UndoStack"));
}

void PaletteEditor::show(Changes what, int slot)
{
    emit changed(what, slot);
}

void PaletteEditor::apply(const PaletteState &state)
{
    // Both members are restored before any signal goes out, so a receiver never sees the palette
    // of one state with the Put flag of another.
    m_palette = state.palette;
    m_putEnabled = state.putEnabled;
    show(Everything);
    emit paletteChanged();
}

void PaletteEditor::record(const QString &text, const std::function<void()> &edits)
{
    const PaletteState before = state();
    edits();
    PaletteState after = state();
    // An edit that leaves the palette and the Put flag equal adds no undo step and no
    // paletteChanged, though its changed signals have already gone out.
    if (after == before)
        return;
    m_undoStack->push(new PaletteChange(text, before, std::move(after),
                                        [this](const PaletteState &state) { apply(state); }));
    // The push does not reach apply, as the first redo is skipped, so the signal has to be emitted
    // here.
    emit paletteChanged();
}

void PaletteEditor::select(int slot)
{
    record(QCoreApplication::translate("TAnalyzer", "Select %1").arg(slotName(slot)), [&] {
        m_putEnabled = m_palette.SelectSlot(slot);
        show(Colors | CurrentSlot | PutEnabled, slot);
    });
}

void PaletteEditor::put(Rgb color)
{
    record(QCoreApplication::translate("TAnalyzer", "Put"), [&] {
        m_palette.PutColor(color, m_preferences.fill());
        show(Colors);
    });
}

void PaletteEditor::clear()
{
    record(QCoreApplication::translate("TAnalyzer", "Clear"), [&] {
        m_palette.Clear();
        show(Colors);
    });
}

void PaletteEditor::loadColors(const PaletteColors &colors, const QString &undoText)
{
    openColors(colors, undoText, [] { return false; });
}

void PaletteEditor::openColors(const PaletteColors &colors, const QString &undoText,
                               const std::function<bool()> &afterLoad)
{
    record(undoText, [&] {
        m_palette.LoadAll(colors);
        show(Colors);
        // Returning false ends only this function: record still makes the load an undo step,
        // without gradients and with the Put flag as it was. Returning true puts load and
        // gradients into the same step.
        if (!afterLoad())
            return;
        m_palette.FindGradients(m_preferences.fill());
        show(Colors);
        m_putEnabled = m_palette.CanPut();
        show(PutEnabled);
    });
}

void PaletteEditor::loadSlots(const PaletteSlots &colorSlots, const QString &undoText)
{
    record(undoText, [&] {
        m_palette.LoadSlots(colorSlots);
        show(Colors);
        m_putEnabled = m_palette.CanPut();
        show(PutEnabled);
    });
}

void PaletteEditor::editSlot(int slot)
{
    record(QCoreApplication::translate("TAnalyzer", "Edit colour of %1").arg(slotName(slot)), [&] {
        m_palette.EditSlot(slot);
        m_putEnabled = true;
        show(Colors | CurrentSlot | PutEnabled, slot);
    });
}

void PaletteEditor::makeDerived(int slot)
{
    if (!m_palette.CanMakeDerived(slot))
        return;
    record(QCoreApplication::translate("TAnalyzer", "Make %1 derived").arg(slotName(slot)), [&] {
        m_palette.MakeDerived(slot);
        // The Put flag belongs to the current slot, so making another slot derived leaves it
        // alone.
        if (slot == m_palette.CurrentSlot())
            m_putEnabled = false;
        show(Colors | PutEnabled, slot);
    });
}

void PaletteEditor::putInto(int slot, Rgb color, const QString &undoText)
{
    record(undoText, [&] {
        // PutColor takes no slot, so EditSlot must come first to direct the colour to this one.
        m_palette.EditSlot(slot);
        m_palette.PutColor(color, m_preferences.fill());
        m_putEnabled = true;
        show(Everything);
    });
}

void PaletteEditor::goToSlot(int slot)
{
    record(QCoreApplication::translate("TAnalyzer", "Select %1").arg(slotName(slot)), [&] {
        m_putEnabled = m_palette.MakeCurrent(slot);
        show(CurrentSlot | PutEnabled);
    });
}

void PaletteEditor::refill()
{
    // The fill is read from the preferences, so a new one must be set there before this call. Undo
    // brings back the colours but not the preference, which is not in PaletteState.
    record(QCoreApplication::translate("TAnalyzer", "Change the gradient fill"), [&] {
        m_palette.Refill(m_preferences.fill());
        show(Colors);
    });
}

void PaletteEditor::findGradients()
{
    record(QCoreApplication::translate("TAnalyzer", "Find gradients"), [&] {
        const Palette before = m_palette;
        m_palette.FindGradients(m_preferences.fill());
        // Put's state stays as it is when no gradient was found.
        if (m_palette == before)
            return;
        show(Colors);
        m_putEnabled = m_palette.CanPut();
        show(PutEnabled);
    });
}
