#pragma once

// Bytes handed to the palette file reader in pieces of chosen sizes, as a slow device would.

#include "PaletteFile.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>

// A source over bytes whose reads give at most nextSize() bytes each, at least one.
inline prismoda::ByteSource piecesOf(std::string_view bytes, std::function<std::size_t()> nextSize)
{
    return [bytes, nextSize = std::move(nextSize)](char *buffer, std::size_t size) mutable {
        const std::size_t count =
            std::min({std::max<std::size_t>(nextSize(), 1), size, bytes.size()});
        bytes.copy(buffer, count);
        bytes.remove_prefix(count);
        return std::ptrdiff_t(count);
    };
}
