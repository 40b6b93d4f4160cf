/*
 * Checks the text slotName gives a slot: its group, its number within the group and the slot
 * number. The rows sit at and beside the edges of the groups, slots 1 to 2, 3 to 18 and 19 to 23,
 * where a wrong offset would show: 18 - 2 = 16, 19 - 18 = 1. No application object is created, so
 * slotName has to work without one.
 */
#include "SlotName.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

class SlotNameTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldNameTheSlotByItsGroupAndNumber_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");

        QTest::newRow("first background") << 1 << "Background 1 (slot 1)";
        QTest::newRow("grid") << 2 << "Background 2 (slot 2)";
        QTest::newRow("top of the spectrum") << 3 << "Spectrum 1 (slot 3)";
        QTest::newRow("inside the spectrum") << 11 << "Spectrum 9 (slot 11)";
        QTest::newRow("one above the bottom") << 17 << "Spectrum 15 (slot 17)";
        QTest::newRow("bottom of the spectrum") << 18 << "Spectrum 16 (slot 18)";
        QTest::newRow("brightest trace") << 19 << "Oscilloscope 1 (slot 19)";
        QTest::newRow("one above the dimmest") << 22 << "Oscilloscope 4 (slot 22)";
        QTest::newRow("dimmest trace") << 23 << "Oscilloscope 5 (slot 23)";
    }

    void shouldNameTheSlotByItsGroupAndNumber()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QCOMPARE(slotName(slot), name);
    }

    void shouldWriteTheNumbersAsTheLocaleDoes()
    {
        // Puts the default locale back even when a failed check returns early, so the Arabic one
        // does not outlast this test.
        const auto reset = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QLocale arabic;
        QCOMPARE(
            slotName(17),
            QStringLiteral("Spectrum %1 (slot %2)").arg(arabic.toString(15), arabic.toString(17)));
        // Not the digits 0 to 9.
        QVERIFY2(!slotName(17).contains(QLatin1Char('1')), qPrintable(slotName(17)));
    }

    void shouldRefuseASlotOutsideThePalette()
    {
        // 0 and 24 are the nearest numbers outside 1 to 23.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, slotName(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, slotName(24));
    }
};

QTEST_APPLESS_MAIN(SlotNameTest)
#include "tst_slotname.moc"
