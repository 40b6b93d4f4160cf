/*
 * Shows an animated preview of a palette, as a window of its own or attached to the main window,
 * with menus for vision, marks and sound. Changes to colours, vision or marks go into m_scene and
 * then through showScene(), which renews the texts, the Marks menu and the canvas. The canvas
 * paints that scene and hands clicks back to the window. A timer, run only while the window is
 * shown, not minimised and not paused, fetches a sound frame or the test signal and repaints the
 * animated part. chooseVision() and chooseMarks() also store the user's choice, while setVision()
 * and setMarkChoice() change this window alone.
 */
#include "PreviewWindow.h"

#include "FileDropTarget.h"
#include "LegibilityText.h"
#include "Preferences.h"
#include "PreviewSound.h"
#include "SlotName.h"
#include "VisionName.h"

#include <QAccessible>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimerEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The legend right of the menus: it asks for no more room than the menus leave, and shortens
// its text with an ellipsis where it gets less; the tooltip has it whole.
class MenuCornerLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        QSize hint = QLabel::sizeHint();
        const auto *bar = qobject_cast<const QMenuBar *>(parentWidget());
        // The label is created with the window as its parent and moves into the bar with
        // setCornerWidget(). Until then there are no menus to leave room for.
        if (!bar)
            return hint;
        // As the menu bar measures its items; asking it for their places would lay it out,
        // which asks this again.
        const QStyle *style = bar->style();
        int menus = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                         style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar));
        // Hidden menus take no room. TextShowMnemonic keeps the ampersand of a title such as
        // "&View" from being measured as a character.
        for (QAction *action : bar->actions()) {
            if (!action->isVisible())
                continue;
            QStyleOptionMenuItem option;
            option.initFrom(bar);
            option.menuItemType = QStyleOptionMenuItem::Normal;
            option.text = action->text();
            const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
            menus += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() +
                     style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
        }
        const int gap = fontMetrics().averageCharWidth() * 2;
        // With a bar 480 wide, menus of 260 and a gap of 14, 206 remain: a text that wants 300
        // gets 206, one that wants 120 gets 120. A bar narrower than its menus gives 0, not a
        // negative width.
        hint.setWidth(std::max(0, std::min(hint.width(), bar->width() - menus - gap)));
        return hint;
    }

    // The zero width lets the layout squeeze the label below the length of its text; paintEvent()
    // then shortens what is drawn.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Drawn here because QLabel would cut a plain text off without an ellipsis. text() itself
        // stays whole, and showScene() compares against it.
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

} // namespace

