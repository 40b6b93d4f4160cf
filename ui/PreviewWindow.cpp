#include "PreviewWindow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

PreviewWindow::PreviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Prismoda Preview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
    // Every frame is painted whole at the window's size; the cap bounds what that allocates.
    setMaximumSize(MaximumSize);
    resize(480, 320);
}

void PreviewWindow::setPaletteColors(const prismoda::PaletteColors &colors)
{
    m_scene.setColors(colors);
    update();
}

void PreviewWindow::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    updateTimer();
    emit pausedChanged(paused);
}

void PreviewWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_scene.render(painter, size(), m_frame);
}

void PreviewWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPaused(!m_paused);
    event->accept();
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shown = true;
    updateTimer();
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_shown = false;
    updateTimer();
}

void PreviewWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateTimer();
}

void PreviewWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    ++m_frame;
    ++m_ticks;
    update();
    scheduleTick();
}

void PreviewWindow::updateTimer()
{
    const bool run = m_shown && !m_paused && !(windowState() & Qt::WindowMinimized);
    if (run == m_timer.isActive())
        return;
    if (!run) {
        m_timer.stop();
        return;
    }
    m_clock.start();
    m_ticks = 0;
    scheduleTick();
    update();
}

// Each tick is due at a whole frame from the start, so the rate holds at 30 frames a second
// although a timer interval in milliseconds cannot be exactly a thirtieth of a second.
void PreviewWindow::scheduleTick()
{
    const qint64 due = (m_ticks + 1) * 1000 / FramesPerSecond;
    qint64 wait = due - m_clock.elapsed();
    if (wait < -1000 / FramesPerSecond) {
        // Far behind (a busy or suspended process): start counting afresh instead of rushing.
        m_clock.start();
        m_ticks = 0;
        wait = 1000 / FramesPerSecond;
    }
    m_timer.start(int(std::max<qint64>(wait, 0)), Qt::PreciseTimer, this);
}
