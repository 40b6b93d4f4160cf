#pragma once

#include "StartingPalettes.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

// The check of a palette in words: "Passes for every viewer", or the visions it fails for.
QString checkResultText(const std::vector<prismoda::VisionCheck> &checks);
// A starting palette's name in the user's language.
QString startingPaletteName(const prismoda::StartingPalette &palette);
// The names that startingPaletteName can translate, as written for the translators.
QStringList translatablePaletteNames();

// Lists the built-in palettes, each with a strip of its 23 colours and the result of its check,
// and lets the user pick one: with the Use button, a double click or Enter.
class StartingPaletteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StartingPaletteDialog(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    // The palette picked, or nullptr when none is current.
    const prismoda::StartingPalette *chosenPalette() const;

private:
    QListWidget *m_list = nullptr;
};
