#pragma once
// Percent-decoding of request paths, command names and header values, as every front door of
// the host reads them.
#include <optional>
#include <string>
#include <string_view>

namespace vorna::util {

// Decodes %XX escapes into `out`; false on a "%" without two hex digits after it.
bool percent_decode(std::string_view in, std::string& out);

// Decodes %XX escapes; nullopt for a "%" without two hex digits after it or for a NUL byte,
// typed or decoded (a name with one would be cut short where it meets the system).
std::optional<std::string> percent_decode_text(std::string_view in);

}  // namespace vorna::util
