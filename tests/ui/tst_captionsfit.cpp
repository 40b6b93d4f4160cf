// The window's captions in the language of LANGUAGE (set in the test's properties, once for
// each shipped catalogue), installed as the program installs them: each caption fits the
// control it stands on, since the window's layout is fixed.

#include "ExposedWindow.h"
#include "FlatButton.h"
#include "Start.h"
#include "TemporaryHome.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

class CaptionsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("LANGUAGE");
        QVERIFY2(!language.isEmpty(), "LANGUAGE names the catalogue under test");
        const QString installed = installTranslations(*qApp, QLocale::system().uiLanguages());
        QVERIFY2(installed.startsWith(language), qPrintable(installed));
        // The catalogue is in use, not the English source texts.
        QVERIFY(QCoreApplication::translate("TAnalyzer", "Put") != QLatin1String("Put"));
    }

    void captionsShouldFitTheirControls()
    {
        TAnalyzer window;
        QVERIFY(showExposed(window));
        for (const FlatButton *button : window.findChildren<FlatButton *>()) {
            if (button->text().size() > 1)
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <=
                             button->width() - 2,
                         qPrintable(button->text()));
        }
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->isVisible())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
        }
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<CaptionsFitTest>(argc, argv, Mounts::None);
}

#include "tst_captionsfit.moc"
