#pragma once
// Failures of system calls as the pages see them: what was attempted, on which path, and the
// operating system's own text for the error number.
#include <filesystem>
#include <string>
#include <string_view>

namespace vorna::services::fs_ops {

// "No such file or directory (os error 2)".
std::string os_error_text(int err);

// Throws a CommandError "<what> <path>: <os error text>".
[[noreturn]] void throw_os_error(std::string_view what, const std::filesystem::path& path, int err);

}  // namespace vorna::services::fs_ops
