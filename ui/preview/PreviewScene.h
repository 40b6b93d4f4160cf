#pragma once

#include "BandsMerge.h"
#include "Legibility.h"
#include "MarkChoice.h"
#include "Palette.h"
#include "SoundFrame.h"
#include "SyntheticSignal.h"

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

// A spectrum analyser above an oscilloscope, both driven by the synthetic test signal or by
// frames of real sound, and drawn in the 23 palette colours as a viewer with the chosen vision
// sees them. Colours that are hard to tell from the background get a warning mark beside the
// analyser or the oscilloscope. A frame depends only on the colours, the vision, its size, its
// number and, with real sound, the sound given for it.
class PreviewScene
{
public:
    static constexpr int BarCount = SyntheticSignal::BarCount;
    static constexpr int BandCount = 16;
    // A trace has a vertex for each sample.
    static constexpr int SampleCount = SyntheticSignal::SampleCount;
    // The newest trace and the older ones that fade out behind it.
    static constexpr int TraceCount = 5;
    // A trace covers its line and the pixels just right of and below it.
    static constexpr int TraceThickness = 2;

    static constexpr int BackgroundSlot = 1;
    static constexpr int GridSlot = 2;
    static constexpr int TopBandSlot = prismoda::SpectrumSlots.first;
    static constexpr int NewestTraceSlot = prismoda::OscilloscopeSlots.first;
    static constexpr int MarkSize = 10;

    PreviewScene();
    explicit PreviewScene(const prismoda::PaletteColors &colors);

    void setColors(const prismoda::PaletteColors &colors);
    const prismoda::PaletteColors &colors() const { return m_colors; }
    void setVision(prismoda::Vision vision);
    prismoda::Vision vision() const { return m_vision; }
    // The palette colour of a slot as seen with the vision.
    prismoda::Rgb seenColor(int slot) const;
    // The colour of a slot as drawn: its seen colour.
    QColor slotColor(int slot) const;

    // Which colours hard to see are accepted without a mark.
    void setMarkChoice(const MarkChoice &choice);
    const MarkChoice &markChoice() const { return m_choice; }

    // The spectrum and trace slots whose contrast with the background, as seen with the vision,
    // is below the legible ratio, accepted or not; in slot order.
    QList<int> markedSlots() const;
    bool isMarked(int slot) const { return m_marked[std::size_t(slot - 1)]; }
    // A marked slot whose colour is accepted as it is: it gets no mark.
    bool isAccepted(int slot) const { return isMarked(slot) && !hasMark(slot); }
    // A marked slot that is not accepted, whose mark is drawn and can be clicked.
    bool hasMark(int slot) const { return m_shownMarks[std::size_t(slot - 1)]; }
    // The slots whose mark is drawn, in slot order.
    QList<int> shownMarks() const;
    // The nearest colour to a marked slot's that is legible on the background with normal
    // vision and with the vision (see prismoda::suggestLegibleColor); its own colour when it
    // is not marked, nothing when no colour is legible for both. Worked out at first need
    // after a change of the colours or the vision, never for a frame.
    std::optional<prismoda::Rgb> suggestedColor(int slot) const;
    // The pairs of bands, slots 3 to 18, that differ clearly with normal vision and look alike
    // with the vision; none with normal vision. Worked out when the colours or the vision change.
    const std::vector<prismoda::MergedBands> &mergedBands() const { return m_merged; }
    // The slot whose drawn mark lies at point, or 0.
    int markAt(QSize size, QPoint point) const;
    // Black or white, whichever stands out more from the background.
    QColor markColor() const { return m_markColor; }
    // Where the mark of a spectrum or trace slot goes.
    static QRect markRect(QSize size, int slot);
    // The slot whose band row or mark lies at point, or 0.
    static int slotAt(QSize size, QPoint point);

    // From now on a frame shows the sound given here for its number, and silence where none
    // was given, until showTestSignal(). Only the newest TraceCount frames are kept.
    void setSoundFrame(qint64 frame, const SoundFrame &sound);
    // Back to the test signal, which each frame computes from its number.
    void showTestSignal();
    bool showsTestSignal() const { return !m_realSound; }
    // The samples of the trace of frame and its loudness, as the frame shows them.
    SoundFrame soundFrame(qint64 frame) const;

