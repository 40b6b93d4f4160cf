#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Answers the modal dialogs that commands show, one step for each dialog that comes up, in
// order. Steps must act through queued calls (accept, reject, press) so no dialog's nested
// event loop starts inside the step. A failed check inside a step leaves its dialog open, so
// from then on the script drops its remaining steps and rejects every modal dialog that is or
// comes up, letting the command and with it the failed test end.
class DialogScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    DialogScript()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    DialogScript &then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }

    bool isFinished() const { return m_steps.empty(); }
    int answered() const { return m_answered; }

    static void accept(QDialog *dialog)
    {
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    }
    static void reject(QDialog *dialog)
    {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    static void choose(QFileDialog *dialog, const QString &fileName)
    {
        // The dialog ignores selectFile() while its name field has the focus.
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(fileName);
        accept(dialog);
    }
    // Runs command, answering exactly the planned dialogs; any further dialog is rejected and
    // fails the check.
    static void runExactly(const std::function<void()> &command, const std::vector<Step> &plan)
    {
        DialogScript script;
        for (const Step &step : plan)
            script.then(step);
        QStringList unexpected;
        for (int extra = 0; extra < 2; ++extra)
            script.then([&unexpected](QWidget *modal) {
                unexpected << modal->objectName() + ": " + modal->windowTitle();
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    reject(dialog);
            });
        command();
        QCOMPARE(unexpected, QStringList());
        QCOMPARE(script.answered(), int(plan.size()));
        QVERIFY(!QApplication::activeModalWidget());
    }
    // Chooses fileName in the file dialog, or cancels it for an empty name.
    static Step chooseFile(const QString &fileName)
    {
        return [fileName](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "expected a file dialog");
            if (fileName.isEmpty())
                reject(dialog);
            else
                choose(dialog, fileName);
        };
    }
    static void press(QMessageBox *box, QMessageBox::StandardButton which)
    {
        QMetaObject::invokeMethod(box->button(which), &QAbstractButton::click,
                                  Qt::QueuedConnection);
    }
    // Answers the question whether to save the changes before they are lost.
    static Step answerUnsavedChanges(QMessageBox::StandardButton which)
    {
        return [which](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->objectName() == "UnsavedChanges",
                     qPrintable("expected the question about unsaved changes, not " +
                                modal->objectName()));
            QVERIFY(box->button(which));
            press(box, which);
        };
    }

private:
    // A dialog is answered once it was the active one at two polls in a row: a dialog that is
    // closing can be active again for a moment after the box above it went away.
    void poll()
    {
        if (m_failed) {
            closeModalDialogs();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != m_handled)
            m_handled = nullptr;
        const bool settled = modal == m_candidate;
        m_candidate = modal;
        if (!settled || !modal || modal == m_handled || m_steps.empty() || !modal->isVisible())
            return;
        m_handled = modal;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_answered;
        step(modal);
        if (QTest::currentTestFailed()) {
            m_failed = true;
            m_steps.clear();
            closeModalDialogs();
        }
    }

    static void closeModalDialogs()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->isModal())
                continue;
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                reject(dialog);
            else
                QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_handled;
    QPointer<QWidget> m_candidate;
    int m_answered = 0;
    bool m_failed = false;
};
