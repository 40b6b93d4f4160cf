// Not a test of its own: tst_dialogscript runs it to see that a failed check inside a dialog
// step fails the test at once and closes the dialogs instead of leaving the test waiting.

#include "DialogScript.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Runs modal dialogs under a DialogScript: one slot answers them to the end, three hold a step
// that fails on purpose. Each exec() blocks its slot, so the steps run inside that nested event
// loop, and the qInfo lines show how far a run got.
class DialogScriptProbe : public QObject
{
    Q_OBJECT

private slots:
    void answerDialogs()
    {
        QDialog dialog;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Probe"), QStringLiteral("Sure?"),
                        QMessageBox::Yes | QMessageBox::No, &dialog);
        DialogScript script;
        script
            .then([&](QWidget *modal) {
                // The zero timer opens the box only after this step has returned; a direct
                // box.exec() would keep the step running until the box closed.
                QCOMPARE(modal, &dialog);
                QTimer::singleShot(0, &box, [&] { qInfo("box answered %d", box.exec()); });
            })
            .then([&](QWidget *modal) {
                QCOMPARE(modal, &box);
                DialogScript::press(&box, QMessageBox::Yes);
            })
            .then([&](QWidget *modal) {
                QCOMPARE(modal, &dialog);
                DialogScript::accept(&dialog);
            });
        qInfo("dialog answered %d", dialog.exec());
        QVERIFY(script.isFinished());
    }

    void failInDialog()
    {
        QDialog dialog;
        DialogScript script;
        // QVERIFY2 returns from the lambda alone, not from the slot. The second step prints a
        // message, so a script that went on after the failure would show in the output.
        script.then([](QWidget *) { QVERIFY2(false, "deliberate failure in a step"); })
            .then([](QWidget *) { qInfo("a step after the failure ran"); });
        qInfo("dialog answered %d", dialog.exec());
    }

    void failInStackedDialog()
    {
        QDialog dialog;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Probe"), QStringLiteral("Sure?"),
                        QMessageBox::Yes | QMessageBox::No, &dialog);
        DialogScript script;
        script
            .then([&](QWidget *) {
                // Once the box is open, two exec() calls are nested, and both must end before the
                // slot can return.
                QTimer::singleShot(0, &box, [&] { qInfo("box answered %d", box.exec()); });
            })
            .then([](QWidget *) { QVERIFY2(false, "deliberate failure in a step"); });
        qInfo("dialog answered %d", dialog.exec());
    }

    void failBeforeAnotherDialog()
    {
        QDialog first;
        QMessageBox second(QMessageBox::Warning, QStringLiteral("Probe"),
                           QStringLiteral("It went wrong"));
        DialogScript script;
        script.then([](QWidget *) { QVERIFY2(false, "deliberate failure in a step"); });
        qInfo("first answered %d", first.exec());
        // The slot does not return after the failure, so this exec() is still reached, with no
        // step left to answer it.
        qInfo("second answered %d", second.exec());
    }
};

QTEST_MAIN(DialogScriptProbe)
#include "dialogscript_probe.moc"
