#include "ValueEntry.h"

#include "ColorParse.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

// A frameless line edit that frames itself in red while its text is refused.
class ValueEntry::Editor : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void setRefused(bool refused)
    {
        m_refused = refused;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        if (!m_refused)
            return;
        QPainter painter(this);
        painter.setPen(QColor(0xd0, 0x10, 0x10));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool m_refused = false;
};

namespace {

QString refusal()
{
    const QLocale locale;
    return QCoreApplication::translate("ValueEntry", "Type a whole number from %1 to %2")
        .arg(locale.toString(0), locale.toString(255));
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

std::optional<int> channelValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok || value > 255)
        return std::nullopt;
    return value;
}

std::optional<prismoda::Rgb> typedColor(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool digitsOnly =
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitsOnly || trimmed.size() > qsizetype(prismoda::MaxColorTextLength))
        return std::nullopt;
    return prismoda::parseColorText(trimmed.toUtf8().toStdString());
}

ValueEntry::ValueEntry(QLabel *label, QWidget *frame, QScrollBar *bar)
    : QObject(label), m_label(label), m_frame(frame), m_bar(bar)
{
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setToolTip(QCoreApplication::translate("ValueEntry", "Click to type a value"));
    m_label->installEventFilter(this);
    m_bar->setAccessibleDescription(
        QCoreApplication::translate("ValueEntry", "Press F2 to type a value"));
    m_bar->installEventFilter(this);
}

void ValueEntry::setColorBars(QScrollBar *red, QScrollBar *green, QScrollBar *blue)
{
    m_colorBars = {red, green, blue};
}

// A line edit lays out its empty text in the application's font before it takes the window's,
// and the window uses that font nowhere else: built with the window, the editor loaded it for
// the first frame. So it is built once that frame is on the screen, or before when the window
// is activated and so can take the keys that open it, or when it is opened.
void ValueEntry::ensureEditor()
{
    if (m_editor)
        return;
    m_editor = new Editor(m_label->parentWidget());
    m_editor->setObjectName(m_label->objectName() + QStringLiteral("Editor"));
    m_editor->setAccessibleName(m_label->accessibleName());
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, [this] { showRefused(false); });
}

void ValueEntry::open()
{
    if (m_open || !m_bar->isEnabled())
        return;
    ensureEditor();
    m_open = true;
    showRefused(false);
    m_editor->setText(QString::number(m_bar->value()));
    m_editor->selectAll();

    // Inside the frame's lines; wider to the left if three digits and the cursor need it.
    QRect area = m_frame->geometry().adjusted(1, 1, -1, -1);
    const QMargins margins = m_editor->textMargins() + QMargins(2, 0, 3, 0);
    const int width = m_editor->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                      margins.left() + margins.right();
    if (area.width() < width)
        area.setLeft(area.right() + 1 - width);
    m_editor->setGeometry(area);

    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    // A click anywhere else in the window closes the editor.
    qApp->installEventFilter(this);
}

bool ValueEntry::accept()
{
    const std::optional<int> value = channelValue(m_editor->text());
    const std::optional<prismoda::Rgb> color =
        value || !m_colorBars[0] ? std::nullopt : typedColor(m_editor->text());
    if (!value && !color) {
        QApplication::beep();
        showRefused(true);
        m_editor->selectAll();
        return false;
    }
    close();
    if (color) {
        m_colorBars[0]->setValue(color->red);
        m_colorBars[1]->setValue(color->green);
        m_colorBars[2]->setValue(color->blue);
    } else {
        m_bar->setValue(*value);
    }
    return true;
}

void ValueEntry::showRefused(bool refused)
{
    m_editor->setRefused(refused);
    m_editor->setToolTip(refused ? refusal() : QString());
    m_editor->setAccessibleDescription(refused ? refusal() : QString());
    if (refused)
        showRefusalTip();
}

void ValueEntry::showRefusalTip()
{
    QToolTip::showText(m_editor->mapToGlobal(QPoint(0, m_editor->height())), refusal(), m_editor);
}

void ValueEntry::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_refusedClick = false;
    qApp->removeEventFilter(this);
    if (m_editor->hasFocus())
        m_bar->setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    if (QToolTip::isVisible() && QToolTip::text() == refusal())
        QToolTip::hideText();
}

bool ValueEntry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // Runs once the frame being painted has been flushed to the screen.
        if (watched == m_label && !m_editor)
            QTimer::singleShot(0, this, &ValueEntry::ensureEditor);
        break;
    case QEvent::WindowActivate:
        ensureEditor();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == m_label && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            open();
            return true;
        }
        if (m_open && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // The value is set before the click acts; a refused one keeps the editor, and the
            // click goes nowhere.
            if (widget != m_editor && !m_editor->isAncestorOf(widget) &&
                widget->window() == m_editor->window() && !accept()) {
                m_refusedClick = true;
                return true;
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // The release of a refused click would hide the refusal's tooltip: it comes again once
        // the release has gone.
        if (m_refusedClick) {
            m_refusedClick = false;
            QTimer::singleShot(0, this, [this] {
                if (m_open && !m_editor->toolTip().isEmpty())
                    showRefusalTip();
            });
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (watched == m_bar && modifiers == Qt::NoModifier &&
            (key->key() == Qt::Key_F2 || isEnter(key->key()))) {
            open();
            return true;
        }
        if (watched == m_editor && m_open && isEnter(key->key())) {
            accept();
            return true;
        }
        if (watched == m_editor && m_open && key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (watched == m_editor && m_open &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Once the value is set, the focus goes on from the scroll bar, as if the editor
            // were not there.
            if (accept()) {
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(m_bar, &again);
            }
            return true;
        }
        break;
    }
    case QEvent::Shortcut:
        // A command run by its shortcut, such as Put, takes the value typed so far.
        if (m_open && qobject_cast<QAction *>(watched) && channelValue(m_editor->text()))
            accept();
        break;
    case QEvent::FocusOut: {
        // The editor's own context menu and a switch to another window do not end the entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched != m_editor || !m_open || reason == Qt::PopupFocusReason ||
            reason == Qt::ActiveWindowFocusReason)
            break;
        // The focus has gone elsewhere for good: a refused value cannot keep it.
        if (channelValue(m_editor->text()))
            accept();
        else
            close();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
