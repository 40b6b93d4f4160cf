/*
 * Passes a settings call to settingsFailureOf and reports the failure text that comes back, if
 * there is one: printed every time, shown as a notice once per object.
 */
#include "SettingsReport.h"

#include "ErrorReport.h"
#include "SettingsFailure.h"

#include <QCoreApplication>

bool SettingsReport::run(const std::function<void()> &call)
{
    const std::optional<QString> error = prismoda::settingsFailureOf(call);
    if (error)
        report(*error);
    return !error;
}

void SettingsReport::report(const QString &error)
{
    prismoda::printSettingsFailure(error);
    if (m_shown)
        return;
    // Set before the notice goes up, so a failure reported while it shows is only printed.
    m_shown = true;
    showNotice(m_parent, QStringLiteral("SettingsReport"),
               QCoreApplication::translate("SettingsReport", "Settings"),
               QCoreApplication::translate("SettingsReport",
                                           "%1\nThe palette files are opened and saved as usual; "
                                           "only their folder is not remembered.")
                   .arg(error));
}
