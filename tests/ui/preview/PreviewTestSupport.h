#pragma once

// Colours and frame grabs for the preview tests.

#include "Palette.h"
#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "SyntheticSignal.h"

#include <QImage>
#include <QScreen>
#include <QWindow>

// 23 colours that differ from each other in every channel.
inline prismoda::PaletteColors distinctColors()
{
    prismoda::PaletteColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = prismoda::Rgb{std::uint8_t(7 + 11 * i), std::uint8_t(250 - 10 * i),
                                  std::uint8_t((13 + 61 * i) % 256)};
    return colors;
}

// The rows a bar fills in a frame of that size, as they are painted.
inline QRect barRect(QSize size, qint64 frame, int bar)
{
    return PreviewScene::barRect(size, bar, SyntheticSignal::levels(frame)[std::size_t(bar)]);
}

inline int barHeight(QSize size, qint64 frame, int bar)
{
    return barRect(size, frame, bar).height();
}

// The frame the window shows, without its menu bar.
inline QImage grabFrame(PreviewWindow &window)
{
    return window.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The frame as the screen shows it now, without painting it again.
inline QImage shownFrame(PreviewWindow &window)
{
    const QRect frame = window.canvas()->geometry();
    return window.windowHandle()
        ->screen()
        ->grabWindow(window.winId(), frame.x(), frame.y(), frame.width(), frame.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
