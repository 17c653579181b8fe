#pragma once
// The running program file, and starting it again in place of this process.
#include <filesystem>
#include <string>
#include <vector>

namespace vorna::platform {

// The program file of this process; empty when the system does not tell.
std::filesystem::path program_file();

// Replaces this process by `program` run with `args` (args[0] first). Returns only when that
// failed, with the failure's description.
std::string replace_process(const std::filesystem::path& program, std::vector<std::string> args);

}  // namespace vorna::platform
