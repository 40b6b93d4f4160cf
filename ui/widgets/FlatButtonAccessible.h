#pragma once

#include <QAccessibleWidget>

class FlatButton;

// Makes every flat button describe itself to screen readers through FlatButtonAccessible. The
// program's start calls it once the application exists; calling it again does nothing.
void installWidgetAccessibility();

// What a screen reader learns of a flat button: a button that can be pressed, and, where it
// latches, whether it is pressed now. Qt would describe a checkable button as a check box.
class FlatButtonAccessible : public QAccessibleWidget
{
public:
    explicit FlatButtonAccessible(FlatButton *button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    FlatButton *button() const;
};
