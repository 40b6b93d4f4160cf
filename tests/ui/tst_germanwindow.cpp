// The window in German, with the translations installed as the program installs them at start
// from the desktop's language (LANGUAGE=de, set in the test's properties): its captions, its
// menu, its messages and Qt's own buttons, and numbers written as German writes them.

#include "DialogScript.h"
#include "ErrorReportWatch.h"
#include "PopupMenus.h"
#include "Start.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The texts of the popup menu that open() brings up, looked at and closed while it runs.
QStringList menuTexts(const std::function<void()> &open)
{
    // Stays empty if no menu comes up, so a check for one of the texts then fails.
    QStringList texts;
    withPopupMenu(open, [&](QMenu *menu) { texts = itemTexts(menu); });
    return texts;
}

} // namespace

// The translations are installed once, before the first window. Each test then gets a window of
// its own, built with them already in place.
class GermanWindowTest : public QObject
{
    Q_OBJECT

private:
    // Holds the folder that the refusal test tries to open as a palette file.
    QTemporaryDir m_home;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }

private slots:
    void initTestCase()
    {
        // A folder of its own for the palette files, beside the temporary home.
        QVERIFY(m_home.isValid());
        // The languages come from the system locale, so LANGUAGE has to be set before the process
        // starts. If this comparison fails, Qt Test runs none of the tests, which would otherwise
        // all fail on English texts.
        QCOMPARE(installTranslations(*qApp, QLocale::system().uiLanguages()), QString("de_DE"));
        // A default-constructed QLocale is the application's default locale; translated texts
        // alone would still leave a decimal point in the numbers.
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    void init()
    {
        QVERIFY(showNewWindow(m_window));
    }

    // Qt Test calls this after a failed test as well, so no window is left over for the next one.
    void cleanup() { m_window.reset(); }

    void captionsShouldBeGerman_data()
    {
        // Holds the object name, which is not translated and so finds the button in any language.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("Put") << "PutButton"
                             << "Setzen"
                             << "Speichert die Farbe des Mischers im aktuellen Schlüsselfeld und "
                                "füllt die Verläufe";
        QTest::newRow("Get") << "GetButton"
                             << "Holen"
                             << "Lädt die Farbe des aktuellen Felds in den Mischer";
        QTest::newRow("Open") << "OpenButton"
                              << "Öffnen"
                              << "Öffnet eine Palettendatei; jedes Feld wird ein Schlüsselfeld";
        QTest::newRow("Save") << "SaveButton"
                              << "Speichern"
                              << "Speichert die Palette samt Verläufen in eine Datei";
        QTest::newRow("Clear") << "ClearButton"
                               << "Leeren"
                               << "Macht jede Farbe weiß und jedes Feld außer den festen zu einem "
                                  "abgeleiteten";
        QTest::newRow("Bye") << "ByeButton"
                             << "Ende"
                             << "Beendet das Programm und fragt zuvor, ob Änderungen gespeichert "
                                "werden sollen";
    }

    void captionsShouldBeGerman()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        FlatButton *control = findButton(w(), button);
        QCOMPARE(control->text(), caption);
        QCOMPARE(control->accessibleName(), caption);
        // The sentence names the shortcut in parentheses at its end.
        const QString tip = control->toolTip();
        // The four characters are the opening " (" and the closing ").". A longer tip therefore
        // has at least one character between the parentheses, so an empty shortcut fails.
        QVERIFY2(tip.startsWith(description + " (") && tip.endsWith(").") &&
                     tip.size() > description.size() + 4,
                 qPrintable(tip));
        QCOMPARE(control->accessibleDescription(), tip);
    }

    // The window keeps its designed size, so a longer word must still fit its control.
    void slotShouldBeNamedWithGermanNumbers()
    {
        const QString tip = findButton(w(), "Color11")->toolTip();
        // The spectrum starts at slot 3, so slot 11 is its number 11 - 2 = 9. The text after the
        // comma is left open here.
        QVERIFY2(tip.startsWith("Spektrum 9 (Feld 11), "), qPrintable(tip));
        // A ratio such as 1,0:1, with the German decimal comma.
        QVERIFY2(tip.contains(QRegularExpression(R"(, \d+,\d:1 zum Hintergrund)")),
                 qPrintable(tip));
    }

    void contextMenuShouldBeGerman()
    {
        const QStringList texts = menuTexts([this] {
            // A point in the window's own coordinates; the event carries it in global coordinates
            // as well. sendEvent delivers the event directly, so the menu comes up within this
            // call, as menuTexts needs.
            const QPoint at(150, 200);
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, w()->mapToGlobal(at));
            QApplication::sendEvent(w(), &rightClick);
        });
        // On a failure the message lists every text the menu had, joined into one line.
        for (const char *text : {"Farbe kopieren", "Palette einfügen", "Verläufe finden",
                                 "Öffnen …", "Speichern …", "Importieren …", "Startpaletten …"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(" | ")));
        // Undo's text comes from Qt's own translations.
        QVERIFY2(texts.contains("Rückgängig"), qPrintable(texts.join(" | ")));
    }

    void refusedFileShouldBeToldInGerman()
    {
        const QString folder = m_home.filePath("palettes");
        // The folder has to exist, so that the refusal is about its being a folder and not about a
        // missing path.
        QVERIFY(QDir().mkpath(folder));
        // Set up before the call, so that it sees the refusal. Comparing the whole list also
        // proves that there was exactly one report.
        ErrorReportWatch refusals(QStringLiteral("OpenRefused"));
        QVERIFY(!w()->openFileAtStart(folder));
        QCOMPARE(refusals.reports(),
                 QStringList(QString("Die Palettendatei „%1“ kann nicht geöffnet werden.\n"
                                     "Es ist ein Ordner, keine Datei.")
                                 .arg(QDir::toNativeSeparators(folder))));
    }

    void unsavedChangesShouldBeAskedWithGermanButtons()
    {
        // Without a change put into the palette, closing would have nothing to ask about.
        mixColor(w(), 9, 9, 9);
        clickOn(findButton(w(), "PutButton"));
        QVERIFY(w()->isWindowModified());
        QString question;
        QStringList buttons;
        // close() does not return until the question is answered, so the answer is handed over
        // beforehand. The list holds one step, for the one dialog expected.
        DialogScript::runExactly(
            [this] { w()->close(); }, {[&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                question = box->text();
                // The buttons are asked for by their role, so the order of the texts does not
                // depend on how the platform lays them out. The ampersand that marks a mnemonic is
                // removed.
                for (const QMessageBox::StandardButton which :
                     {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                    buttons << box->button(which)->text().remove('&');
                DialogScript::press(box, QMessageBox::Cancel);
            }});
        QCOMPARE(question, QString("Die Änderungen an der Palette vor dem Schließen speichern?"));
        QCOMPARE(buttons, QStringList({"Speichern", "Verwerfen", "Abbrechen"}));
        // Cancel refuses the close, so the window must still be there.
        QVERIFY(w()->isVisible());
    }
};

// Runs with a temporary home, so the user's settings play no part.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<GermanWindowTest>(argc, argv, Mounts::None);
}

#include "tst_germanwindow.moc"
