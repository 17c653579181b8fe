/*
 * Replaces or creates a file through a temporary neighbour. The constructor opens the temporary
 * file, write fills it, and one of the two commits syncs it and gives it the target's name; the
 * destructor removes it if no commit succeeded. Both commits close the descriptor, so an object
 * serves for one commit, and write and set_mode must come before it.
 */
#include "services/fs/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "services/fs/os_error.h"
#include "util/hex.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

std::string random_suffix() {
  unsigned char bytes[8];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return util::hex_text(bytes);
}

// A bare "notes.txt" has an empty parent path, which open() would reject, so the current folder is
// named as ".".
fs::path folder_of(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The rename is durable only once the folder's entry is on the disk too. A folder that cannot
// be synced (some file systems refuse) does not undo the write.
void sync_folder(const fs::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) ::fsync(dir.get());
}

}  // namespace

AtomicFile::AtomicFile(fs::path target, mode_t mode) : target_(std::move(target)) {
  // The temporary file sits in the target's own folder because rename() and link() cannot cross
  // file systems. For "notes.txt" it is named ".notes.txt.tmp-" plus the suffix.
  const fs::path folder = folder_of(target_);
  const std::string base = "." + target_.filename().string() + ".tmp-";
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path candidate = folder / (base + random_suffix());
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      fd_.reset(fd);
      temp_ = std::move(candidate);
      break;
    }
    // Only a name already taken is worth another try; a missing folder or a lack of permission
    // would fail the same way each time.
    if (errno != EEXIST) throw_os_error("cannot write", target_, errno);
  }
  if (!fd_) throw_os_error("cannot write", target_, EEXIST);

  // Nothing may throw from here on: the destructor does not run for an object whose constructor
  // failed, and the temporary file would stay behind.
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::fchmod(fd_.get(), existing.st_mode & 07777);
}

AtomicFile::~AtomicFile() {
  if (!done_) {
    fd_.reset();
    ::unlink(temp_.c_str());
  }
}

void AtomicFile::write(std::string_view bytes) {
  // write() may take only part of the bytes, so what it took is cut off the front and the rest is
  // offered again.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_os_error("cannot write", target_, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void AtomicFile::set_mode(mode_t mode) {
  if (::fchmod(fd_.get(), mode) != 0) throw_os_error("cannot write", target_, errno);
}

void AtomicFile::flush() {
  // The contents must reach the disk before the name changes, or a crash could leave the target's
  // name on an incomplete file. Closing is checked as well, as some file systems report write
  // errors only then.
  if (::fsync(fd_.get()) != 0) throw_os_error("cannot write", target_, errno);
  if (!fd_.close()) throw_os_error("cannot write", target_, errno);
}

void AtomicFile::commit() {
  flush();
  if (::rename(temp_.c_str(), target_.c_str()) != 0) throw_os_error("cannot write", target_, errno);
  // Set only after the rename has worked, so that a failure above still lets the destructor remove
  // the temporary file.
  done_ = true;
  sync_folder(folder_of(target_));
}

bool AtomicFile::commit_if_absent() {
  flush();
  // link() never replaces: of two writers racing for the name, exactly one wins.
  if (::link(temp_.c_str(), target_.c_str()) != 0) {
    // done_ stays false here, which leaves the temporary file for the destructor to remove.
    if (errno == EEXIST) return false;
    throw_os_error("cannot write", target_, errno);
  }
  ::unlink(temp_.c_str());
  done_ = true;
  sync_folder(folder_of(target_));
  return true;
}

void write_file_atomically(const fs::path& target, std::string_view bytes, mode_t mode) {
  AtomicFile file(target, mode);
  file.write(bytes);
  file.commit();
}

}  // namespace vorna::services::fs_ops
