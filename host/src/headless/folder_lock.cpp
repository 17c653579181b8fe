/*
 * Takes an exclusive flock on a file in the machine-local folder and hands back the open
 * descriptor, wrapped in an object, as the proof of ownership. The file stays behind afterwards,
 * but its mere presence means nothing: only the kernel's lock on it counts.
 */
#include "headless/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "services/fs/os_error.h"

namespace vorna::headless {

std::optional<FolderLock> FolderLock::claim(const std::filesystem::path& local_dir,
                                            const std::filesystem::path& app_dir,
                                            std::string& why) {
  const std::filesystem::path file = local_dir / "headless.lock";
  // O_CREAT makes the file when it is absent but not its folder, which must exist already.
  services::fs_ops::UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!fd) {
    why = "the lock " + file.string() +
          " cannot be opened: " + services::fs_ops::os_error_text(errno);
    return std::nullopt;
  }
  int rc;
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting; only a
  // call interrupted by a signal is repeated.
  do rc = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    why = errno == EWOULDBLOCK
              ? "another headless host already serves the application folder " + app_dir.string()
              : "the lock " + file.string() +
                    " cannot be taken: " + services::fs_ops::os_error_text(errno);
    return std::nullopt;
  }
  return FolderLock(std::move(fd));
}

}  // namespace vorna::headless
