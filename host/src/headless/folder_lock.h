#pragma once
// One headless host per application folder: two would overwrite each other's settings and
// clear each other's unfinished files. The lock is the kernel's, so a host that was killed
// leaves nothing behind that keeps the next one out.
#include <filesystem>
#include <optional>
#include <string>

#include "services/fs/unique_fd.h"

namespace vorna::headless {

class FolderLock {
 public:
  // The lock of the folder whose machine-local data lie in `local_dir`; nullopt with `why` set
  // when another host holds it or it cannot be taken.
  static std::optional<FolderLock> claim(const std::filesystem::path& local_dir,
                                         const std::filesystem::path& app_dir, std::string& why);

 private:
  explicit FolderLock(services::fs_ops::UniqueFd fd) : fd_(std::move(fd)) {}
  services::fs_ops::UniqueFd fd_;  // closed at exit, and at a restart's exec
};

}  // namespace vorna::headless
