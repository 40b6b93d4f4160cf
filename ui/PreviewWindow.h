#pragma once

#include "Palette.h"
#include "PreviewScene.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

// A separate window that animates the palette on a spectrum analyser and an oscilloscope.
// It advances 30 frames a second while shown, not minimised and not paused; a left click
// pauses and resumes.
class PreviewWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ isPaused WRITE setPaused NOTIFY pausedChanged)

public:
    static constexpr int FramesPerSecond = 30;
    static constexpr QSize MaximumSize{3840, 2160};

    explicit PreviewWindow(QWidget *parent = nullptr);

    // The next painted frame uses these colours.
    void setPaletteColors(const prismoda::PaletteColors &colors);
    const prismoda::PaletteColors &paletteColors() const { return m_scene.colors(); }
    const PreviewScene &scene() const { return m_scene; }

    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);
    qint64 frame() const { return m_frame; }
    // Whether the frame timer runs.
    bool isAnimating() const { return m_timer.isActive(); }

signals:
    void pausedChanged(bool paused);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void updateTimer();
    void scheduleTick();

    PreviewScene m_scene;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_ticks = 0;
    qint64 m_frame = 0;
    bool m_shown = false;
    bool m_paused = false;
};
