#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace vorna::pages {

// Decompresses one Brotli stream that must yield exactly `size` bytes; nullopt when the stream is
// damaged or its length differs.
std::optional<std::string> decompress(std::span<const unsigned char> compressed, std::size_t size);

}  // namespace vorna::pages
