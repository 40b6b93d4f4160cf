#pragma once

// Files dropped on a window as a file manager drops them.

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <functional>

// Drops the URLs on the window's centre; false when the window refused the drag or the drop.
// beforeOpen runs between the drop and the open, which waits for the drop to end.
inline bool dropUrls(QWidget *window, const QList<QUrl> &urls,
                     const std::function<void()> &beforeOpen = {})
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    if (beforeOpen)
        beforeOpen();
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    return drop.isAccepted();
}

inline bool dropFile(QWidget *window, const QString &fileName,
                     const std::function<void()> &beforeOpen = {})
{
    return dropUrls(window, {QUrl::fromLocalFile(fileName)}, beforeOpen);
}
