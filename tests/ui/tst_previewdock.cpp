/*
 * Checks the two ways TAnalyzer shows its preview: beside it as a window of its own, or attached
 * as a child to the right of the controls. Most tests force one way through the PreviewPlace
 * argument, open the preview through its menu action and compare geometry, focus, shortcuts or
 * accessible names with the window's designed content. The first two tests check how the platform
 * decides when no place is given. Focus checks first make the main window active, because a widget
 * in an inactive window does not have the keyboard focus.
 */
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WaylandSkip.h"
#include "WindowParts.h"
#include "WindowPlacement.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The size of the window without an attached preview. The controls fill x from 0 to 264, so an
// attached preview begins at x = 265.
const QSize DesignedSize(265, 306);

QRect placeIn(const QWidget &window, const QWidget &child)
{
    // mapTo() needs the child to be somewhere below the window, and gives its place in the
    // window's coordinates however deep it is nested.
    return QRect(child.mapTo(&window, QPoint(0, 0)), child.size());
}

// Where every control of the designed content is, in the window's coordinates.
QHash<const QWidget *, QRect> contentGeometry(const TAnalyzer &window)
{
    QHash<const QWidget *, QRect> places;
    // For direct children geometry() is already in the window's coordinates. The preview and
    // separate windows are left out, since they are not part of the content that has to stay put.
    for (const QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const PreviewWindow *>(child) && !child->isWindow())
            places.insert(child, child->geometry());
    }
    return places;
}

// Whether the controls are where they were; those built since, such as the value editors
// built once the window is active, aside.
bool stayedInPlace(const QHash<const QWidget *, QRect> &before, const TAnalyzer &window)
{
    const QHash<const QWidget *, QRect> now = contentGeometry(window);
    // Goes through the old places only, which is why later additions do not count. A control that
    // has gone yields an empty rectangle and so counts as moved.
    for (auto place = before.begin(); place != before.end(); ++place) {
        if (now.value(place.key()) != place.value())
            return false;
    }
    // With nothing recorded the answer is false, so the check cannot pass without having compared
    // a control.
    return !before.isEmpty();
}

PreviewWindow *openPreview(TAnalyzer &window)
{
    findControl<QAction>(&window, QStringLiteral("PreviewAction"))->trigger();
    return previewOf(window);
}

PreviewPlace placeFor(bool attached)
{
    return attached ? PreviewPlace::Attached : PreviewPlace::Beside;
}

// Shows the window and opens the preview; null when either fails.
PreviewWindow *showWithPreview(TAnalyzer &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    // Opened only once the window is exposed, so that the layout starts from a window that is
    // really on the screen.
    return openPreview(window);
}

} // namespace

class PreviewDockTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldTellWhichPlatformsPlaceWindows_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("places");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("offscreen") << "offscreen" << true;
        QTest::newRow("Wayland") << "wayland" << false;
        QTest::newRow("Wayland with EGL") << "wayland-egl" << false;
        QTest::newRow("Wayland with a compositor's extension") << "wayland-brcm" << false;
        // Together with the rows above this rules out simple rules: comparing for equality would
        // miss wayland-egl, and looking for the word anywhere would catch xwayland.
        QTest::newRow("a name that only contains it") << "xwayland" << true;
    }

    void shouldTellWhichPlatformsPlaceWindows()
    {
        QFETCH(QString, platform);
        QFETCH(bool, places);
        QCOMPARE(platformPlacesWindows(platform), places);
    }

    void shouldAttachThePreviewOnlyWherePlatformCannotPlaceIt()
    {
        // No place is given, so the window has to choose by the platform it runs on.
        TAnalyzer window;
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY(preview);
        QCOMPARE(preview->isAttached(), !platformPlacesWindows());
        QCOMPARE(preview->isAttached(), onWayland());
    }

    void attachedPreviewShouldNeverCoverTheContent_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("its Close command") << "command";
        QTest::newRow("close()") << "close";
        QTest::newRow("Ctrl+W in the preview") << "keys";
    }

    void attachedPreviewShouldNeverCoverTheContent()
    {
        QFETCH(QString, closeBy);

        TAnalyzer window(nullptr, PreviewPlace::Attached);
        QVERIFY(showExposed(window));
        QCOMPARE(window.size(), DesignedSize);
        // Recorded before the preview opens, as the reference for both openings and both closings.
        const QHash<const QWidget *, QRect> content = contentGeometry(window);

        // Its size as a window of its own.
        const QSize previewSize = PreviewWindow().size();
        // The second round shows that closing leaves the window in a state from which the preview
        // opens just as before.
        for (int opening = 1; opening <= 2; ++opening) {
            PreviewWindow *preview = openPreview(window);
            QVERIFY(preview);
            QVERIFY(preview->isAttached());
            QCOMPARE(preview->window(), &window);
            QTRY_VERIFY(preview->isVisible());
            // The compositor may take its time to give the window its new size.
            QTRY_COMPARE(preview->size(), previewSize);
            const QRect place = placeIn(window, *preview);
            QVERIFY2(!place.intersects(QRect(QPoint(0, 0), DesignedSize)),
                     qPrintable(QStringLiteral("preview at %1, %2").arg(place.x()).arg(place.y())));
            QCOMPARE(place.left(), DesignedSize.width());
            QCOMPARE(place.top(), 0);
            // The window grows by the width of the preview and takes the greater height. For
            // example, a preview of 400 by 320 gives 265 + 400 = 665 by max(306, 320) = 320.
            QCOMPARE(window.size(), QSize(DesignedSize.width() + preview->width(),
                                          std::max(DesignedSize.height(), preview->height())));
            QCOMPARE(preview->height(), window.height());
            QVERIFY(preview->canvas()->width() >= 200);
            QVERIFY(preview->canvas()->height() >= 140);
            QVERIFY(stayedInPlace(content, window));
            // While attached, the preview has its Close command as the last entry of its View
            // menu.
            QCOMPARE(preview->menuBar()->findChild<QMenu *>("ViewMenu")->actions().last(),
                     preview->closeAction());

            if (closeBy == "command") {
                preview->closeAction()->trigger();
            } else if (closeBy == "close") {
                QVERIFY(preview->close());
            } else {
                // Ctrl+W is a shortcut, which needs an active window and the focus in the preview
                // to take effect.
                QApplication::setActiveWindow(&window);
                preview->setFocus();
                QTest::keyClick(preview, Qt::Key_W, Qt::ControlModifier);
            }
            QVERIFY(!preview->isVisible());
            // Closing the attached preview must not close the window that contains it.
            QVERIFY(window.isVisible());
            QCOMPARE(window.size(), DesignedSize);
            // Equal minimum and maximum sizes mean that the window can no longer be resized once
            // the preview is gone.
            QCOMPARE(window.minimumSize(), DesignedSize);
            QCOMPARE(window.maximumSize(), DesignedSize);
            QVERIFY(stayedInPlace(content, window));
        }
    }

    void attachedPreviewShouldTakeWhatAResizeGives()
    {
        TAnalyzer window(nullptr, placeFor(true));
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY2(preview, "the window was not exposed or the preview did not open");
        QTRY_VERIFY(preview->isVisible());
        // With the preview attached the window has room to grow and shrink, but never down to the
        // bare content.
        QVERIFY(window.minimumSize().width() > DesignedSize.width());
        QVERIFY(window.maximumSize().width() > window.minimumSize().width());

        // The controls keep their 265 pixels and the preview takes the rest. A window of 665 by
        // 320 becomes 815 by 410, which leaves the preview 550 by 410.
        window.resize(window.width() + 150, window.height() + 90);
        QTRY_COMPARE(preview->width(), window.width() - DesignedSize.width());
        QCOMPARE(preview->height(), window.height());
        // Smaller than the preview can be: the window stops at what the preview needs.
        window.resize(DesignedSize);
        // The new size may arrive late, so this waits for it before the places are compared.
        QTRY_VERIFY(window.width() > DesignedSize.width());
        QCOMPARE(placeIn(window, *preview).left(), DesignedSize.width());
        QCOMPARE(preview->width(), window.width() - DesignedSize.width());

        // Reopened, it comes back at the size it was given.
        const QSize given = preview->size();
        preview->closeAction()->trigger();
        QCOMPARE(window.size(), DesignedSize);
        openPreview(window);
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->size(), given);
    }

    void closeCommandShouldBeThereOnlyWhileAttached_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::newRow("a window of its own") << false;
        QTest::newRow("attached") << true;
    }

    void closeCommandShouldBeThereOnlyWhileAttached()
    {
        QFETCH(bool, attached);
        TAnalyzer window(nullptr, placeFor(attached));
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY2(preview, "the window was not exposed or the preview did not open");
        QCOMPARE(preview->isAttached(), attached);
        QCOMPARE(preview->isWindow(), !attached);
        QMenu *view = preview->menuBar()->findChild<QMenu *>(QStringLiteral("ViewMenu"));
        QVERIFY(view);
        QCOMPARE(view->actions().contains(preview->closeAction()), attached);
        // The action also has to be added to the preview itself, because a shortcut works only
        // through a widget that has its action.
        QCOMPARE(preview->actions().contains(preview->closeAction()), attached);
        // Space pauses in a window of its own, and attached only while the preview has the focus.
        QCOMPARE(preview->pauseAction()->shortcutContext(),
                 attached ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    }

    // Space on a control of the main window is the control's, not the preview's pause.
    void spaceShouldPauseOnlyInThePreview_data()
    {
        QTest::addColumn<bool>("inPreview");
        QTest::newRow("focus in the preview") << true;
        QTest::newRow("focus on a slot") << false;
    }

    void spaceShouldPauseOnlyInThePreview()
    {
        QFETCH(bool, inPreview);
        TAnalyzer window(nullptr, placeFor(true));
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY2(preview, "the window was not exposed or the preview did not open");
        QApplication::setActiveWindow(&window);
        // The cast gives both branches of the conditional a common type.
        QWidget *target = inPreview ? static_cast<QWidget *>(preview) : slotButtonOf(window, 9);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        // Space on slot 9 toggles whether it is a key slot, so its marker tells which widget
        // handled the key.
        const auto isKey = [&window] {
            return paletteOf(window).MarkerOf(9) == prismoda::KeyMarker;
        };
        const bool wasKey = isKey();
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(preview->isPaused(), inPreview);
        // Exactly one of the two reacts. With the focus on the slot the marker flips and the
        // preview runs on; with the focus in the preview it pauses and the marker stays.
        QCOMPARE(isKey(), inPreview ? wasKey : !wasKey);
    }

    // A tab stop among the controls draws a focus frame while it has the focus.
    void attachedPreviewShouldShowItsFocus()
    {
        TAnalyzer window(nullptr, placeFor(true));
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY2(preview, "the window was not exposed or the preview did not open");
        // A running preview would draw a new picture between the grabs, and they would differ
        // without any change of focus.
        preview->setPaused(true);
        QWidget *canvas = findControl<QWidget>(preview, QStringLiteral("PreviewCanvas"));
        QApplication::setActiveWindow(&window);
        // The focus goes to a control outside the preview first, so that the first grab is certain
        // to show it unfocused.
        slotButtonOf(window, 9)->setFocus();
        QTRY_VERIFY(slotButtonOf(window, 9)->hasFocus());
        const QImage unfocused = canvas->grab().toImage();
        preview->setFocus();
        QTRY_VERIFY(preview->hasFocus());
        const QImage focused = canvas->grab().toImage();
        // Images of different sizes are unequal in any case, so equal sizes are needed for the
        // next comparison to mean anything.
        QCOMPARE(focused.size(), unfocused.size());
        QVERIFY2(focused != unfocused, "the preview looks the same with and without the focus");
        // Only its edge changes: the frame, not the picture inside it.
        const QRect inside = canvas->rect().adjusted(4, 4, -4, -4);
        // Leaves out 4 pixels on each side: of a canvas of 200 by 140, the inner 192 by 132 have
        // to match.
        QCOMPARE(focused.copy(inside), unfocused.copy(inside));
        slotButtonOf(window, 9)->setFocus();
        QTRY_VERIFY(!preview->hasFocus());
        // The frame has to vanish without trace when the focus leaves.
        QCOMPARE(canvas->grab().toImage(), unfocused);
    }

    void attachedPreviewShouldBeNamedByItsTitle()
    {
        TAnalyzer window(nullptr, placeFor(true));
        PreviewWindow *preview = showWithPreview(window);
        QVERIFY2(preview, "the window was not exposed or the preview did not open");
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(preview);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Prismoda Preview"));
        // Checked before the parent is used. Attached, the preview has to appear below the main
        // window in the accessibility tree.
        QVERIFY(accessible->parent());
        QCOMPARE(accessible->parent()->object(), &window);
        preview->setVision(prismoda::Vision::Deuteranopia);
        // The same interface object gives the new name, so the name follows the title as the
        // vision changes.
        QCOMPARE(accessible->text(QAccessible::Name), QString("Prismoda Preview - Deuteranopia"));
        // StrongFocus accepts the focus both by Tab and by a click.
        QCOMPARE(preview->focusPolicy(), Qt::StrongFocus);
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<PreviewDockTest>(argc, argv, Mounts::None);
}

#include "tst_previewdock.moc"
