#pragma once
// How deeply a JSON text nests. The JSON library's copies, comparisons and serialisation recurse
// once per level, so a text nested a hundred thousand levels deep would exhaust the stack long
// after it was parsed; every parse of the host refuses such a text first.
#include <cstddef>
#include <string_view>

namespace vorna::util {

// Far beyond any document of the program (settings, arguments, rows), and shallow enough for
// any thread's stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// True when no array or object of `text` lies deeper than `limit` levels. Brackets inside
// strings do not count; the text need not be valid JSON (the parser judges that).
bool json_depth_within(std::string_view text, std::size_t limit = kMaxJsonDepth);

}  // namespace vorna::util
