/*
 * Watches a widget's drag and drop events through an event filter and turns a fitting drop into a
 * signal. Each drag, move and drop event is judged afresh from its own data, so a change of filter
 * or accepting state applies at once.
 */
#include "FileDropTarget.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString fileName = url.toLocalFile();
    // The disk is asked here, so a path that no longer exists gives an empty name too.
    return QFileInfo(fileName).isFile() ? fileName : QString();
}

// The target becomes the parent and so owns this object; it must not be null.
FileDropTarget::FileDropTarget(QWidget *target) : QObject(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool FileDropTarget::takes(const QString &fileName) const
{
    return !fileName.isEmpty() && (!m_filter || m_filter(fileName));
}

bool FileDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QString fileName = droppedFile(drag->mimeData());
        // The filter is also asked about an empty name, when the drag carries no single file.
        // Returning false hands the event on to the target itself.
        if (m_filter && !m_filter(fileName))
            return false;
        if (m_accepting && takes(fileName))
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (m_filter && !m_filter(droppedFile(drop->mimeData())))
            return false;
        // While not accepting, the name stays empty: the drop is consumed without a signal.
        const QString fileName = m_accepting ? droppedFile(drop->mimeData()) : QString();
        if (!fileName.isEmpty()) {
            drop->acceptProposedAction();
            emit fileDropped(fileName);
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
