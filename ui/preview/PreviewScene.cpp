/*
 * Lays out and draws a spectrum analyser above an oscilloscope, with warning marks in a column to
 * the right of both. Setting the colours or the vision recomputes the seen colours, contrast flags
 * and marks, which the drawing code then reads by slot. The static geometry functions derive from
 * analyserRect(), so painting and hit testing agree on the same pixels. render() copies from a
 * kept image that frameImage() brings up to date by redrawing the bars and traces over a still
 * backdrop; where pixels do not map one to one, paintFrame() draws everything with the painter.
 * Both ways must cover the same pixels, so a change to one needs its match in the other. The const
 * drawing methods write the mutable kept image and its caches, so one scene cannot be drawn from
 * two threads at once.
 */
#include "PreviewScene.h"

#include "DisplayColor.h"
#include "SuggestColor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Free space around the scene and between the analyser and the oscilloscope, which is why heights
// subtract it three times.
constexpr int Margin = 6;
// The column right of the analyser and the oscilloscope that holds the warning marks.
constexpr int MarkColumn = PreviewScene::MarkSize + Margin;
constexpr int ScopeColumns = 8;
constexpr int ScopeRows = 4;

void fillRow(QPainter &painter, int left, int y, int width, const QColor &color)
{
    painter.fillRect(QRect(left, y, width, 1), color);
}

void fillColumn(QPainter &painter, int x, int top, int height, const QColor &color)
{
    painter.fillRect(QRect(x, top, 1, height), color);
}

} // namespace

PreviewScene::PreviewScene() : PreviewScene(prismoda::PaletteColors{}) {}

// The vision already has its default, Normal, when the body runs, so setColors() can fill all the
// derived arrays before anything reads them.
PreviewScene::PreviewScene(const prismoda::PaletteColors &colors)
{
    setColors(colors);
}

void PreviewScene::setColors(const prismoda::PaletteColors &colors)
{
    m_colors = colors;
    updateShownColors();
}

void PreviewScene::setVision(prismoda::Vision vision)
{
    m_vision = vision;
    updateShownColors();
}

// Recomputes all that follows from the palette and the vision. The order matters: the seen colours
// come first, then the contrast flags made from them, then the shown marks made from the flags.
void PreviewScene::updateShownColors()
{
    using prismoda::contrastRatio;
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        m_seen[i] = prismoda::simulateVision(m_colors[i], m_vision);
        m_qcolors[i] = displayColor(m_seen[i]);
    }
    // The background as seen with the vision, not the palette's own, so that the contrast below
    // compares two colours the viewer really sees.
    const prismoda::Rgb background = m_seen[BackgroundSlot - 1];
    for (int slot = 1; slot <= prismoda::SlotCount; ++slot) {
        const auto at = std::size_t(slot - 1);
        // Starting at TopBandSlot leaves the background and the grid without a mark, however low
        // their contrast.
        m_marked[at] = slot >= TopBandSlot &&
                       contrastRatio(m_seen[at], background) < prismoda::LegibleContrast;
    }
    using prismoda::Black;
    using prismoda::White;
    updateShownMarks();
    // On a tie black wins.
    m_markColor = contrastRatio(Black, background) >= contrastRatio(White, background)
                      ? displayColor(Black)
                      : displayColor(White);
    // Empties the outer optional, which means "not worked out yet"; suggestedColor() fills it
    // again on demand.
    m_suggested.fill(std::nullopt);
    m_merged.clear();
    if (m_vision != prismoda::Vision::Normal) {
        // The palette's colours go in here, not the seen ones, since the vision is passed along
        // with them.
        std::array<prismoda::SlotColor, BandCount> bands;
        for (int band = 0; band < BandCount; ++band)
            bands[std::size_t(band)] = {slotOfBand(band),
                                        m_colors[std::size_t(slotOfBand(band) - 1)]};
        m_merged = prismoda::mergedBands(bands, m_vision);
    }
    // The kept backdrop holds the old colours and marks. The trace pixels in m_traces stay,
    // because they record positions and no colour.
    m_stillDrawn = false;
}

void PreviewScene::setMarkChoice(const MarkChoice &choice)
{
    // An equal choice returns early, which spares the redrawing of the backdrop. The contrast
    // flags and the suggestions do not depend on the choice and are left alone.
    if (choice == m_choice)
        return;
    m_choice = choice;
    updateShownMarks();
    m_stillDrawn = false;
}