// Paints the frames of its window and takes the clicks and tooltips on them.
class PreviewCanvas : public QWidget
{
public:
    explicit PreviewCanvas(PreviewWindow &window) : QWidget(&window), m_window(window)
    {
        setObjectName(QStringLiteral("PreviewCanvas"));
        setAccessibleName(QCoreApplication::translate("PreviewWindow", "Palette preview"));
        // Both attributes keep Qt from erasing the background before a paint, which avoids flicker
        // at each tick. In return, painting must cover the whole requested region, or old pixels
        // stay visible there.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMinimumSize(200, 140);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // The region is what needs repainting: after a tick that is the animated part, after
        // showScene() the whole canvas.
        m_window.scene().render(painter, size(), m_window.frame(), event->region());
        // Attached to the main window, the preview is a tab stop. Two rings, as on the slot
        // buttons, so that one of them stands out from any picture.
        if (m_window.hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            // drawRect() with a pen one pixel wide reaches one pixel further right and down than
            // the rectangle's size. On a canvas 200 wide the outer ring therefore uses columns 0
            // to 199 and the inner one 1 to 198.
            const QRect outer = rect().adjusted(0, 0, -1, -1);
            painter.setPen(palette().color(QPalette::Highlight));
            painter.drawRect(outer);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawRect(outer.adjusted(1, 1, -1, -1));
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        // A mark leads to its slot; anywhere else a click pauses and resumes.
        if (const int slot = m_window.scene().markAt(size(), event->position().toPoint())) {
            // markAt() gives 0 where there is no mark, so a slot number that arrives here is never
            // 0.
            m_window.chooseMarkedSlot(slot);
            event->accept();
            return;
        }
        m_window.setPaused(!m_window.isPaused());
        event->accept();
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = legibilityToolTip(m_window.scene(), size(), help->pos());
        // Without a text for this point, a tooltip still open from a neighbouring point has to go.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }

private:
    PreviewWindow &m_window;
};

PreviewWindow::PreviewWindow(QWidget *parent, prismoda::Preferences *preferences)
    : QWidget(parent, Qt::Window), m_preferences(preferences), m_visions(new QActionGroup(this)),
      m_pause(new QAction(tr("&Pause"), this)), m_close(new QAction(tr("&Close preview"), this)),
      m_menuBar(new QMenuBar(this)), m_marks(nullptr),
      m_markTraces(new QAction(tr("Mark the oscilloscope &traces"), this)),
      m_legend(new MenuCornerLabel(this)), m_mergeWarning(new QLabel(this)),
      m_soundNotice(new QLabel(this)), m_canvas(new PreviewCanvas(*this)),
      m_sound(new PreviewSound(*this, preferences))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(previewTitle(prismoda::Vision::Normal));
    // Frames are drawn into images of the canvas's size; the cap bounds what they allocate.
    setMaximumSize(MaximumSize);

    m_pause->setObjectName(QStringLiteral("PauseAction"));
    m_pause->setCheckable(true);
    m_pause->setShortcut(Qt::Key_Space);
    connect(m_pause, &QAction::toggled, this, &PreviewWindow::setPaused);
    // The window holds the action besides the menu, because Qt judges the shortcut context that
    // setAttached() picks by the widgets an action was added to.
    addAction(m_pause);

    m_visions->setExclusive(true);
    for (const prismoda::Vision vision : prismoda::AllVisions) {
        QAction *action = m_visions->addAction(visionMenuText(vision));
        action->setCheckable(true);
        action->setChecked(vision == prismoda::Vision::Normal);
        action->setObjectName(QStringLiteral("vision-") +
                              QString::fromLatin1(prismoda::visionName(vision)));
        // triggered comes from the user alone. When setVision() checks an action by program,
        // nothing is written to the preferences.
        connect(action, &QAction::triggered, this, [this, vision] { chooseVision(vision); });
    }

    m_menuBar->setObjectName(QStringLiteral("PreviewMenuBar"));
    QMenu *view = m_menuBar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    view->addAction(m_pause);
    view->addSeparator();
    view->addActions(visionActions());
    // No widget holds this action yet. setAttached() adds it to the window and the View menu, so
    // Ctrl+W and the menu entry work only while attached.
    m_close->setObjectName(QStringLiteral("ClosePreviewAction"));
    m_close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    m_close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_close, &QAction::triggered, this, &QWidget::close);

    m_marks = m_menuBar->addMenu(tr("&Marks"));
    m_marks->setObjectName(QStringLiteral("MarksMenu"));
    m_markTraces->setObjectName(QStringLiteral("MarkTracesAction"));
    m_markTraces->setCheckable(true);
    m_markTraces->setChecked(true);
    m_markTraces->setToolTip(tr("The traces fade out on purpose: without a check their dim "
                                "colours get no mark."));
    connect(m_markTraces, &QAction::triggered, this, [this](bool on) { markTraces(on); });

    m_menuBar->addMenu(m_sound->menu());
    // PreviewSound emits this before it makes the new source, so the last frame of the old sound
    // is replaced at once. While paused this matters most, as no tick would come to repaint it.
    connect(m_sound, &PreviewSound::playingChanged, this, [this] {
        updateTitle();
        if (!m_sound->isLive()) {
            m_scene.showTestSignal();
            m_canvas->update();
        }
    });
    connect(m_sound, &PreviewSound::noticeChanged, this, &PreviewWindow::showSoundNotice);
    auto *drop = new FileDropTarget(this);
    // Palette files dropped on an attached preview go on to the main window.
    drop->setFilter(isAudioFileName);    connect(drop, &FileDropTarget::fileDropped, this, [this](const QString &fileName) {
        // A dropped file takes the same way as one from the dialog, so it is kept in the
        // preferences too.
        m_sound->choose({prismoda::SoundChoice::Kind::File, fileName});
    });

