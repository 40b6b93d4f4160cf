#pragma once

// Palettes and a second user for the save tests.

#include "Palette.h"
#include "PaletteFile.h"

#include <QByteArray>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Two palettes whose files differ in every line and in length, so a file that is a mix of both,
// or a piece of one, matches neither.
inline prismoda::Palette savedPalette(int which)
{
    prismoda::PaletteColors colors;
    for (int i = 0; i < prismoda::SlotCount; ++i) {
        const auto low = std::uint8_t(i);
        const auto high = std::uint8_t(200 + i);
        colors[std::size_t(i)] =
            which == 0 ? prismoda::Rgb{low, low, low} : prismoda::Rgb{high, high, high};
    }
    prismoda::Palette palette;
    palette.LoadAll(colors);
    return palette;
}

inline QByteArray savedBytes(int which)
{
    return QByteArray::fromStdString(prismoda::formatPaletteFile(savedPalette(which)));
}

// Another user: "nobody" by number, so nothing needs to be created.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

struct UserIdentity
{
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// For a forked child of a root process: becomes the user for good.
inline bool becomeUser(const UserIdentity &user)
{
    return ::setgroups(user.groups.size(), user.groups.data()) == 0 &&
           ::setresgid(user.gid, user.gid, user.gid) == 0 &&
           ::setresuid(user.uid, user.uid, user.uid) == 0;
}

// Runs work in a forked child, as the user when one is given, and returns what it reported:
// nothing when the child could not become the user.
inline QByteArray reportFromChild(const std::optional<UserIdentity> &user,
                                  const std::function<std::string()> &work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (!user || becomeUser(*user)) {
            const std::string report = work();
            [[maybe_unused]] const ssize_t written =
                ::write(channel[1], report.data(), report.size());
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, count);
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return report;
}