void PreviewScene::updateShownMarks()
{
    for (int slot = 1; slot <= prismoda::SlotCount; ++slot) {
        const auto at = std::size_t(slot - 1);
        // Must run again whenever m_marked or m_choice changes; both callers also drop the kept
        // backdrop, into which the marks are painted.
        m_shownMarks[at] = m_marked[at] && !m_choice.isAccepted(slot);
    }
}

QList<int> PreviewScene::shownMarks() const
{
    QList<int> shown;
    for (int slot = TopBandSlot; slot <= prismoda::SlotCount; ++slot) {
        if (hasMark(slot))
            shown.append(slot);
    }
    return shown;
}

// Caches in two layers: the outer optional tells whether the slot was worked out, the inner one
// whether a colour was found. So a search that finds nothing is remembered too and not repeated.
std::optional<prismoda::Rgb> PreviewScene::suggestedColor(int slot) const
{
    prismoda::checkSlot(slot);
    const auto at = std::size_t(slot - 1);
    if (!m_marked[at])
        return m_colors[at];
    if (!m_suggested[at]) {
        const std::array visions{m_vision};
        m_suggested[at] =
            prismoda::suggestLegibleColor(m_colors[at], m_colors[BackgroundSlot - 1], visions);
    }
    // Unwraps the outer optional alone; the inner one may still be empty and goes to the caller as
    // it is.
    return *m_suggested[at];
}

QList<int> PreviewScene::markedSlots() const
{
    QList<int> marked;
    for (int slot = TopBandSlot; slot <= prismoda::SlotCount; ++slot) {
        if (isMarked(slot))
            marked.append(slot);
    }
    return marked;
}

// Gives the place of a slot's mark whether or not it has one, and an empty rectangle for the
// background and the grid. For a size of 400 by 300 the analyser ends at column 377, so marks
// start at column 381, centred in the 16 pixel mark column.
QRect PreviewScene::markRect(QSize size, int slot)
{
    const int left = analyserRect(size).right() + 1 + (MarkColumn - MarkSize) / 2;
    if (slot >= TopBandSlot && slot < NewestTraceSlot) {
        const int band = slot - TopBandSlot;
        // The middle of the band's row, from its first row and that of the next band; for the last
        // band bandTop() gives the row below the analyser.
        const int middle = (bandTop(size, band) + bandTop(size, band + 1)) / 2;
        return QRect(left, middle - MarkSize / 2, MarkSize, MarkSize);
    }
    if (slot >= NewestTraceSlot && slot < NewestTraceSlot + TraceCount) {
        const int age = slot - NewestTraceSlot;
        // Trace marks are stacked from the top of the oscilloscope, newest first, with two pixels
        // between them.
        return QRect(left, scopeRect(size).top() + age * (MarkSize + 2), MarkSize, MarkSize);
    }
    return {};
}

// Ignores whether a mark is drawn, unlike markAt(), so any band row or trace mark place answers. A
// band's row reaches across the mark column, so pointing beside a mark still finds its band.
int PreviewScene::slotAt(QSize size, QPoint point)
{
    for (int age = 0; age < TraceCount; ++age) {
        if (markRect(size, traceSlot(age)).contains(point))
            return traceSlot(age);
    }
    const QRect area = analyserRect(size);
    const int band = bandAt(size, point.y());
    if (band >= 0 && point.x() >= area.left() && point.x() < area.right() + 1 + MarkColumn)
        return slotOfBand(band);
    return 0;
}

// Where band rows are shorter than MarkSize, neighbouring marks can overlap; the lower slot,
// higher up on screen, then wins.
int PreviewScene::markAt(QSize size, QPoint point) const
{
    for (int slot = TopBandSlot; slot <= prismoda::SlotCount; ++slot) {
        if (hasMark(slot) && markRect(size, slot).contains(point))
            return slot;
    }
    return 0;
}

QColor PreviewScene::slotColor(int slot) const
{
    prismoda::checkSlot(slot);
    return m_qcolors[std::size_t(slot - 1)];
}

prismoda::Rgb PreviewScene::seenColor(int slot) const
{
    prismoda::checkSlot(slot);
    return m_seen[std::size_t(slot - 1)];
}

