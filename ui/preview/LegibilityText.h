#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class PreviewScene;

// How well the scene's spectrum and trace colours stand out, in words: the tooltips of the
// analyser's rows and of the marks, and the frames' description for a screen reader.

// The marked colours with their ratios against the background.
QString legibilitySummary(const PreviewScene &scene);
// The contrast of the slot whose band row or mark lies at point of a frame of that size with
// the background and the grid; empty where there is none.
QString legibilityToolTip(const PreviewScene &scene, QSize size, QPoint point);
