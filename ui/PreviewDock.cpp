#include "PreviewDock.h"

#include "PreviewWindow.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

PreviewDock::PreviewDock(QWidget &window, PreviewWindow &preview)
    : QObject(&preview), m_window(window), m_preview(preview), m_contentSize(window.size())
{
    m_preview.setParent(&m_window);
    m_preview.setAttached(true);
    m_preview.move(m_contentSize.width(), 0);
    m_preview.installEventFilter(this);
    m_window.installEventFilter(this);
}

bool PreviewDock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_preview) {
        // Only a hide of its own: the window hiding hides it as well.
        if (event->type() == QEvent::Show)
            grow();
        else if (event->type() == QEvent::Hide && m_preview.isHidden())
            shrink();
    } else if (watched == &m_window && event->type() == QEvent::Resize && m_grown) {
        layOutPreview();
    }
    return false;
}

void PreviewDock::grow()
{
    if (m_grown)
        return;
    m_grown = true;
    const int width = m_contentSize.width();
    const QSize least = m_preview.minimumSizeHint().expandedTo(m_preview.minimumSize());
    const QSize most = m_preview.maximumSize();
    const QSize minimum(width + least.width(), std::max(m_contentSize.height(), least.height()));
    QSize size(width + m_preview.width(), std::max(m_contentSize.height(), m_preview.height()));
    // The decorations are not known on every platform; the screen is only a bound.
    if (const QScreen *screen = m_window.screen())
        size = size.boundedTo(screen->availableSize()).expandedTo(minimum);
    // The size first and the least size after it: a least size above the window's own makes
    // Qt resize it on its own, and a Wayland compositor then confirms that size, not this one.
    m_window.setMaximumSize(width + most.width(), std::max(m_contentSize.height(), most.height()));
    m_window.resize(size);
    m_window.setMinimumSize(minimum);
    layOutPreview();
}

void PreviewDock::shrink()
{
    if (!m_grown)
        return;
    m_grown = false;
    m_window.setFixedSize(m_contentSize);
}

void PreviewDock::layOutPreview()
{
    m_preview.setGeometry(m_contentSize.width(), 0, m_window.width() - m_contentSize.width(),
                          m_window.height());
}
