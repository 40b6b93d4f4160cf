#pragma once

#include "FlatButton.h"
#include "PaletteEditor.h"
#include "PreviewWindow.h"

#include <QScrollBar>
#include <QUndoStack>
#include <QWidget>

#include <type_traits>

// The parts of a main window that tests look at, found by their object names; a part that must
// be there and is not fails the test.

template <typename T> T *partOf(const QWidget *window, const QString &name)
{
    T *part = window->findChild<T *>(name);
    if (!part)
        qFatal("the window has no %s", qPrintable(name));
    return part;
}

inline PaletteEditor *editorOf(const QWidget *window)
{
    return partOf<PaletteEditor>(window, QStringLiteral("PaletteEditor"));
}

inline const prismoda::Palette &paletteOf(const QWidget *window)
{
    return editorOf(window)->palette();
}

inline QUndoStack *undoStackOf(const QWidget *window)
{
    return partOf<QUndoStack>(window, QStringLiteral("UndoStack"));
}

inline FlatButton *slotButtonOf(const QWidget *window, int slot)
{
    return partOf<FlatButton>(window, QStringLiteral("Color%1").arg(slot));
}

// The colour the R, G and B scroll bars mix.
inline QColor mixerColorOf(const QWidget *window)
{
    return QColor(partOf<QScrollBar>(window, QStringLiteral("Red"))->value(),
                  partOf<QScrollBar>(window, QStringLiteral("Green"))->value(),
                  partOf<QScrollBar>(window, QStringLiteral("Blue"))->value());
}

// The live preview, once it was opened; null before.
inline PreviewWindow *previewOf(const QWidget *window)
{
    return window->findChild<PreviewWindow *>(QStringLiteral("PreviewWindow"));
}

// The same for a window given by reference or owned by a smart pointer.
template <typename Window> const QWidget *windowWidget(const Window &window)
{
    if constexpr (std::is_base_of_v<QWidget, Window>)
        return &window;
    else
        return &*window;
}
template <typename Window> PaletteEditor *editorOf(const Window &window)
{
    return editorOf(windowWidget(window));
}
template <typename Window> const prismoda::Palette &paletteOf(const Window &window)
{
    return paletteOf(windowWidget(window));
}
template <typename Window> QUndoStack *undoStackOf(const Window &window)
{
    return undoStackOf(windowWidget(window));
}
template <typename Window> FlatButton *slotButtonOf(const Window &window, int slot)
{
    return slotButtonOf(windowWidget(window), slot);
}
template <typename Window> QColor mixerColorOf(const Window &window)
{
    return mixerColorOf(windowWidget(window));
}
template <typename Window> PreviewWindow *previewOf(const Window &window)
{
    return previewOf(windowWidget(window));
}
