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

// What a mark means and under which vision, in one short sentence.
QString shortMarkLegend(const PreviewScene &scene);
// What a mark means, under which vision, and how to reach the slot it marks.
QString markLegend(const PreviewScene &scene);
// The bands that differ with normal vision but look alike with the scene's vision, named;
// empty when there are none.
QString mergeWarning(const PreviewScene &scene);
