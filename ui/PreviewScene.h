#pragma once

#include "Palette.h"

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <array>
#include <utility>

class QPainter;

// A spectrum analyser above an oscilloscope, both driven by a synthetic test signal and drawn
// in the 23 palette colours. A frame depends only on the colours, its number and its size.
class PreviewScene
{
public:
    static constexpr int BarCount = 24;
    static constexpr int BandCount = 16;
    static constexpr int SampleCount = 256;
    // The newest trace and the older ones that fade out behind it.
    static constexpr int TraceCount = 5;
    // A trace covers its line and the pixels just right of and below it.
    static constexpr int TraceThickness = 2;

    static constexpr int BackgroundSlot = 1;
    static constexpr int GridSlot = 2;
    static constexpr int TopBandSlot = 3;
    static constexpr int NewestTraceSlot = 19;

    using Signal = std::array<double, SampleCount>;
    using Levels = std::array<double, BarCount>;

    PreviewScene();
    explicit PreviewScene(const prismoda::PaletteColors &colors);

    void setColors(const prismoda::PaletteColors &colors);
    const prismoda::PaletteColors &colors() const { return m_colors; }
    QColor slotColor(int slot) const;

    // Paints frame into the rectangle (0, 0, size) of painter.
    void render(QPainter &painter, QSize size, qint64 frame) const;
    QImage renderImage(QSize size, qint64 frame) const;

    // The test signal of a frame: a few tones and seeded noise; no frame depends on another.
    static Signal signal(qint64 frame);
    // Bar loudness from 0 (silent) to 1 (full column) for a frame.
    static Levels levels(qint64 frame);
    // The frequency bins [first, last] of the signal's spectrum that bar shows.
    static std::pair<int, int> barBins(int bar);

    static QRect analyserRect(QSize size);
    static QRect scopeRect(QSize size);
    // The full-height column bar stands in; its rows hold the bands.
    static QRect columnRect(QSize size, int bar);
    // The first row of band 0 to 15, counted down from the top; band 16 gives the row below.
    static int bandTop(QSize size, int band);
    // The band of row y of the analyser, or -1 outside it.
    static int bandAt(QSize size, int y);
    static int slotOfBand(int band) { return TopBandSlot + band; }
    static int traceSlot(int age) { return NewestTraceSlot + age; }

    static int barHeight(QSize size, qint64 frame, int bar);
    static QRect barRect(QSize size, qint64 frame, int bar);
    // The columns of the vertical grid lines inside the oscilloscope.
    static QList<int> scopeGridColumns(QSize size);
    // The vertices of the trace of frame; older traces are those of earlier frames.
    static QPolygon trace(QSize size, qint64 frame);

private:
    void paintBackdrop(QPainter &painter, QSize size) const;

    prismoda::PaletteColors m_colors{};
    std::array<QColor, prismoda::SlotCount> m_qcolors;
};