    // Beside the menus, so that the frames keep the window below the menu bar.
    m_legend->setObjectName(QStringLiteral("MarkLegend"));
    m_legend->setAccessibleName(tr("What the marks mean"));
    m_legend->setContentsMargins(6, 0, 6, 0);
    m_menuBar->setCornerWidget(m_legend, Qt::TopRightCorner);
    m_mergeWarning->setObjectName(QStringLiteral("MergeWarning"));
    m_mergeWarning->setAccessibleName(tr("Bands that look alike"));
    m_mergeWarning->setWordWrap(true);
    m_mergeWarning->setContentsMargins(6, 0, 6, 3);
    m_mergeWarning->hide();
    m_soundNotice->setObjectName(QStringLiteral("SoundNotice"));
    m_soundNotice->setAccessibleName(tr("Sound notice"));
    m_soundNotice->setWordWrap(true);
    // The notice carries a message from a sound source. As plain text, a character such as < in it
    // is shown and not read as markup.
    m_soundNotice->setTextFormat(Qt::PlainText);
    m_soundNotice->setContentsMargins(6, 3, 6, 3);
    m_soundNotice->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_canvas, 1);
    // Shown only while bands merge.
    layout->addWidget(m_mergeWarning);
    layout->addWidget(m_soundNotice);
    // Leaves the canvas 480 by 320 below the menu bar as long as both notices are hidden.
    resize(480, 320 + m_menuBar->sizeHint().height());

    prismoda::Vision vision = prismoda::Vision::Normal;
    if (m_preferences) {
        vision = m_preferences->previewVision();
        m_scene.setMarkChoice(m_preferences->markChoice());
        // A choice made in the main window, or here.
        connect(m_preferences, &prismoda::Preferences::markChoiceChanged, this,
                &PreviewWindow::setMarkChoice);
    }
    // Needed even though setVision() follows: that returns early when the scene already has the
    // vision, and the texts and the Marks menu would stay unfilled. updateTitle() is called for
    // the same reason, as a stored sound may already have a name to show.
    showScene();
    setVision(vision);
    updateTitle();
}

