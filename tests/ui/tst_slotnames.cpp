// A slot goes by the same name wherever the program names it.

#include "FlatButtonAccessible.h"
#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QToolTip>
#include <QUndoStack>

namespace {

// Sends the help event straight to the control, so no hover delay is involved. The result is empty
// when the control ignores the event or no tip is showing, which makes the caller's startsWith
// check fail.
QString toolTipAt(QWidget *control, QPoint point)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, control->mapToGlobal(point));
    QApplication::sendEvent(control, &event);
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A control without an accessible interface gives an empty string, so the caller's check fails
// with a message instead of dereferencing null.
QString accessibleText(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QString();
}

} // namespace

class SlotNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // As the program's start does.
    void initTestCase() { installWidgetAccessibility(); }

    // The number in a name counts within its group: slot 17 is Spectrum 15 (17 - 2), and slot 22
    // is Oscilloscope 4 (22 - 18).
    void shouldNameASlotAlikeInTheWindowThePreviewAndTheUndoMenu_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");

        QTest::newRow("top of the spectrum") << 3 << "Spectrum 1 (slot 3)";
        QTest::newRow("one above the bottom") << 17 << "Spectrum 15 (slot 17)";
        QTest::newRow("brightest trace") << 19 << "Oscilloscope 1 (slot 19)";
        QTest::newRow("one above the dimmest") << 22 << "Oscilloscope 4 (slot 22)";
    }

    void shouldNameASlotAlikeInTheWindowThePreviewAndTheUndoMenu()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);

        TAnalyzer window;
        QVERIFY(showExposed(window));
        // Another slot first, so that selecting this one is a change even where it is current.
        clickSlot(&window, 12);
        clickSlot(&window, slot);

        // The window starts with all colours white, so the preview marks every slot.
        window.findChild<QAction *>(QStringLiteral("PreviewAction"))->trigger();
        PreviewWindow *preview = previewOf(window);
        QVERIFY(preview);
        preview->setPaused(true);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QWidget *canvas = preview->canvas();
        // The mark's place depends on the canvas size, so it is worked out only after the preview
        // has been exposed.
        const QPoint mark = PreviewScene::markRect(canvas->size(), slot).center();

        FlatButton *button = slotButtonOf(window, slot);
        // The separator belongs to the comparison: it proves that the name ends there and is not
        // merely the start of a longer one.
        const QString listed = name + QStringLiteral(", ");
        const QString toolTip = button->toolTip();
        QVERIFY2(toolTip.startsWith(listed), qPrintable(toolTip));
        const QString accessibleName = accessibleText(button, QAccessible::Name);
        QVERIFY2(accessibleName.startsWith(listed), qPrintable(accessibleName));
        const QString description = accessibleText(button, QAccessible::Description);
        QVERIFY2(description.startsWith(listed), qPrintable(description));

        const QString previewToolTip = toolTipAt(canvas, mark);
        // The preview puts a colon after the name where the button has a comma, so only the name
        // itself is shared.
        QVERIFY2(previewToolTip.startsWith(name + QStringLiteral(": ")),
                 qPrintable(previewToolTip));
        const QString summary = accessibleText(canvas, QAccessible::Description);
        QVERIFY2(summary.contains(name + QStringLiteral(" at ")), qPrintable(summary));

        // Selecting the slot must still be the newest undo step here, although the preview was
        // opened since. The stack gives the bare step text, while the menu action puts "Undo"
        // before it.
        QCOMPARE(undoStackOf(window)->undoText(), QStringLiteral("Select %1").arg(name));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("UndoAction"))->text(),
                 QStringLiteral("Undo Select %1").arg(name));
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<SlotNamesTest>(argc, argv, Mounts::None);
}

#include "tst_slotnames.moc"