// The analyser gets 11/20 of the height left after three margins. For 400 by 300 that is 282 * 11
// / 20 = 155 rows, from 6 to 160, and 400 - 12 - 16 = 372 columns. Sizes too small give zero,
// never a negative extent.
QRect PreviewScene::analyserRect(QSize size)
{
    const int height = std::max(0, (size.height() - 3 * Margin) * 11 / 20);
    return QRect(Margin, Margin, std::max(0, size.width() - 2 * Margin - MarkColumn), height);
}

QRect PreviewScene::scopeRect(QSize size)
{
    // bottom() is the last row inside, hence the 1. For a height of 300 the oscilloscope starts at
    // 160 + 1 + 6 = 167 and has 127 rows.
    const int top = analyserRect(size).bottom() + 1 + Margin;
    return QRect(Margin, top, std::max(0, size.width() - 2 * Margin - MarkColumn),
                 std::max(0, size.height() - Margin - top));
}

QRect PreviewScene::columnRect(QSize size, int bar)
{
    const QRect area = analyserRect(size);
    // Neighbouring bars share an edge worked out from the full width, so the remainder of the
    // division is spread over the bars instead of piling up at the right.
    const auto edge = [&](int i) { return area.left() + i * area.width() / BarCount; };
    // The gap is split over both sides of an edge, the larger half going to the bar on the right:
    // a gap of 3 takes one pixel from the left bar and two from the right one.
    const int gap = std::max(2, area.width() / BarCount / 5);
    return QRect(QPoint(edge(bar) + (gap + 1) / 2, area.top()),
                 QPoint(edge(bar + 1) - gap / 2 - 1, area.bottom()));
}

// Rounds down, so rows differ in height by at most one: with 155 rows, bands 0, 1 and 2 start at
// rows 6, 15 and 25.
int PreviewScene::bandTop(QSize size, int band)
{
    const QRect area = analyserRect(size);
    return area.top() + band * area.height() / BandCount;
}

int PreviewScene::bandAt(QSize size, int y)
{
    const QRect area = analyserRect(size);
    if (area.isEmpty() || y < area.top() || y > area.bottom())
        return -1;
    const int row = y - area.top();
    // The exact inverse of bandTop(): the last band whose first row is not below y. With 155 rows,
    // row 8 gives (16 * 9 - 1) / 155 = 0 and row 9 gives 159 / 155 = 1, just where band 1 starts.
    // In an analyser of fewer than 16 rows, a row shared by several bands goes to the last of
    // them.
    return std::min(BandCount - 1, (BandCount * (row + 1) - 1) / area.height());
}

// Expects a level from 0 to 1. Level 0.4 of a 155 row column is 62 rows, so the top is 161 - 62 =
// 99. Level 0 gives an empty rectangle whose top() is the row below the column, which drawBars()
// relies on as the top of a bar that is not there.
QRect PreviewScene::barRect(QSize size, int bar, double level)
{
    const QRect column = columnRect(size, bar);
    const int height = int(std::lround(level * column.height()));
    return QRect(column.left(), column.bottom() + 1 - height, column.width(), height);
}

QList<int> PreviewScene::scopeGridColumns(QSize size)
{
    const QRect scope = scopeRect(size);
    QList<int> columns;
    for (int i = 1; i < ScopeColumns; ++i)
        columns.append(scope.left() + i * scope.width() / ScopeColumns);
    return columns;
}

QPolygon PreviewScene::trace(QSize size, qint64 frame)
{
    return trace(size, SyntheticSignal::samples(frame), SyntheticSignal::PeakAmplitude);
}

