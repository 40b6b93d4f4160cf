#pragma once

#include "Palette.h"

#include <QUndoCommand>

#include <functional>

// What an undo step restores: the palette and whether Put is allowed. The mixer is not part of
// it.
struct PaletteState
{
    prismoda::Palette palette;
    bool putEnabled = true;

    friend bool operator==(const PaletteState &, const PaletteState &) = default;
};

// One change of the palette. It is pushed after the change was made, so its first redo does
// nothing.
class PaletteChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const PaletteState &)>;

    PaletteChange(const QString &text, PaletteState before, PaletteState after, Apply apply);

    void undo() override;
    void redo() override;

private:
    PaletteState m_before;
    PaletteState m_after;
    Apply m_apply;
    bool m_done = false;
};
