/*
 * Checks the texts that stand for a colour vision in the menu, in running words and in the
 * preview's title. One test compares them with a table of literals; the other reads the
 * accelerators out of the menu texts and makes sure that no two are alike.
 */
#include "VisionName.h"

#include <QTest>

using prismoda::Vision;

// Qt's meta-type system carries the values of a test column, so Vision is registered with it. The
// macro stands outside any namespace and takes the fully qualified name.
Q_DECLARE_METATYPE(prismoda::Vision)

class VisionNameTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldNameEveryVisionInEachOfItsPlaces_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("title");

        // Normal vision is the one row whose title has no suffix.
        QTest::newRow("normal") << Vision::Normal << "&Normal vision"
                                << "normal vision"
                                << "Prismoda Preview";
        // The ampersand stands before the letter that serves as the key, here R and not the first
        // letter.
        QTest::newRow("protanopia") << Vision::Protanopia << "P&rotanopia (no red cones)"
                                    << "protanopia"
                                    << "Prismoda Preview - Protanopia";
        QTest::newRow("deuteranopia") << Vision::Deuteranopia << "&Deuteranopia (no green cones)"
                                      << "deuteranopia"
                                      << "Prismoda Preview - Deuteranopia";
        QTest::newRow("tritanopia") << Vision::Tritanopia << "&Tritanopia (no blue cones)"
                                    << "tritanopia"
                                    << "Prismoda Preview - Tritanopia";
        QTest::newRow("achromatopsia") << Vision::Achromatopsia << "&Achromatopsia (no colour)"
                                       << "achromatopsia"
                                       << "Prismoda Preview - Achromatopsia";
    }

    void shouldNameEveryVisionInEachOfItsPlaces()
    {
        QFETCH(Vision, vision);
        QFETCH(QString, menuText);
        QFETCH(QString, words);
        QFETCH(QString, title);
        QCOMPARE(visionMenuText(vision), menuText);
        QCOMPARE(visionWords(vision), words);
        QCOMPARE(previewTitle(vision), title);
    }

    // Each menu item of the visions is reached by a key of its own.
    void shouldGiveEveryVisionItsOwnAccelerator()
    {
        QList<QChar> keys;
        for (const Vision vision : prismoda::AllVisions) {
            const QString text = visionMenuText(vision);
            // indexOf gives -1 without an ampersand, and one at the very end would mark no letter;
            // the check below refuses both before at() is called.
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Accelerators ignore case, so "&Normal vision" counts as n and a later "&n" would
            // clash with it.
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys << key;
        }
    }
};

// No application object is created; the tests only compare strings.
QTEST_APPLESS_MAIN(VisionNameTest)
#include "tst_visionname.moc"