QPolygon PreviewScene::trace(QSize size, const SoundFrame::Samples &samples, double fullScale)
{
    const QRect inside = scopeRect(size).adjusted(1, 1, -1, -1);
    if (inside.isEmpty())
        return {};
    // The zero line. The scale leaves TraceThickness rows free at both ends: 125 rows inside give
    // 62 - 2 = 60 rows for a full-scale sample, so the line's second copy one row down still fits.
    const int centre = inside.top() + inside.height() / 2;
    const double scale = std::max(0, (inside.height() - 1) / 2 - TraceThickness) /
                         (fullScale > 0 ? fullScale : 1.0);
    QPolygon points(SampleCount);
    for (int n = 0; n < SampleCount; ++n) {
        // The first sample lands on the first column inside and the last on the last one. With
        // more samples than columns, several vertices share a column.
        const int x = inside.left() + n * (inside.width() - 1) / (SampleCount - 1);
        // Clamped before the conversion: real sound may bring anything.
        const double offset = std::clamp(samples[std::size_t(n)] * scale, -double(inside.height()),
                                         double(inside.height()));
        // Clamping turns infinities into finite offsets but lets a NaN through; isfinite() catches
        // that and puts the sample on the zero line. Subtracting makes positive samples go up.
        const int y = centre - int(std::lround(std::isfinite(offset) ? offset : 0.0));
        points.setPoint(n, x, std::clamp(y, inside.top(), inside.bottom()));
    }
    return points;
}

QPolygon PreviewScene::traceOf(QSize size, qint64 frame) const
{
    if (!m_realSound)
        return trace(size, frame);
    const SoundFrame sound = soundFrame(frame);
    return trace(size, sound.samples, sound.fullScale);
}

void PreviewScene::setSoundFrame(qint64 frame, const SoundFrame &sound)
{
    // The first real frame ends the test signal. Traces kept from the test signal carry the same
    // frame numbers, so they have to be dropped with it.
    if (!m_realSound) {
        m_realSound = true;
        m_recorded = {};
        forgetDrawnFrames();
    }
    // Adding TraceCount and taking the remainder again keeps the index in range for negative
    // frames: -1 gives -1, then 4.
    RecordedFrame &entry = m_recorded[std::size_t(((frame % TraceCount) + TraceCount) % TraceCount)];
    // A frame drawn already and given anew: its pixels are no longer the ones kept.
    if (entry.valid && entry.frame == frame)
        forgetDrawnFrames();
    entry.frame = frame;
    entry.valid = true;
    entry.sound = sound;
}

void PreviewScene::showTestSignal()
{
    if (!m_realSound)
        return;
    m_realSound = false;
    m_recorded = {};
    forgetDrawnFrames();
}

SoundFrame PreviewScene::soundFrame(qint64 frame) const
{
    if (!m_realSound)
        return SyntheticSignal::frame(frame);
    const RecordedFrame &entry =
        m_recorded[std::size_t(((frame % TraceCount) + TraceCount) % TraceCount)];
    // Frames that share a remainder share an entry, so frame 7 replaces frame 2; the number is
    // compared to avoid returning another frame's sound.
    if (entry.valid && entry.frame == frame)
        return entry.sound;
    return {};
}

// Real levels are forced into 0 to 1, with NaN and infinities as silence, because drawBars() turns
// them into rows it writes straight into memory.
SoundFrame::Levels PreviewScene::levelsOf(qint64 frame) const
{
    if (!m_realSound)
        return SyntheticSignal::levels(frame);
    SoundFrame::Levels levels = soundFrame(frame).levels;
    for (double &level : levels)
        level = std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
    return levels;
}

// The kept image is drawn afresh at the next frame, traces and all.
void PreviewScene::forgetDrawnFrames()
{
    m_stillDrawn = false;
    m_frameDrawn = false;
    for (TracePixels &entry : m_traces)
        entry.valid = false;
}

void PreviewScene::paintBackdrop(QPainter &painter, QSize size) const
{
    const QColor &grid = m_qcolors[GridSlot - 1];
    painter.fillRect(QRect(QPoint(0, 0), size), m_qcolors[BackgroundSlot - 1]);

    const QRect area = analyserRect(size);
    // The first row of each band is a grid line; a bar reaching it covers it.
    for (int band = 0; band < BandCount; ++band)
        fillRow(painter, area.left(), bandTop(size, band), area.width(), grid);

    const QRect scope = scopeRect(size);
    if (scope.isEmpty())
        return;
    fillRow(painter, scope.left(), scope.top(), scope.width(), grid);
    fillRow(painter, scope.left(), scope.bottom(), scope.width(), grid);
    fillColumn(painter, scope.left(), scope.top(), scope.height(), grid);
    fillColumn(painter, scope.right(), scope.top(), scope.height(), grid);
    for (const int x : scopeGridColumns(size))
        fillColumn(painter, x, scope.top(), scope.height(), grid);
    for (int i = 1; i < ScopeRows; ++i)
        fillRow(painter, scope.left(), scope.top() + i * scope.height() / ScopeRows, scope.width(),
                grid);
}

