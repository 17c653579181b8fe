/*
 * Finds the running program through /proc and swaps the process image with execv.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/program.h"

namespace vorna::platform {

std::filesystem::path program_file() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec);
}

std::string replace_process(const std::filesystem::path& program, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A successful execv discards the stdio buffers along with the old image, so pending output has
  // to be written first.
  std::fflush(nullptr);
  ::execv(program.c_str(), argv.data());
  return std::strerror(errno);
}

}  // namespace vorna::platform
