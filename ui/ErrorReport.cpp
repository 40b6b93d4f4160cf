/*
 * Turns failures and notices into modal message boxes with object names. runCommand stands between
 * a command and the event loop and converts exceptions to text, while the two reportCannot
 * functions write to stderr first and then go through showNotice.
 */
#include "ErrorReport.h"

#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

#include <exception>

// The result is true only when the command returned normally; after an exception the user has
// already seen the message, so callers need not report it again.
bool runCommand(QWidget *parent, const std::function<void()> &command)
{
    QString error;
    try {
        command();
        return true;
    } catch (const std::exception &exception) {
        error = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to show, so a general
        // sentence stands in.
        error =
            QCoreApplication::translate("ErrorReport", "An unexpected error ended the command.");
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), error, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
    return false;
}

void showNotice(QWidget *parent, const QString &name, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    // The text may quote what came from outside, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void reportCannotOpen(QWidget *parent, const QString &fileName, const QString &reason)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    // Written before the box opens, because exec() blocks until the user closes it.
    std::fprintf(stderr, "prismoda: %s\n",
                 qPrintable(QCoreApplication::translate("ErrorReport", "cannot open %1: %2")
                                .arg(shownName, reason)));
    showNotice(
        parent, QStringLiteral("OpenRefused"), QCoreApplication::translate("ErrorReport", "Open"),
        QCoreApplication::translate("ErrorReport", "Cannot open the palette file \"%1\".\n%2")
            .arg(shownName, reason));
}

void reportCannotImport(QWidget *parent, const QString &reason)
{
    // No file name is added here, since the reason already has it.
    std::fprintf(stderr, "prismoda: %s\n", qPrintable(reason));
    showNotice(parent, QStringLiteral("ImportRefused"),
               QCoreApplication::translate("ErrorReport", "Import"), reason);
}
