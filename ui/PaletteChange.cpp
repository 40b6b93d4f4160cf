/*
 * Undo and redo each hand a whole stored state to the callback, except for the redo that
 * QUndoStack::push() itself runs.
 */
#include "PaletteChange.h"

PaletteChange::PaletteChange(const QString &text, PaletteState before, PaletteState after,
                             Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
      m_apply(std::move(apply))
{}

void PaletteChange::undo()
{
    m_apply(m_before);
}

void PaletteChange::redo()
{
    if (m_done)
        m_apply(m_after);
    m_done = true;
}
