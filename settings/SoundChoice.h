#pragma once

#include <QString>

namespace prismoda {

// What the preview plays: the test signal, an audio file, or what the desktop plays.
struct SoundChoice
{
    enum class Kind
    {
        TestSignal,
        File,
        System,
    };

    Kind kind = Kind::TestSignal;
    // The audio file, for a file only.
    QString fileName;

    bool operator==(const SoundChoice &) const = default;
};

} // namespace prismoda
