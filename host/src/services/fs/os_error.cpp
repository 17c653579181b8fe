#include "services/fs/os_error.h"

#include <cstring>

#include "bridge/args.h"

namespace vorna::services::fs_ops {

std::string os_error_text(int err) {
  char buffer[256];
  // The GNU form answers a pointer that may or may not be the buffer.
  const char* text = strerror_r(err, buffer, sizeof buffer);
  return std::string(text) + " (os error " + std::to_string(err) + ")";
}

void throw_os_error(std::string_view what, const std::filesystem::path& path, int err) {
  throw bridge::CommandError(std::string(what) + " " + path.string() + ": " + os_error_text(err));
}

}  // namespace vorna::services::fs_ops
