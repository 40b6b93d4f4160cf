#pragma once

#include "ChosenFill.h"
#include "ColorSlot.h"
#include "PaletteImport.h"
#include "PaletteMapping.h"

#include <QDialog>
#include <QString>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QScrollArea;
class QLabel;

// What a screen reader gets of the slots: each slot's name, whether it is a key or a derived
// slot, and its colour, in slot order.
QString slotsDescription(const prismoda::PaletteSlots &colorSlots);

// Shows an imported palette of another count than 23 and the 23 slots it will make, with the
// choice of how its colours are placed; the slots shown are those to load once it is accepted.
class ImportMappingDialog : public QDialog
{
    Q_OBJECT

public:
    // source: the name of the file imported, or empty for the clipboard. current: the slots as
    // they are; fill: the fill of the derived slots. The palette holds 2 to 256 colours.
    ImportMappingDialog(const prismoda::ImportedPalette &palette, const QString &source,
                        const prismoda::PaletteSlots &current, prismoda::FillKind fill,
                        QWidget *parent = nullptr);

    prismoda::MapChoice choice() const;
    bool isReversed() const;
    // The slots as the preview shows them.
    const prismoda::PaletteSlots &mappedSlots() const { return m_slots; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updatePreview();
    void drawSourceStrip();

    std::vector<prismoda::Rgb> m_colors;
    prismoda::PaletteSlots m_current;
    prismoda::FillKind m_fill;
    prismoda::PaletteSlots m_slots{};
    QButtonGroup *m_choices = nullptr;
    QCheckBox *m_reverse = nullptr;
    QScrollArea *m_content = nullptr;
    bool m_sized = false;
    QLabel *m_preview = nullptr;
    QLabel *m_sourceStrip = nullptr;
};
