#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

// Closes every error report a command shows and keeps its text, so that a failing command
// fails the test instead of waiting for a click on the modal box. Watches the message boxes of
// another name when given one.
class ErrorReportWatch : public QObject
{
public:
    explicit ErrorReportWatch(const QString &name = QStringLiteral("ErrorReport")) : m_name(name)
    {
        qApp->installEventFilter(this);
    }
    ~ErrorReportWatch() override { qApp->removeEventFilter(this); }

    const QStringList &reports() const { return m_reports; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == m_name) {
            if (auto *box = qobject_cast<QMessageBox *>(object)) {
                m_reports << box->text();
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    QString m_name;
    QStringList m_reports;
};