// Draws the whole frame without the kept image. It is also the reference for drawBars() and
// tracePixels(), which reproduce its pixels.
void PreviewScene::paintFrame(QPainter &painter, QSize size, qint64 frame) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintBackdrop(painter, size);

    const SoundFrame::Levels loudness = levelsOf(frame);
    for (int bar = 0; bar < BarCount; ++bar) {
        const QRect filled = barRect(size, bar, loudness[std::size_t(bar)]);
        if (filled.isEmpty())
            continue;
        // Starts at the band holding the bar's top and goes down to the last. Just the first band
        // can be cut: a bar whose top is row 99 takes rows 99 to 101 of band 9, which starts at
        // row 93, and then bands 10 to 15 whole.
        for (int band = bandAt(size, filled.top()); band < BandCount; ++band) {
            const int from = std::max(filled.top(), bandTop(size, band));
            const int to = bandTop(size, band + 1);
            painter.fillRect(QRect(filled.left(), from, filled.width(), to - from),
                             m_qcolors[std::size_t(slotOfBand(band) - 1)]);
        }
    }

    painter.setClipRect(scopeRect(size).adjusted(1, 1, -1, -1));
    // Oldest first, so that newer traces lie over older ones.
    for (int age = TraceCount - 1; age >= 0; --age) {
        // Thin lines drawn again one pixel right and one down: a thick line, but far cheaper
        // than a wide pen, and every vertex keeps its pixel.
        painter.setPen(QPen(m_qcolors[std::size_t(traceSlot(age) - 1)], 0));
        QPolygon line = traceOf(size, frame - age);
        painter.drawPolyline(line);
        line.translate(1, 0);
        painter.drawPolyline(line);
        line.translate(-1, 1);
        painter.drawPolyline(line);
    }
    // The marks lie right of the oscilloscope, where the clip would hide them.
    painter.setClipping(false);
    paintMarks(painter, size);
    painter.restore();
}

// A triangle with an exclamation mark cut out in the background colour.
void PreviewScene::paintMarks(QPainter &painter, QSize size) const
{
    const QColor &background = m_qcolors[BackgroundSlot - 1];
    painter.setPen(Qt::NoPen);
    for (int slot = TopBandSlot; slot <= prismoda::SlotCount; ++slot) {
        if (!hasMark(slot))
            continue;
        const QRect box = markRect(size, slot);
        painter.setBrush(m_markColor);
        const QPoint apex(box.left() + box.width() / 2, box.top());
        painter.drawPolygon(QPolygon({apex, box.bottomRight(), box.bottomLeft()}));
        const int x = apex.x();
        // In a box of 10 rows the stroke covers rows 3 to 6 and the dot row 8; row 7 stays in the
        // mark colour to part them.
        painter.fillRect(QRect(x, box.top() + 3, 1, box.height() - 6), background);
        painter.fillRect(QRect(x, box.bottom() - 1, 1, 1), background);
    }
}

QRect PreviewScene::animatedRect(QSize size)
{
    // The marks lie outside this rectangle, so after a change of colours, vision or mark choice a
    // repaint of it alone is not enough.
    return analyserRect(size) | scopeRect(size).adjusted(1, 1, -1, -1);
}

void PreviewScene::render(QPainter &painter, QSize size, qint64 frame) const
{
    render(painter, size, frame, QRect(QPoint(0, 0), size));
}

void PreviewScene::render(QPainter &painter, QSize size, qint64 frame, const QRegion &area) const
{
    // Copying the image keeps its pixels only if the painter moves it by whole pixels; with
    // scaling, rotation or a half pixel offset it would be resampled.
    const QTransform transform = painter.deviceTransform();
    const bool oneToOne = transform.type() <= QTransform::TxTranslate &&
                          transform.dx() == std::trunc(transform.dx()) &&
                          transform.dy() == std::trunc(transform.dy());
    if (!oneToOne) {
        paintFrame(painter, size, frame);
        return;
    }
    if (size.isEmpty())
        return;
    const QImage &image = frameImage(size, frame);
    // The cut with the frame's rectangle keeps each copy within the image; target and source have
    // the same coordinates.
    for (const QRect &rect : area.intersected(QRect(QPoint(0, 0), size)))
        painter.drawImage(rect.topLeft(), image, rect);
}

