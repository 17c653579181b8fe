#pragma once
// Bytes as hexadecimal text.
#include <span>
#include <string>

namespace vorna::util {

// Two lower-case hex digits per byte, in order.
std::string hex_text(std::span<const unsigned char> bytes);

}  // namespace vorna::util
