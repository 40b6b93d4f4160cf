#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs the window's settings calls. The remembered folder is a convenience: a SettingsError
// does not end the command, it goes to stderr and, the first time for this window, into a
// notice that the palette files are opened and saved as usual.
class SettingsReport
{
public:
    explicit SettingsReport(QWidget *parent) : m_parent(parent) {}

    // Runs the call and reports its SettingsError. Returns whether it ran through.
    bool run(const std::function<void()> &call);
    // Puts the failure on stderr and, the first time, into the notice.
    void report(const QString &error);
    // Whether a call has failed for this window.
    bool hasReported() const { return m_shown; }

private:
    QWidget *m_parent;
    bool m_shown = false;
};
