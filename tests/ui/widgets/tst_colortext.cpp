/*
 * Checks colorText and colorFromText as a pair, with no window or application object. Each test
 * takes its rows from the _data function of the same name. Colours are written and read back, then
 * read from padded text, and text that holds no single colour must give an empty optional.
 */
#include "ColorText.h"

#include <QTest>

class ColorTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldWriteSixCapitalHexDigitsAndReadThemBack_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");

        QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
        QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF";
        QTest::newRow("one digit each") << QColor(1, 10, 15) << "#010A0F";
        QTest::newRow("orange") << QColor(255, 136, 0) << "#FF8800";
        // 18, 52 and 86 are 0x12, 0x34 and 0x56; the alpha of 10 leaves no trace in the text.
        QTest::newRow("alpha dropped") << QColor(18, 52, 86, 10) << "#123456";
    }

    void shouldWriteSixCapitalHexDigitsAndReadThemBack()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QCOMPARE(colorText(color), text);
        const std::optional<QColor> read = colorFromText(text);
        QVERIFY(read);
        // rgb() reports full opacity for both, so the row with alpha 10 still compares equal.
        QCOMPARE(read->rgb(), color.rgb());
        QCOMPARE(colorFromText(text.toLower()), read);
    }

    void shouldReadAColourWithSpacesAroundIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");

        QTest::newRow("line end after") << "#ff8800\r\n" << QColor(255, 136, 0);
        QTest::newRow("tab and no-break spaces") << "\t\u00A0rgb(1, 2, 3)\u2003" << QColor(1, 2, 3);
        QTest::newRow("name") << " orange " << QColor(255, 165, 0);
    }

    void shouldReadAColourWithSpacesAroundIt()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(colorFromText(text), std::optional<QColor>(color));
    }

    void shouldRefuseTextThatIsNoColour_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << "";
        QTest::newRow("five digits") << "#12345";
        QTest::newRow("not hex") << "#12345G";
        QTest::newRow("two colours") << "#000000 #FFFFFF";
        QTest::newRow("unknown name") << "notacolour";
        // The text is 201 characters long, and all of them after the # are valid hex digits, so
        // length alone must refuse it.
        QTest::newRow("over the longest colour") << "#" + QString(200, QLatin1Char('0'));
    }

    void shouldRefuseTextThatIsNoColour()
    {
        QFETCH(QString, text);
        QCOMPARE(colorFromText(text), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(ColorTextTest)
#include "tst_colortext.moc"
