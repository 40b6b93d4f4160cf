#include "ErrorReport.h"

#include <QMessageBox>

#include <exception>

QString ApplicationTitle()
{
    return QStringLiteral("Prismoda Utility");
}

bool RunCommand(QWidget *parent, const std::function<void()> &command)
{
    QString error;
    try {
        command();
        return true;
    } catch (const std::exception &exception) {
        error = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        error = QStringLiteral("An unexpected error ended the command.");
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), error, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
    return false;
}