void PreviewWindow::setAttached(bool attached)
{
    if (attached == isAttached())
        return;
    // Changing the flags makes Qt hide the widget, so the caller has to show it again afterwards.
    setWindowFlags(attached ? Qt::Widget : Qt::Window);
    QMenu *view = m_menuBar->findChild<QMenu *>(QStringLiteral("ViewMenu"));
    if (attached) {
        addAction(m_close);
        m_closeSeparator = view->addSeparator();
        view->addAction(m_close);
    } else {
        removeAction(m_close);
        view->removeAction(m_close);
        // Each attaching adds a new separator, so it is deleted here, which also takes it out of
        // the menu; otherwise they would pile up. m_close is only removed, since it is used again
        // at the next attaching.
        delete m_closeSeparator;
        m_closeSeparator = nullptr;
    }
    // Attached, the main window's controls take Space themselves.
    m_pause->setShortcutContext(attached ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    setFocusPolicy(attached ? Qt::StrongFocus : Qt::NoFocus);
    // Without a title bar of its own, a screen reader names it by its title.
    setAccessibleName(attached ? windowTitle() : QString());
}

void PreviewWindow::setVision(prismoda::Vision vision)
{
    // The constructor added one action for each entry of AllVisions in the same order, so the
    // position there is also the index in the group. The vision must be in AllVisions, as the
    // index would otherwise lie past the last action.
    const auto index = std::find(prismoda::AllVisions.begin(), prismoda::AllVisions.end(), vision) -
                       prismoda::AllVisions.begin();
    m_visions->actions().at(index)->setChecked(true);
    if (vision == m_scene.vision())
        return;
    // The scene comes first: updateTitle() and showScene() both read the vision from it, and
    // receivers of visionChanged() find the window already up to date.
    m_scene.setVision(vision);
    updateTitle();
    showScene();
    emit visionChanged(vision);
}

void PreviewWindow::updateTitle()
{
    const QString sound = m_sound->title();
    const QString title = previewTitle(m_scene.vision());
    // One arg() call fills both places, so a percent sign in a file name is not taken for a place
    // marker. Without a sound name the dash is left out as well.
    setWindowTitle(sound.isEmpty() ? title : tr("%1 - %2").arg(title, sound));
    if (isAttached())
        setAccessibleName(windowTitle());
}

void PreviewWindow::showSoundNotice(const QString &notice)
{
    m_soundNotice->setText(notice);
    m_soundNotice->setAccessibleDescription(notice);
    m_soundNotice->setVisible(!notice.isEmpty());
    if (!notice.isEmpty()) {
        // An alert lets a screen reader speak the notice although the focus is elsewhere. It is
        // sent after the text is set and the label shown, so that a reader asking back finds both.
        QAccessibleEvent event(m_soundNotice, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void PreviewWindow::showScene()
{
    // These texts depend on colours, vision and mark choice, not on the frame, so ticks do not
    // come through here.
    m_canvas->setAccessibleDescription(legibilitySummary(m_scene));
    if (const QString legend = shortMarkLegend(m_scene); legend != m_legend->text()) {
        m_legend->setText(legend);
        // The menu bar lays out its corner only when told, not when the corner's text grows.
        m_menuBar->setCornerWidget(m_legend, Qt::TopRightCorner);
    }
    m_legend->setToolTip(markLegend(m_scene));
    m_legend->setAccessibleDescription(markLegend(m_scene));
    const QString merged = mergeWarning(m_scene);
    m_mergeWarning->setText(merged);
    m_mergeWarning->setAccessibleDescription(merged);
    m_mergeWarning->setVisible(!merged.isEmpty());
    listMarks();
    // The background, the grid and the marks may change as well: the whole frame.
    m_canvas->update();
}

// The drawn marks to go to, then what gets a mark: the traces, and each colour hard to see.
void PreviewWindow::listMarks()
{
    // Kept: the menu owns its actions, and this one must outlive the clearing.
    m_marks->removeAction(m_markTraces);
    m_marks->clear();
    // setChecked() does not emit triggered, so bringing the check in line with the scene does not
    // run markTraces() again.
    m_markTraces->setChecked(m_scene.markChoice().markTraces);
    const QList<int> marked = m_scene.markedSlots();
    const QList<int> shown = m_scene.shownMarks();
    // With slots 3 and 5 marked and only 5 shown, the menu gets one entry to go to, for 5, but
    // accept entries for both, so that accepting 3 can be undone. The disabled lines tell apart a
    // palette without marks and one whose marks are all hidden.
    if (marked.isEmpty()) {
        QAction *none = m_marks->addAction(tr("No colour is marked"));
        none->setObjectName(QStringLiteral("NoMarkAction"));
        none->setEnabled(false);
    } else if (shown.isEmpty()) {
        QAction *none = m_marks->addAction(tr("Every colour hard to see is accepted"));
        none->setObjectName(QStringLiteral("NoMarkAction"));
        none->setEnabled(false);
    }
    for (const int slot : shown) {
        QAction *action = m_marks->addAction(slotName(slot));
        action->setObjectName(QStringLiteral("mark-%1").arg(slot));
        connect(action, &QAction::triggered, this, [this, slot] { chooseMarkedSlot(slot); });
    }
    m_marks->addSeparator();
    m_marks->addAction(m_markTraces);
    if (marked.isEmpty())
        return;
    m_marks->addSeparator();
    for (const int slot : marked) {
        QAction *accept = m_marks->addAction(tr("Accept %1 as it is").arg(slotName(slot)));
        accept->setObjectName(QStringLiteral("accept-%1").arg(slot));
        accept->setCheckable(true);
        accept->setChecked(m_scene.markChoice().isAcceptedAlone(slot));
        connect(accept, &QAction::triggered, this,
                [this, slot](bool accepted) { acceptMark(slot, accepted); });
    }
}

void PreviewWindow::chooseMarkedSlot(int slot)
{
    // An entry may be older than the scene, for instance when the colours change while a context
    // menu is open. A slot that has lost its mark by then emits nothing.
    if (m_scene.hasMark(slot))
        emit slotChosen(slot);
}

void PreviewWindow::setMarkChoice(const MarkChoice &choice)
{
    // Ends the round trip: chooseMarks() sets the choice here and then stores it, and a
    // markChoiceChanged() from the preferences that brings the same choice back stops at this
    // line.
    if (choice == m_scene.markChoice())
        return;
    m_scene.setMarkChoice(choice);
    showScene();
}

void PreviewWindow::chooseMarks(const MarkChoice &choice)
{
    setMarkChoice(choice);
    if (m_preferences)
        m_preferences->setMarkChoice(choice);
}

void PreviewWindow::acceptMark(int slot, bool accepted)
{
    // Changes a copy of the whole choice, so the other accepted slots and the setting for the
    // traces are kept.
    MarkChoice choice = m_scene.markChoice();
    choice.setAcceptedAlone(slot, accepted);
    chooseMarks(choice);
}

void PreviewWindow::markTraces(bool on)
{
    MarkChoice choice = m_scene.markChoice();
    choice.markTraces = on;
    chooseMarks(choice);
}

void PreviewWindow::execMarkMenu(int slot, QPoint globalPosition)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MarkMenu"));
    menu.setAccessibleName(tr("Commands for the mark of %1").arg(slotName(slot)));
    QAction *go = menu.addAction(tr("Make %1 current").arg(slotName(slot)));
    go->setObjectName(QStringLiteral("GoToMarkAction"));
    connect(go, &QAction::triggered, this, [this, slot] { chooseMarkedSlot(slot); });
    QAction *accept = menu.addAction(tr("Accept %1 as it is").arg(slotName(slot)));
    accept->setObjectName(QStringLiteral("AcceptMarkAction"));
    // Starts unchecked, because the menu opens on a mark that is still drawn; choosing the entry
    // therefore passes true to acceptMark().
    accept->setCheckable(true);
    connect(accept, &QAction::triggered, this,
            [this, slot](bool accepted) { acceptMark(slot, accepted); });
    if (slot >= MarkChoice::FirstTraceSlot)
        menu.addAction(m_markTraces);
    menu.exec(globalPosition);
    // The action is shared with the Marks menu and only lent to this one. For a slot below
    // FirstTraceSlot it was not added, and removing it does nothing.
    menu.removeAction(m_markTraces);
}

QList<QAction *> PreviewWindow::visionActions() const
{
    return m_visions->actions();
}

QWidget *PreviewWindow::canvas() const
{
    return m_canvas;
}

void PreviewWindow::chooseVision(prismoda::Vision vision)
{
    setVision(vision);
    if (m_preferences)
        m_preferences->setPreviewVision(vision);
}

// The View menu again, for a right click on the frames or the menu key.
void PreviewWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // Right clicks on the menu bar or the notices open no menu; the point has to be on the
        // canvas before it is mapped and tested for a mark.
        if (!m_canvas->geometry().contains(event->pos()))
            return;
        const QPoint onCanvas = m_canvas->mapFrom(this, event->pos());
        if (const int slot = m_scene.markAt(m_canvas->size(), onCanvas)) {
            execMarkMenu(slot, at);
            return;
        }
    } else {
        // The menu key points at no place in the picture, so the menu opens at the centre of the
        // canvas and no mark is looked up.
        at = m_canvas->mapToGlobal(m_canvas->rect().center());
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PreviewMenu"));
    // These are the same actions as in the menu bar, so checks and shortcuts agree in both. The
    // menu on the stack does not own them, and they outlive it.
    menu.addAction(m_pause);
    menu.addSeparator();
    menu.addActions(visionActions());
    menu.addSeparator();
    menu.addActions(m_sound->menu()->actions());
    if (isAttached()) {
        menu.addSeparator();
        menu.addAction(m_close);
    }
    menu.exec(at);
}

void PreviewWindow::setPaletteColors(const prismoda::PaletteColors &colors)
{
    m_scene.setColors(colors);
    // Repaints without waiting for a tick, so new colours show even while the preview is paused.
    showScene();
}

void PreviewWindow::setPaused(bool paused)
{
    // setChecked() below emits toggled, which calls this method again with the same value; this
    // test ends that loop. Because of it, the menu, a click on the canvas and a caller can all use
    // this one method.
    if (paused == m_paused)
        return;
    m_paused = paused;
    m_pause->setChecked(paused);
    updateTimer();
    emit pausedChanged(paused);
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before updateTimer(), which reads it to decide about both the timer and the sound.
    m_shown = true;
    updateTimer();
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_shown = false;
    updateTimer();
}

void PreviewWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring arrive as a change of window state, and the timer has to stop or
    // start with them.
    if (event->type() == QEvent::WindowStateChange)
        updateTimer();
}

void PreviewWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus ring is painted by the canvas but follows the focus of the window, so the canvas
    // must be told to repaint.
    m_canvas->update();
}

