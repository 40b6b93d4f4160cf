#pragma once

#include <QFileDialog>

// A file dialog whose file name completion list closes with it.
QFileDialog *newFileDialog(QWidget *parent);

// A file dialog for palette files: titled "Open" or "Save", listing only files named
// prismoda.txt, named OpenDialog or SaveDialog.
QFileDialog *makePaletteFileDialog(QWidget *parent, QFileDialog::AcceptMode mode);

// Shows the dialog in folder (its own choice when empty) with prismoda.txt offered; the chosen
// file, or empty when cancelled.
QString choosePaletteFile(QFileDialog &dialog, const QString &folder);