QImage PreviewScene::renderImage(QSize size, qint64 frame) const
{
    // QImage leaves the new pixels uninitialised, which is fine as the frame covers them all. This
    // goes through the kept image, so a size other than the one on screen makes the next render()
    // there draw its backdrop anew.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    render(painter, size, frame);
    return image;
}

// Brings the kept image to this frame and size, in an order that matters: backdrop, removal of
// traces that left, bars, then all traces. The reference holds until the next call changes the
// image.
const QImage &PreviewScene::frameImage(QSize size, qint64 frame) const
{
    if (!m_stillDrawn || m_image.size() != size)
        paintStill(size);
    else if (m_frameDrawn && m_imageFrame == frame)
        return m_image;

    // Over the frame drawn before, only what differs is drawn again.
    if (m_frameDrawn) {
        // From frame 10 to 11 the traces shown go from 6 to 10 to 7 to 11, so just frame 6 is
        // cleared. This must come before the drawing below: frame 11 takes the entry of frame 6 in
        // m_traces, and its runs would be gone.
        for (qint64 shown = m_imageFrame - (TraceCount - 1); shown <= m_imageFrame; ++shown) {
            if (shown < frame - (TraceCount - 1) || shown > frame)
                clearTrace(tracePixels(shown));
        }
    } else {
        // The row below the column stands for "no bar drawn", which is true of a fresh backdrop.
        for (int bar = 0; bar < BarCount; ++bar)
            m_barTops[std::size_t(bar)] = columnRect(size, bar).bottom() + 1;
    }
    drawBars(frame);
    if (!scopeRect(size).adjusted(1, 1, -1, -1).isEmpty()) {
        // All traces are drawn again, not just the new one: each has grown older and changes
        // colour, and clearing a trace may have cut holes into those it crossed. Those kept in
        // m_traces need no new line drawing.
        for (int age = TraceCount - 1; age >= 0; --age)
            drawTrace(tracePixels(frame - age), m_qcolors[std::size_t(traceSlot(age) - 1)].rgb());
    }
    m_imageFrame = frame;
    m_frameDrawn = true;
    return m_image;
}

// Paints over the whole image, bars and traces included, then records its rows for restoring.
void PreviewScene::paintStill(QSize size) const
{
    if (m_image.size() != size) {
        m_image = QImage(size, QImage::Format_RGB32);
        // The runs were found for the oscilloscope of the old size. With the size unchanged they
        // stay usable.
        for (TracePixels &trace : m_traces)
            trace.valid = false;
    }
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintBackdrop(painter, size);
        paintMarks(painter, size);
    }
    const auto width = qsizetype(size.width());
    m_stillRows.clear();
    m_stillRowOf.resize(std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        // A row is compared with the last one stored alone. With no marks, a width of 400 and a
        // grid unlike the background, rows 0 to 5 share offset 0, grid row 6 gets 400, and row 7
        // is stored again at 800. Offsets are kept rather than pointers, since the vector moves as
        // it grows.
        if (m_stillRows.empty() || !std::equal(line, line + width, m_stillRows.end() - width))
            m_stillRows.insert(m_stillRows.end(), line, line + width);
        m_stillRowOf[std::size_t(y)] = qsizetype(m_stillRows.size()) - width;
    }
    // No bar or trace is left in the image, so frameImage() must start from empty columns.
    m_frameDrawn = false;
    m_stillDrawn = true;
}

// The row y must be inside the image, and the pointer is good until the next paintStill().
const QRgb *PreviewScene::stillRow(int y) const
{
    return m_stillRows.data() + m_stillRowOf[std::size_t(y)];
}

