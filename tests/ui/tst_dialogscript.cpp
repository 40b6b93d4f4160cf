/*
 * Runs the probe program as a child process, once per data row, and judges it from outside by its
 * exit status, exit code and printed text. A separate process is needed because the probe's own
 * test is meant to fail in some rows, which would otherwise count as a failure here. The row's
 * function name is the probe's one argument, and the expected texts must turn up in the output in
 * the listed order.
 */
#include <QProcess>
#include <QTest>

// Runs one test function of dialogscript_probe at a time and checks how it ends.
class DialogScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void failedStepEndsTheTest_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");

        // Builds the line Qt Test prints for a failed QVERIFY2, with the function name in place of
        // %1.
        const auto failure = [](const char *function) {
            return QStringLiteral("FAIL!  : DialogScriptProbe::%1() 'false' returned FALSE. "
                                  "(deliberate failure in a step)")
                .arg(QLatin1String(function));
        };
        // Qt Test counts initTestCase and cleanupTestCase too, so one passing function gives 3
        // passed, and one failing function 2 passed and 1 failed.
        QTest::newRow("steps that pass")
            << "answerDialogs" << 0
            << QStringList{"box answered 16384", "dialog answered 1", "Totals: 3 passed, 0 failed"};
        QTest::newRow("failure in the only dialog")
            << "failInDialog" << 1
            << QStringList{failure("failInDialog"), "dialog answered 0",
                           "Totals: 2 passed, 1 failed"};
        QTest::newRow("failure in a box above a dialog")
            << "failInStackedDialog" << 1
            << QStringList{failure("failInStackedDialog"), "box answered 0", "dialog answered 0",
                           "Totals: 2 passed, 1 failed"};
        QTest::newRow("a dialog that comes up after the failure")
            << "failBeforeAnotherDialog" << 1
            << QStringList{failure("failBeforeAnotherDialog"), "first answered 0",
                           "second answered 0", "Totals: 2 passed, 1 failed"};
    }

    void failedStepEndsTheTest()
    {
        QFETCH(QString, function);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);

        QProcess probe;
        // Merged, so that one readAll() also returns what the probe writes to standard error.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(DIALOGSCRIPT_PROBE), {function});
        // Far beyond the second the probe needs; one still running by then would wait for ever.
        if (!probe.waitForFinished(10000)) {
            probe.kill();
            probe.waitForFinished();
            QFAIL(qPrintable("the probe did not end:\n" + probe.readAll()));
        }
        const QString output = QString::fromLocal8Bit(probe.readAll());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == exitCode, qPrintable(output));
        QVERIFY2(!output.contains("a step after the failure ran"), qPrintable(output));
        qsizetype from = 0;
        for (const QString &line : expected) {
            const qsizetype at = output.indexOf(line, from);
            QVERIFY2(
                at >= 0,
                qPrintable(
                    QStringLiteral("\"%1\" missing, or out of order, in:\n%2").arg(line, output)));
            // The next search starts behind this match, so "dialog answered 0" printed before "box
            // answered 0" would not be found.
            from = at + line.size();
        }
    }
};

QTEST_GUILESS_MAIN(DialogScriptTest)
#include "tst_dialogscript.moc"
