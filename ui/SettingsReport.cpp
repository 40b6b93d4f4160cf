#include "SettingsReport.h"

#include "ErrorReport.h"
#include "SettingsStore.h"

#include <cstdio>

bool SettingsReport::run(const std::function<void()> &call)
{
    const std::optional<QString> error = failureOf(call);
    if (error)
        report(*error);
    return !error;
}

std::optional<QString> SettingsReport::failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const prismoda::SettingsError &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

bool SettingsReport::runQuietly(const std::function<void()> &call)
{
    const std::optional<QString> error = failureOf(call);
    if (error)
        print(*error);
    return !error;
}

void SettingsReport::print(const QString &error)
{
    std::fprintf(stderr, "prismoda: %s\n", qPrintable(error));
}

void SettingsReport::report(const QString &error)
{
    print(error);
    if (m_shown)
        return;
    m_shown = true;
    showNotice(m_parent, QStringLiteral("SettingsReport"), QStringLiteral("Settings"),
               error + QStringLiteral("\nThe palette files are opened and saved as usual; only "
                                      "their folder is not remembered."));
}