// Grows or shrinks each bar from the height it has in the image; the rows paintFrame fills.
void PreviewScene::drawBars(qint64 frame) const
{
    const QSize size = m_image.size();
    auto *pixels = reinterpret_cast<QRgb *>(m_image.bits());
    const qsizetype stride = m_image.bytesPerLine() / 4;
    const SoundFrame::Levels loudness = levelsOf(frame);
    for (int bar = 0; bar < BarCount; ++bar) {
        // Cut to the image because the rows below are written without the painter's clipping.
        const QRect column = columnRect(size, bar) & m_image.rect();
        if (column.isEmpty())
            continue;
        const int top = barRect(size, bar, loudness[std::size_t(bar)]).top();
        int &drawnTop = m_barTops[std::size_t(bar)];
        // A bar that sank: the rows it left get back the background and grid lines.
        for (int y = drawnTop; y < top; ++y)
            std::copy_n(stillRow(y) + column.left(), column.width(),
                        pixels + y * stride + column.left());
        // A bar that rose: the new rows alone are filled, since a row's colour depends on its band
        // and not on the level. From top 99 to 83, rows 83 to 92 get band 8 and rows 93 to 98 band
        // 9.
        if (top < drawnTop) {
            for (int band = bandAt(size, top); band < BandCount; ++band) {
                const int from = std::max(top, bandTop(size, band));
                const int to = std::min(drawnTop, bandTop(size, band + 1));
                const QRgb color = m_qcolors[std::size_t(slotOfBand(band) - 1)].rgb();
                for (int y = from; y < to; ++y)
                    std::fill_n(pixels + y * stride + column.left(), column.width(), color);
            }
        }
        drawnTop = top;
    }
}

// Writes without bounds checks; it relies on tracePixels() keeping the runs inside the
// oscilloscope of the image's present size.
void PreviewScene::drawTrace(const std::vector<TraceRun> &runs, QRgb color) const
{
    const QRect inside = scopeRect(m_image.size()).adjusted(1, 1, -1, -1);
    const qsizetype stride = m_image.bytesPerLine() / 4;
    QRgb *origin = reinterpret_cast<QRgb *>(m_image.bits()) + inside.top() * stride + inside.left();
    for (const TraceRun run : runs) {
        QRgb *pixel = origin + run.y * stride + run.x;
        for (int n = run.length; n > 0; --n, pixel += stride)
            *pixel = color;
    }
}

void PreviewScene::clearTrace(const std::vector<TraceRun> &runs) const
{
    const QRect inside = scopeRect(m_image.size()).adjusted(1, 1, -1, -1);
    const qsizetype stride = m_image.bytesPerLine() / 4;
    QRgb *origin = reinterpret_cast<QRgb *>(m_image.bits()) + inside.top() * stride + inside.left();
    for (const TraceRun run : runs) {
        // Copies from the backdrop rather than filling with the background, so grid lines under
        // the trace come back.
        for (int y = run.y; y < run.y + run.length; ++y)
            origin[y * stride + run.x] = stillRow(inside.top() + y)[inside.left() + run.x];
    }
}

