#pragma once

// For the tests alone: replaceFileSafely with the places a test needs to reach.

#include "SafeSave.h"

#include <functional>

struct SaveSeams
{
    // The hidden named file even where the file system offers unnamed ones: the way a save
    // takes where it does not.
    bool namedTemporary = false;
    // Runs once the new file could be created and before anything is written to it; if it
    // throws, nothing is replaced and the exception passes on.
    std::function<void()> afterCreated;
    // In a save in place of a file with other names, where afterCreated runs once the copy of
    // the old file is complete: runs once the file was emptied and before the new content goes
    // in.
    std::function<void()> afterTruncated = {};
};

void replaceFileSafely(const QString &fileName, std::string_view bytes, const SaveSeams &seams);
