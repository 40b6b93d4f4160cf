/*
 * Describes flat buttons to Qt's accessibility layer. Once the factory is installed, Qt asks it
 * for an interface by class name, and the interface reads the live button on each query, keeping
 * no copy of its state.
 */
#include "FlatButtonAccessible.h"

#include "FlatButton.h"

#include <QKeySequence>

namespace {

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    // The name is compared before the cast, which itself checks nothing. A null result lets Qt go
    // on to other factories.
    if (className == QLatin1String("FlatButton") && object && object->isWidgetType())
        return new FlatButtonAccessible(static_cast<FlatButton *>(object));
    return nullptr;
}

} // namespace

void installWidgetAccessibility()
{
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(createInterface), true);
    Q_UNUSED(installed);
}

FlatButtonAccessible::FlatButtonAccessible(FlatButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

FlatButton *FlatButtonAccessible::button() const
{
    return static_cast<FlatButton *>(widget());
}

QAccessible::State FlatButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    // A latched button counts as pressed even when nobody holds it down.
    state.pressed = button()->isDown() || button()->isChecked();
    return state;
}

QString FlatButtonAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    // An accessible name set on the widget wins; the caption only fills in for an empty one.
    if (type == QAccessible::Name && text.isEmpty())
        text = button()->text();
    return text;
}

QStringList FlatButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void FlatButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // A press on a disabled button ends here without a click and is not passed to the base
        // class.
        if (button()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList FlatButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    // FlatButton starts with Qt::NoFocus, so Space is named only once a button has been given a
    // focus policy.
    if (actionName == pressAction() && button()->focusPolicy() != Qt::NoFocus)
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