// The pixels paintFrame covers with a trace: its line as the painter draws it, and the same
// again one pixel right and one down, inside the oscilloscope.
const std::vector<PreviewScene::TraceRun> &PreviewScene::tracePixels(qint64 frame) const
{
    TracePixels &entry = m_traces[std::size_t(((frame % TraceCount) + TraceCount) % TraceCount)];
    // The frame number is the whole key, so whatever else changes a trace, its size or its sound,
    // has to clear valid. A later call for a frame with the same remainder overwrites the returned
    // runs.
    if (entry.valid && entry.frame == frame)
        return entry.runs;
    entry.frame = frame;
    entry.valid = true;
    entry.runs.clear();

    const QSize size = m_image.size();
    const QRect inside = scopeRect(size).adjusted(1, 1, -1, -1);
    const int width = inside.width();
    const int height = inside.height();
    // Drawn into an image of the inside alone; the pixels are the same. With a clip, the
    // painter writes a thin line's pixels straight into the image. The image is black but for
    // the line, which is cleared again as it is read.
    const QPolygon line = traceOf(size, frame).translated(-inside.topLeft());
    if (m_traceMask.size() != inside.size()) {
        m_traceMask = QImage(inside.size(), QImage::Format_RGB32);
        m_traceMask.fill(Qt::black);
    }
    {
        QPainter painter(&m_traceMask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setClipRect(m_traceMask.rect());
        painter.setPen(QPen(Qt::white, 0));
        painter.drawPolyline(line);
    }

    // The painter puts a line's pixels within a pixel of the exact line: each column is
    // searched only over the rows the line crosses from the column before to the one after.
    m_traceRows.assign(std::size_t(width), {height, -1});
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPoint a = line.at(i);
        const QPoint b = line.at(i + 1);
        const int low = std::min(a.y(), b.y());
        const int high = std::max(a.y(), b.y());
        const double slope = a.x() == b.x() ? 0 : double(b.y() - a.y()) / (b.x() - a.x());
        const int right = std::min(width - 1, std::max(a.x(), b.x()) + 1);
        for (int x = std::max(0, std::min(a.x(), b.x()) - 1); x <= right; ++x) {
            int top = low;
            int bottom = high;
            if (a.x() != b.x()) {
                // For a segment from (10, 20) to (14, 60) the slope is 10; column 12 looks at
                // columns 11 and 13, rows 30 and 50, and searches rows 29 to 51. The clamp stops
                // the line from being extended past its ends.
                const double before = a.y() + slope * (x - 1 - a.x());
                const double after = a.y() + slope * (x + 1 - a.x());
                top = std::clamp(int(std::floor(std::min(before, after))), low, high);
                bottom = std::clamp(int(std::ceil(std::max(before, after))), low, high);
            }
            auto &rows = m_traceRows[std::size_t(x)];
            // Segments meeting in a column widen its range instead of replacing it.
            rows.first = std::min(rows.first, std::max(0, top - 1));
            rows.second = std::max(rows.second, std::min(height - 1, bottom + 1));
        }
    }
    // The trace covers the line's pixels, the pixels below them and those right of them,
    // which a column gathers in runs from the line's runs in it and in the column before.
    auto *mask = reinterpret_cast<QRgb *>(m_traceMask.bits());
    const auto maskStride = m_traceMask.bytesPerLine() / 4;
    m_lineRuns.clear();
    m_lineRunsBefore.clear();
    for (int x = 0; x < width; ++x) {
        const auto [top, bottom] = m_traceRows[std::size_t(x)];
        for (int y = top; y <= bottom; ++y) {
            QRgb &pixel = mask[y * maskStride + x];
            if (qRed(pixel) == 0)
                continue;
            // The mask is reused for the next trace, so a pixel left white would show up in that
            // one too.
            pixel = qRgb(0, 0, 0);
            if (!m_lineRuns.empty() && m_lineRuns.back().second == y - 1)
                m_lineRuns.back().second = y;
            else
                m_lineRuns.emplace_back(y, y);
        }
        addRuns(entry.runs, x, height);
        // This column's line becomes the "column before" of the next, which gives the copy one
        // pixel right. Past the last column that copy is dropped, as the clip does in
        // paintFrame().
        std::swap(m_lineRuns, m_lineRunsBefore);
        m_lineRuns.clear();
    }
    return entry.runs;
}

// The runs of rows of column x that the line's runs in it, each with the row below it, and
// the line's runs in the column before cover; each list is in ascending order.
void PreviewScene::addRuns(std::vector<TraceRun> &runs, int x, int height) const
{
    std::size_t here = 0;
    std::size_t before = 0;
    int start = 0;
    // Lies far enough above row 0 that the first run does not join it, and below start, so nothing
    // is stored before a run was read.
    int end = -2;
    while (here < m_lineRuns.size() || before < m_lineRunsBefore.size()) {
        std::pair<int, int> next;
        if (before == m_lineRunsBefore.size() ||
            (here < m_lineRuns.size() && m_lineRuns[here].first < m_lineRunsBefore[before].first)) {
            next = m_lineRuns[here++];
            next.second = std::min(next.second + 1, height - 1);
        } else {
            next = m_lineRunsBefore[before++];
        }
        // Touching runs are joined as well as overlapping ones. With 5 to 7 here, and 3 to 4 and
        // 12 to 12 before, the first becomes 5 to 8 and joins 3 to 4, giving row 3 with length 6;
        // row 12 follows with length 1.
        if (next.first <= end + 1) {
            end = std::max(end, next.second);
            continue;
        }
        if (end >= start)
            runs.push_back({quint16(x), quint16(start), quint16(end - start + 1)});
        start = next.first;
        end = next.second;
    }
    if (end >= start)
        runs.push_back({quint16(x), quint16(start), quint16(end - start + 1)});
}