    // Paints frame into the rectangle (0, 0, size) of painter; with area, only that part of it.
    // Where the painter maps pixels one to one, the frame is drawn once into an image kept for
    // the next frames, which redraw only what moves; elsewhere it is painted as paintFrame does.
    void render(QPainter &painter, QSize size, qint64 frame) const;
    void render(QPainter &painter, QSize size, qint64 frame, const QRegion &area) const;
    QImage renderImage(QSize size, qint64 frame) const;
    // Paints frame with the painter's own primitives at whatever scale the painter draws.
    void paintFrame(QPainter &painter, QSize size, qint64 frame) const;
    // What changes from one frame to the next: the analyser down to the inside of the
    // oscilloscope. One rectangle: clipped to more than one, a painter copies an image in
    // slices on other threads, which costs more than it saves.
    static QRect animatedRect(QSize size);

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

    // The rows of column bar that a bar of this level, from 0 (silent) to 1 (full), fills.
    static QRect barRect(QSize size, int bar, double level);
    // The columns of the vertical grid lines inside the oscilloscope.
    static QList<int> scopeGridColumns(QSize size);
    // The vertices of the test signal's trace of frame; older traces are those of earlier
    // frames.
    static QPolygon trace(QSize size, qint64 frame);
    // The vertices of the trace of samples, reaching the edges of the oscilloscope at fullScale.
    static QPolygon trace(QSize size, const SoundFrame::Samples &samples, double fullScale);
    // The trace of frame as this scene draws it.
    QPolygon traceOf(QSize size, qint64 frame) const;

private:
    SoundFrame::Levels levelsOf(qint64 frame) const;
    void forgetDrawnFrames();
    void paintBackdrop(QPainter &painter, QSize size) const;
    void paintMarks(QPainter &painter, QSize size) const;
    void updateShownColors();
    void updateShownMarks();

    // Pixels of a trace one below the other, from the top left of the inside of the
    // oscilloscope.
    struct TraceRun
    {
        quint16 x;
        quint16 y;
        quint16 length;
    };
    struct TracePixels
    {
        qint64 frame = 0;
        bool valid = false;
        std::vector<TraceRun> runs;
    };
    const QImage &frameImage(QSize size, qint64 frame) const;
    void paintStill(QSize size) const;
    const QRgb *stillRow(int y) const;
    void drawBars(qint64 frame) const;
    void drawTrace(const std::vector<TraceRun> &runs, QRgb color) const;
    void clearTrace(const std::vector<TraceRun> &runs) const;
    const std::vector<TraceRun> &tracePixels(qint64 frame) const;
    void addRuns(std::vector<TraceRun> &runs, int x, int height) const;

    prismoda::PaletteColors m_colors{};
    prismoda::Vision m_vision = prismoda::Vision::Normal;
    std::array<QColor, prismoda::SlotCount> m_qcolors;
    std::array<prismoda::Rgb, prismoda::SlotCount> m_seen{};
    std::array<bool, prismoda::SlotCount> m_marked{};
    MarkChoice m_choice;
    std::array<bool, prismoda::SlotCount> m_shownMarks{};
    // For each slot, once asked: its suggested colour or nothing.
    mutable std::array<std::optional<std::optional<prismoda::Rgb>>, prismoda::SlotCount>
        m_suggested{};
    QColor m_markColor;
    std::vector<prismoda::MergedBands> m_merged;

    struct RecordedFrame
    {
        qint64 frame = 0;
        bool valid = false;
        SoundFrame sound;
    };
    bool m_realSound = false;
    // By frame modulo TraceCount.
    std::array<RecordedFrame, TraceCount> m_recorded{};

    // The last frame drawn, kept by render() for the next, which draws only what differs. Its
    // still parts (background, grid and marks) are drawn once per size, colours and vision;
    // each distinct row of them is kept to restore the moving parts from.
    mutable QImage m_image;
    mutable bool m_stillDrawn = false;
    mutable bool m_frameDrawn = false;
    mutable qint64 m_imageFrame = 0;
    mutable std::array<int, BarCount> m_barTops{};
    mutable std::vector<QRgb> m_stillRows;
    mutable std::vector<qsizetype> m_stillRowOf;
    // The traces of the frames shown, by frame modulo TraceCount, and the image their lines
    // are drawn into.
    mutable std::array<TracePixels, TraceCount> m_traces;
    mutable QImage m_traceMask;
    mutable std::vector<std::pair<int, int>> m_traceRows;
    // The runs of rows the line covers in the column searched and in the one before.
    mutable std::vector<std::pair<int, int>> m_lineRuns;
    mutable std::vector<std::pair<int, int>> m_lineRunsBefore;
};
