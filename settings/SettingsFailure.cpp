/*
 * Runs a settings call and turns a SettingsError into text to return or print; any other exception
 * passes through to the caller.
 */
#include "SettingsFailure.h"

#include "SettingsStore.h"

#include <cstdio>

namespace prismoda {

std::optional<QString> settingsFailureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const SettingsError &error) {
        // The SettingsError constructor encoded the text as local 8-bit.
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

bool runSettingsQuietly(const std::function<void()> &call)
{
    const std::optional<QString> error = settingsFailureOf(call);
    if (error)
        printSettingsFailure(*error);
    return !error;
}

void printSettingsFailure(const QString &error)
{
    std::fprintf(stderr, "prismoda: %s\n", qPrintable(error));
}

} // namespace prismoda
