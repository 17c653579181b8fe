/*
 * Writes a new program under a temporary name in the target's folder and swaps it in with a
 * rename. The order is construction, write calls in file order, then install once; the descriptor
 * is closed by then, so nothing can be written afterwards. The errors these steps throw leave the
 * target as it was, and the destructor removes the temporary file unless the rename succeeded.
 */
#include "services/updater/staged_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "bridge/args.h"

namespace vorna::services::updater {
namespace {

using bridge::CommandError;

[[noreturn]] void os_failure(const std::string& what, int error) {
  throw CommandError(what + ": " + std::strerror(error));
}

// The program's permission bits, executable for everyone who may read it.
mode_t program_mode(const std::filesystem::path& target) {
  // A target that cannot be examined gets 0755. Otherwise execute follows read: 0640 becomes 0750.
  struct stat st {};
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0755;
  mode |= S_IXUSR;
  if (mode & S_IRGRP) mode |= S_IXGRP;
  if (mode & S_IROTH) mode |= S_IXOTH;
  return mode;
}

}  // namespace

StagedProgram::StagedProgram(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.empty() || !target_.is_absolute())
    throw CommandError("the program's own file is not known, so the update cannot be installed");
  // mkostemp replaces the six X's in place, hence the writable string. The shared folder keeps
  // both names on one file system, which rename needs.
  std::string pattern =
      (target_.parent_path() / ("." + target_.filename().string() + ".update-XXXXXX")).string();
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) os_failure("cannot write the new program next to " + target_.string(), errno);
  temp_ = pattern;
}

StagedProgram::~StagedProgram() {
  if (fd_ >= 0) ::close(fd_);
  if (!installed_) ::unlink(temp_.c_str());
}

void StagedProgram::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, so the loop goes on with the rest. A result of 0
    // sets no errno, so EIO is reported instead.
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) os_failure("cannot write " + temp_.string(), n < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void StagedProgram::install() {
  // The contents must be on disk before the rename, or a crash could leave the program's name on
  // an incomplete file.
  if (::fsync(fd_) != 0) os_failure("cannot flush " + temp_.string(), errno);
  if (::fchmod(fd_, program_mode(target_)) != 0)
    os_failure("cannot make " + temp_.string() + " executable", errno);
  int closing = fd_;
  // Cleared before closing, so that the destructor does not close the same number again when close
  // fails.
  fd_ = -1;
  if (::close(closing) != 0) os_failure("cannot close " + temp_.string(), errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0)
    os_failure("cannot replace " + target_.string(), errno);
  installed_ = true;
  int dir = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename itself is durable; a failure here changes nothing installed
    ::close(dir);
  }
}

}  // namespace vorna::services::updater
