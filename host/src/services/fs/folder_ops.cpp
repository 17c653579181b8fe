/*
 * Carries out the folder and metadata commands, partly with system calls and partly with
 * std::filesystem. The library is used in its error_code form, so its failures become the same
 * errors as those of the system calls, not exceptions of its own. Several functions here share a
 * name with a system call, so the leading :: is needed to reach the system's.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "bridge/args.h"
#include "services/fs/file_ops.h"
#include "services/fs/os_error.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

// Passes on the number in the error code as an errno value, which is what std::filesystem reports
// on POSIX systems.
[[noreturn]] void fail(std::string_view what, const fs::path& path, const std::error_code& ec) {
  throw_os_error(what, path, ec.value());
}

}  // namespace

// Follows links and does not tell failures apart: a link that leads nowhere, or a folder that may
// not be searched, answers false as well.
bool exists(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

nlohmann::json stat(const fs::path& path) {
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) throw_os_error("cannot read", path, errno);
  struct stat link {};
  // The first call followed the link, so a second one on the name itself is needed to tell whether
  // it is one.
  const bool is_link = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  // Seconds are widened before they are multiplied: 5 s and 250,000,000 ns give 5250.
  const auto ms =
      static_cast<std::int64_t>(target.st_mtim.tv_sec) * 1000 + target.st_mtim.tv_nsec / 1'000'000;
  // readonly comes from asking the system whether this process may write, not from the permission
  // bits, so a read-only file system counts too.
  return {{"isFile", S_ISREG(target.st_mode)},
          {"isDirectory", S_ISDIR(target.st_mode)},
          {"isSymlink", is_link},
          {"size", static_cast<std::uint64_t>(target.st_size)},
          {"mtime", ms},
          {"readonly", ::access(path.c_str(), W_OK) != 0}};
}

void make_folder(const fs::path& path, bool recursive) {
  // A folder that already exists is fine in this branch, whereas the plain mkdir below reports it
  // as an error.
  if (recursive) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) fail("cannot create the folder", path, ec);
    // An existing file of that name is no folder.
    if (!fs::is_directory(path, ec)) throw_os_error("cannot create the folder", path, EEXIST);
    return;
  }
  if (::mkdir(path.c_str(), 0777) != 0) throw_os_error("cannot create the folder", path, errno);
}

nlohmann::json read_folder(const fs::path& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  if (ec) fail("cannot read the folder", path, ec);
  nlohmann::json entries = nlohmann::json::array();
  while (it != fs::directory_iterator()) {
    std::error_code type_ec;  // a name that vanished while listing is reported with no type
    const fs::file_type type = it->symlink_status(type_ec).type();
    entries.push_back({{"name", it->path().filename().string()},
                       {"isDirectory", type == fs::file_type::directory},
                       {"isFile", type == fs::file_type::regular},
                       {"isSymlink", type == fs::file_type::symlink}});
    // increment(ec) is used because ++ would throw the library's own exception. A failed step also
    // ends the iteration, so without the check right after it a listing cut short would pass as
    // complete.
    it.increment(ec);
    if (ec) fail("cannot read the folder", path, ec);
  }
  // The system returns entries in no particular order. The comparison is by bytes, so "B" comes
  // before "a".
  std::sort(entries.begin(), entries.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a["name"].get_ref<const std::string&>() < b["name"].get_ref<const std::string&>();
  });
  return entries;
}

void remove(const fs::path& path, bool recursive) {
  struct stat info {};
  // lstat looks at the name itself, so a link to a folder takes the unlink branch and the folder
  // it points to stays.
  if (::lstat(path.c_str(), &info) != 0) throw_os_error("cannot remove", path, errno);
  if (!S_ISDIR(info.st_mode)) {
    if (::unlink(path.c_str()) != 0) throw_os_error("cannot remove", path, errno);
    return;
  }
  if (!recursive) {
    if (::rmdir(path.c_str()) != 0) throw_os_error("cannot remove", path, errno);
    return;
  }
  std::error_code ec;
  // Links inside the tree are removed, not followed. A failure midway leaves the rest of the tree
  // in place, with what was already removed gone.
  fs::remove_all(path, ec);
  if (ec) fail("cannot remove", path, ec);
}

void rename(const fs::path& from, const fs::path& to) {
  // An existing file at the new name is replaced without asking, and a move to another file system
  // fails with an error, as rename() does not copy.
  if (::rename(from.c_str(), to.c_str()) != 0) {
    // Saved first, because building the text could change errno.
    const int err = errno;
    throw bridge::CommandError("cannot rename " + from.string() + " to " + to.string() + ": " +
                               os_error_text(err));
  }
}

}  // namespace vorna::services::fs_ops
