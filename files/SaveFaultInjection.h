#pragma once

// A save with a fault put in its way, or made to take a path it otherwise would not: a save can
// be interrupted at these points, or made to use the named hidden file, in no other way.

#include <QString>

#include <functional>
#include <string_view>

struct SaveFaultInjection
{
    // The hidden named file even where the file system offers unnamed ones: the way a save
    // takes where it does not.
    bool namedTemporary = false;
    // Runs once the new file could be created and before anything is written to it; if it
    // throws, nothing is replaced and the exception passes on.
    std::function<void()> afterCreated;
    // In a save in place of a file with other names, where afterCreated runs once the copy of
    // the old file is complete: runs once the new content is written over the old and before
    // the file is cut to its new length.
    std::function<void()> afterWritten = {};
};

// replaceFileSafely (SafeSave.h) with the faults given.
void replaceFileSafely(const QString &fileName, std::string_view bytes,
                       const SaveFaultInjection &faults);
