#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in
// the target's folder, are flushed to the disk, and only then take the target's name.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "services/fs/unique_fd.h"

namespace vorna::services::fs_ops {

class AtomicFile {
 public:
  // Creates the temporary file beside `target`. A new file gets `mode` (less the umask); a
  // replaced file keeps the permission bits it had.
  explicit AtomicFile(std::filesystem::path target, mode_t mode = 0666);
  ~AtomicFile();  // removes the temporary file unless it was committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(std::string_view bytes);
  // Gives the file these permission bits, whatever the replaced file had.
  void set_mode(mode_t mode);
  // Flushes, then renames over the target (replacing it).
  void commit();
  // Flushes, then gives the target its name only if no file has it yet; false when one did
  // (the temporary file is then dropped and the existing file left as it was).
  bool commit_if_absent();

  const std::filesystem::path& target() const { return target_; }

 private:
  void flush();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  UniqueFd fd_;
  bool done_ = false;
};

// The common case: the whole contents at once.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                           mode_t mode = 0666);

}  // namespace vorna::services::fs_ops
