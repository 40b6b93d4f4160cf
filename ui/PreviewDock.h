#pragma once

#include <QObject>
#include <QSize>

class PreviewWindow;
class QWidget;

// Attaches the preview to the right of a window's fixed content, for platforms where a window
// cannot be put beside another: the window grows by the preview while it is shown, and can
// then be resized, the preview taking what the content leaves; once the preview is closed the
// window gets its fixed size back.
class PreviewDock : public QObject
{
public:
    // The window's size now is that of its fixed content, which the preview goes right of.
    PreviewDock(QWidget &window, PreviewWindow &preview);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void grow();
    void shrink();
    void layOutPreview();

    QWidget &m_window;
    PreviewWindow &m_preview;
    const QSize m_contentSize;
    bool m_grown = false;
};
