/*
 * Reads, writes, appends and copies file contents. Reads and appends work on a descriptor opened
 * through open_regular, which accepts regular files only. Replacing writes and copies go through
 * AtomicFile, so a failure before the commit leaves the old file as it was. Calls that were
 * interrupted or did only part of the work are carried on in loops, and failures are thrown with
 * the path in their text.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "bridge/args.h"

#include "services/fs/atomic_file.h"
#include "services/fs/file_ops.h"
#include "services/fs/os_error.h"
#include "services/fs/unique_fd.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

// The buffer size for whole reads and copies; the buffer lies on the stack, so a much larger value
// could overflow it.
constexpr std::size_t kChunk = 64 * 1024;

// Only regular files are read: a device never ends and a FIFO or socket can wait for ever.
// The open does not wait (a FIFO without a writer would), and the check is made on what was
// opened, so nothing can be swapped in between.
void refuse_unless_regular(int fd, std::string_view what, const fs::path& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw_os_error(what, path, errno);
  // A folder can be opened for reading, so it is caught here and reported with the system's own
  // error for it.
  if (S_ISDIR(info.st_mode)) throw_os_error(what, path, EISDIR);
  if (!S_ISREG(info.st_mode))
    throw bridge::CommandError(std::string(what) + " " + path.string() +
                               ": not a regular file (a device, FIFO or socket)");
}

// The mode counts only when flags hold O_CREAT; readers leave it at 0.
UniqueFd open_regular(const fs::path& path, int flags, std::string_view what, mode_t mode = 0) {
  UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode));
  if (!fd) throw_os_error(what, path, errno);
  refuse_unless_regular(fd.get(), what, path);
  // O_NONBLOCK was needed only for the open. It is taken off again, with the other status flags
  // kept, so that later calls on the descriptor behave as usual.
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
    throw_os_error(what, path, errno);
  return fd;
}

UniqueFd open_for_reading(const fs::path& path) {
  return open_regular(path, O_RDONLY, "cannot read");
}

[[noreturn]] void refuse_size(const fs::path& path, std::uint64_t max_bytes) {
  throw bridge::CommandError("cannot read " + path.string() + ": the file is larger than " +
                             std::to_string(max_bytes) +
                             " bytes; read it in pieces with offset and length");
}

// One read of up to `size` bytes; 0 at the end of the file.
std::size_t read_some(int fd, char* buffer, std::size_t size, const fs::path& path) {
  // Goes round only when a signal interrupted the read. A short count is passed on as it is, so
  // callers must loop until they get 0.
  for (;;) {
    ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw_os_error("cannot read", path, errno);
  }
}

// Adds to the file in place, without a temporary file: if a write fails midway, the bytes already
// added stay. O_APPEND makes the system put each write at the end as it is at that moment, even
// when others append too.
void append_to(const fs::path& path, std::string_view bytes, const WriteOptions& options) {
  int flags = O_WRONLY | O_APPEND;
  // O_EXCL has a defined meaning only together with O_CREAT, so create_new asks for both even
  // where create is false.
  if (options.create || options.create_new) flags |= O_CREAT;
  if (options.create_new) flags |= O_EXCL;
  UniqueFd fd = open_regular(path, flags, "cannot write", 0666);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_os_error("cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd.get()) != 0 || !fd.close()) throw_os_error("cannot write", path, errno);
}

}  // namespace

std::string read_file(const fs::path& path, std::uint64_t max_bytes) {
  UniqueFd fd = open_for_reading(path);
  std::string bytes;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw_os_error("cannot read", path, errno);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  // Refuses an oversized file before any memory is set aside for it; a file of exactly max_bytes
  // is accepted.
  if (size > max_bytes) refuse_size(path, max_bytes);
  // The size only guides the reservation. The loop reads to the real end, because some regular
  // files, such as those under /proc, report 0 and still have contents.
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[kChunk];
  // The limit holds for what is read, too: the file may grow while it is read.
  while (std::size_t n = read_some(fd.get(), buffer, sizeof buffer, path)) {
    // With a limit of 100, a file that reported 80 bytes but has grown to 120 is refused here.
    if (bytes.size() + n > max_bytes) refuse_size(path, max_bytes);
    bytes.append(buffer, n);
  }
  return bytes;
}

std::string read_file_range(const fs::path& path, std::uint64_t offset, std::uint64_t length) {
  UniqueFd fd = open_for_reading(path);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw_os_error("cannot read", path, errno);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  // Besides answering an offset at or past the end, this keeps the unsigned size - offset below
  // from wrapping round.
  if (offset >= size) return {};
  // For 100 bytes, an offset of 90 and a length of 64, the piece is min(64, 10) = 10 bytes, so a
  // huge length does not lead to a huge allocation.
  std::string bytes(static_cast<std::size_t>(std::min(length, size - offset)), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pread(fd.get(), bytes.data() + done, bytes.size() - done,
                        static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_os_error("cannot read", path, errno);
    }
    if (n == 0) break;  // the file became shorter meanwhile
    done += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes that were never filled if the file shrank during the read.
  bytes.resize(done);
  return bytes;
}

void write_file(const fs::path& path, std::string_view bytes, const WriteOptions& options) {
  if (options.append) return append_to(path, bytes, options);

  struct stat info {};
  const bool present = ::stat(path.c_str(), &info) == 0;
  if (!present && !(options.create || options.create_new))
    throw_os_error("cannot write", path, ENOENT);
  // An early answer that saves writing the contents. The deciding check is commit_if_absent below,
  // since another process may create the file in between.
  if (present && options.create_new) throw_os_error("cannot write", path, EEXIST);
  if (present && S_ISDIR(info.st_mode)) throw_os_error("cannot write", path, EISDIR);

  AtomicFile file(path);
  file.write(bytes);
  if (!options.create_new) return file.commit();
  if (!file.commit_if_absent()) throw_os_error("cannot write", path, EEXIST);
}

// The source is opened first, so an unreadable one leaves no trace at the target. The contents
// pass through in chunks, which is why no size limit is needed here.
void copy_file(const fs::path& from, const fs::path& to) {
  UniqueFd source = open_for_reading(from);
  struct stat info {};
  if (::fstat(source.get(), &info) != 0) throw_os_error("cannot read", from, errno);

  AtomicFile copy(to);
  // Replaces the bits AtomicFile took over from an existing target; the mask drops the file type,
  // so 0100644 becomes 0644.
  copy.set_mode(info.st_mode & 07777);
  char buffer[kChunk];
  while (std::size_t n = read_some(source.get(), buffer, sizeof buffer, from))
    copy.write(std::string_view(buffer, n));
  copy.commit();
}

}  // namespace vorna::services::fs_ops
