/*
 * Animates the palette: a timer advances a frame number, and each paint renders that frame through
 * the scene at the window's current size. Showing, hiding, minimising and pausing all end in
 * updateTimer, which alone decides whether the timer should run. The vision to simulate is read
 * from the settings at construction, switched from the context menu, and written back only when
 * the user picks one.
 */
#include "PreviewWindow.h"

#include "SettingsReport.h"
#include "SettingsStore.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>
#include <cstdio>

namespace {

QString visionText(prismoda::Vision vision)
{
    using prismoda::Vision;
    switch (vision) {
    case Vision::Normal:
        return QStringLiteral("Normal vision");
    case Vision::Protanopia:
        return QStringLiteral("Protanopia (no red cones)");
    case Vision::Deuteranopia:
        return QStringLiteral("Deuteranopia (no green cones)");
    case Vision::Tritanopia:
        return QStringLiteral("Tritanopia (no blue cones)");
    case Vision::Achromatopsia:
        return QStringLiteral("Achromatopsia (no colour)");
    }
    return {};
}

// The preview works on without the settings; their failure only goes to stderr.
void reportSettingsFailure(const std::optional<QString> &error)
{
    if (error)
        std::fprintf(stderr, "prismoda: %s\n", qPrintable(*error));
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *parent, prismoda::SettingsStore *settings)
    : QWidget(parent, Qt::Window), m_settings(settings), m_visions(new QActionGroup(this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Prismoda Preview"));
    // Qt then no longer erases the background before a paint, so paintEvent must cover every
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
    // Every frame is painted whole at the window's size; the cap bounds what that allocates.
    setMaximumSize(MaximumSize);
    resize(480, 320);

    m_visions->setExclusive(true);
    for (const prismoda::Vision vision : prismoda::AllVisions) {
        QAction *action = m_visions->addAction(visionText(vision));
        action->setCheckable(true);
        action->setChecked(vision == prismoda::Vision::Normal);
        action->setObjectName(QStringLiteral("vision-") +
                              QString::fromLatin1(prismoda::visionName(vision)));
        // Connected to triggered, not toggled: setChecked emits only toggled, so setVision can
        // move the check mark without writing the setting.
        connect(action, &QAction::triggered, this, [this, vision] { chooseVision(vision); });
    }

    QString stored;
    if (m_settings)
        reportSettingsFailure(
            SettingsReport::failureOf([&] { stored = m_settings->readVision(); }));
    // stored stays empty without settings or after a failed read; a name that visionNamed gives no
    // value for ends as normal vision.
    const auto vision = prismoda::visionNamed(stored.toStdString());
    setVision(vision.value_or(prismoda::Vision::Normal));
}

void PreviewWindow::setVision(prismoda::Vision vision)
{
    // The actions were added in the order of AllVisions, so a position there is also the action's
    // position. The vision must be one of AllVisions.
    const auto index = std::find(prismoda::AllVisions.begin(), prismoda::AllVisions.end(), vision) -
                       prismoda::AllVisions.begin();
    // Checked before the early return, so the menu shows the right entry even when the scene needs
    // no change.
    m_visions->actions().at(index)->setChecked(true);
    if (vision == m_scene.vision())
        return;
    m_scene.setVision(vision);
    update();
}

QList<QAction *> PreviewWindow::visionActions() const
{
    return m_visions->actions();
}

void PreviewWindow::chooseVision(prismoda::Vision vision)
{
    setVision(vision);
    if (m_settings)
        reportSettingsFailure(SettingsReport::failureOf(
            [&] { m_settings->writeVision(QString::fromLatin1(prismoda::visionName(vision))); }));
}

void PreviewWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PreviewMenu"));
    menu.addActions(visionActions());
    // exec returns once the menu has closed, so a menu on the stack is enough. The actions belong
    // to the group and outlive it.
    menu.exec(event->globalPos());
}

bool PreviewWindow::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString text = m_scene.toolTipAt(size(), help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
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
    // Emitted last, so that a slot reading isPaused or isAnimating finds the new state.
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
    // m_frame runs on for the window's whole life, so a resumed animation continues where it
    // stopped; m_ticks counts only from the last start of m_clock.
    ++m_frame;
    ++m_ticks;
    update();
    scheduleTick();
}

void PreviewWindow::updateTimer()
{
    const bool run = m_shown && !m_paused && !(windowState() & Qt::WindowMinimized);
    // Restarting a running timer here would reset the clock and shift the rhythm of the ticks.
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
    // Rounded from the start each time, not added up: ticks fall due at 33, 66 and 100 ms, so the
    // rounding error never grows.
    const qint64 due = (m_ticks + 1) * 1000 / FramesPerSecond;
    qint64 wait = due - m_clock.elapsed();
    // Up to 33 ms late is caught up: with 100 due and 120 elapsed, wait is -20 and the next tick
    // comes at once. At 140 elapsed it is -40, and counting restarts.
    if (wait < -1000 / FramesPerSecond) {
        // Far behind (a busy or suspended process): start counting afresh instead of rushing.
        m_clock.start();
        m_ticks = 0;
        wait = 1000 / FramesPerSecond;
    }
    m_timer.start(int(std::max<qint64>(wait, 0)), Qt::PreciseTimer, this);
}