void PreviewWindow::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_canvas->update();
}

void PreviewWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // m_frame runs on across pauses, so the animation continues where it stood. m_ticks counts
    // only since m_clock was last started and serves the timing alone.
    ++m_frame;
    ++m_ticks;
    if (m_sound->isLive())
        m_scene.setSoundFrame(m_frame, m_sound->frame(m_frame));
    else
        m_scene.showTestSignal();
    // The rest of the picture changes only through showScene(), which repaints everything.
    m_canvas->update(PreviewScene::animatedRect(m_canvas->size()));
    scheduleTick();
}

void PreviewWindow::updateTimer()
{
    // The sound is told before the early return below, because its state can change while run does
    // not: pausing a minimised preview leaves run false, yet the source has to pause.
    const bool run = m_shown && !m_paused && !(windowState() & Qt::WindowMinimized);
    // The source plays while the preview is shown, minimised too; paused, it holds its place.
    m_sound->setRunning(m_shown, m_paused);
    if (run == m_timer.isActive())
        return;
    if (!run) {
        m_timer.stop();
        return;
    }
    // Clock and tick count start together, since due times are counted from the clock. Otherwise
    // the time spent paused would count as delay.
    m_clock.start();
    m_ticks = 0;
    scheduleTick();
    m_canvas->update();
}

// Each tick is due at a whole frame from the start, so the rate holds at 30 frames a second
// although a timer interval in milliseconds cannot be exactly a thirtieth of a second.
void PreviewWindow::scheduleTick()
{
    // At 30 frames a second the ticks are due at 33, 66 and 100 ms. Each due time is rounded down
    // from the start and not from the tick before, so the errors do not add up.
    const qint64 due = (m_ticks + 1) * 1000 / FramesPerSecond;
    qint64 wait = due - m_clock.elapsed();
    if (wait < -1000 / FramesPerSecond) {
        // Far behind (a busy or suspended process): start counting afresh instead of rushing.
        m_clock.start();
        // A tick due at 66 ms but scheduled at 150 has a wait of -84, below the limit of -33, so
        // counting restarts and the next tick comes after 33 ms. One that is 20 ms late stays
        // within the limit and is caught up.
        m_ticks = 0;
        wait = 1000 / FramesPerSecond;
    }
    // A tick already late gets a wait of 0, as an interval cannot be negative. The precise type
    // matters because Qt's default coarse timers may be off by about 5 percent. Starting m_timer
    // again replaces the previous interval.
    m_timer.start(int(std::max<qint64>(wait, 0)), Qt::PreciseTimer, this);
}
