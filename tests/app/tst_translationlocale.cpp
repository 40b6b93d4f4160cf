// Which locale numbers are written in once the translations are installed, with the numbers'
// locale of the environment German (LC_ALL=de_DE.UTF-8, set in the test's properties): the
// texts' language decides it only where the system's locale is of another language.

#include "Start.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

class TranslationLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void numbersShouldFollowTheSystemUnlessTheTextsAreOfAnotherLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QLocale::Language>("numbers");

        QTest::newRow("English texts") << QStringList{"en-US"} << QString() << QLocale::German;
        QTest::newRow("no catalogue, then English")
            << QStringList{"es-ES", "en-US"} << QString() << QLocale::German;
        QTest::newRow("German texts") << QStringList{"de-DE"} << "de_DE" << QLocale::German;
        QTest::newRow("French texts") << QStringList{"fr-FR"} << "fr_FR" << QLocale::French;
    }

    void numbersShouldFollowTheSystemUnlessTheTextsAreOfAnotherLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QFETCH(QLocale::Language, numbers);
        QLocale::setDefault(QLocale::system());
        QCOMPARE(installTranslations(*QCoreApplication::instance(), languages), installed);
        QCOMPARE(QLocale().language(), numbers);
        QCOMPARE(QLocale().toString(1.5, 'f', 1),
                 numbers == QLocale::German || numbers == QLocale::French ? QString("1,5")
                                                                          : QString("1.5"));
    }

    void cleanup()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
            delete translator;
    }
};

QTEST_GUILESS_MAIN(TranslationLocaleTest)
#include "tst_translationlocale.moc"
