#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace prismoda {

// The settings are a convenience: a SettingsError never ends what the program was doing.

// Runs the call; the text of its SettingsError, to report later.
std::optional<QString> settingsFailureOf(const std::function<void()> &call);
// Runs the call; its SettingsError goes to stderr only. Returns whether it ran through.
bool runSettingsQuietly(const std::function<void()> &call);
// Puts the text of a SettingsError on stderr.
void printSettingsFailure(const QString &error);

} // namespace prismoda
