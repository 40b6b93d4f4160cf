#pragma once

#include "ChosenFill.h"
#include "Palette.h"
#include "PaletteChange.h"

#include <QObject>

#include <functional>

class QUndoStack;

namespace prismoda {
class Preferences;
}

// The palette being edited, with its undo stack and whether Put may run. Each edit is one undo
// step, recorded only when it changed the palette or Put's state; the fills it runs are the one
// the preferences hold.
class PaletteEditor : public QObject
{
    Q_OBJECT

public:
    // What an edit changed, for what shows the palette.
    enum Change
    {
        Colors = 0x1,
        CurrentSlot = 0x2,
        PutEnabled = 0x4,
        Everything = Colors | CurrentSlot | PutEnabled
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit PaletteEditor(prismoda::Preferences &preferences, QObject *parent = nullptr);

    const prismoda::Palette &palette() const { return m_palette; }
    bool isPutEnabled() const { return m_putEnabled; }
    QUndoStack *undoStack() const { return m_undoStack; }

    // A click on the slot's button.
    void select(int slot);
    void put(prismoda::Rgb color);
    void clear();
    // Every slot a key slot with these colours, as Open and Paste palette load them.
    void loadColors(const prismoda::PaletteColors &colors, const QString &undoText);
    // As loadColors, then, when afterLoad says so, the gradients found.
    void openColors(const prismoda::PaletteColors &colors, const QString &undoText,
                    const std::function<bool()> &afterLoad);
    // The colours and markers of a starting palette or of an import.
    void loadSlots(const prismoda::PaletteSlots &colorSlots, const QString &undoText);
    // The slot becomes current and a key slot, ready for Put.
    void editSlot(int slot);
    // As a click on a key slot does, without making it current: no colour is filled in again.
    void makeDerived(int slot);
    // Edit colour and Put, as one change.
    void putInto(int slot, prismoda::Rgb color, const QString &undoText);
    // Makes the slot current without toggling it.
    void goToSlot(int slot);
    // The derived slots filled again with the fill the preferences hold now.
    void refill();
    void findGradients();

signals:
    // After every edit, undo and redo included; slot is the only slot whose look changed, or 0.
    void changed(PaletteEditor::Changes what, int slot);
    // After every recorded step and every undo and redo.
    void paletteChanged();

private:
    PaletteState state() const { return {m_palette, m_putEnabled}; }
    void apply(const PaletteState &state);
    // Runs the edits as one undo step named text, recorded if anything changed.
    void record(const QString &text, const std::function<void()> &edits);
    void show(Changes what, int slot = 0);

    prismoda::Preferences &m_preferences;
    prismoda::Palette m_palette;
    bool m_putEnabled = true;
    QUndoStack *m_undoStack;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PaletteEditor::Changes)
