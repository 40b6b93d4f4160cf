#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// The one local file a drag carries; empty for folders, several files or other URLs.
QString droppedFile(const QMimeData *mime);

// Lets a widget take a palette file dropped on it: the drag is accepted only for what
// droppedFile() takes, and a drop emits fileDropped(). While not accepting, it takes nothing.
class FileDropTarget : public QObject
{
    Q_OBJECT

public:
    explicit FileDropTarget(QWidget *target);

    void setAccepting(bool accepting) { m_accepting = accepting; }
    // Takes only the files this accepts, and leaves others to the widgets below.
    void setFilter(std::function<bool(const QString &fileName)> filter)
    {
        m_filter = std::move(filter);
    }

signals:
    void fileDropped(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takes(const QString &fileName) const;

    bool m_accepting = true;
    std::function<bool(const QString &)> m_filter;
};
