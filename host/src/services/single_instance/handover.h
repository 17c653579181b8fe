#pragma once
// The message a second launch hands to the running instance: its current folder and its
// command line, as one UTF-8 text "<folder>|<arg0>|<arg1>…" ended by a NUL byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::services::single_instance {

inline constexpr std::uint32_t kHandoverKind = 1542;

struct Handover {
  std::string cwd;
  std::vector<std::string> args;
};

// The text with its closing NUL byte.
std::string handover_text(std::string_view cwd, const std::vector<std::string>& args);

// Reads the text up to its first NUL byte (or the end), with invalid UTF-8 replaced by U+FFFD,
// and splits it at every "|": the first piece is the folder, the others the arguments.
Handover parse_handover(std::string_view data);

}  // namespace vorna::services::single_instance
