/*
 * Turns a path argument into the path a command may act on, in two stages. The first works on the
 * text alone, making it absolute and normal; the second asks the file system where its links lead.
 * scoped_path joins them, checking the scope after each stage, and callers should go on with the
 * path it returns, not with the text they passed in.
 */
#include "services/fs/command_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "acl/scope.hpp"
#include "app/host_env.h"
#include "services/fs/os_error.h"
#include "services/path/base_dirs.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

// "/a/b/" becomes "/a/b", while "/" stays as it is. A trailing slash counts as an empty last
// element, which would upset the element comparison in within and the use of filename() in
// resolved_path.
fs::path without_trailing_slash(fs::path path) {
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path;
}

std::optional<fs::path> real_path(const fs::path& path, int& err) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) {
    err = errno;
    return std::nullopt;
  }
  return fs::path(real.get());
}

bool within(const fs::path& path, const fs::path& folder) {
  auto [at, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return at == folder.end();
}

}  // namespace

fs::path command_path(const bridge::Args& args, std::string_view key, std::string_view text,
                      std::optional<std::int64_t> base_dir, const HostEnv& env) {
  if (text.empty()) args.fail(key, "the path is empty");
  // The system calls stop at a NUL, so the path checked and the path opened would differ.
  if (text.find('\0') != std::string_view::npos) args.fail(key, "the path holds a NUL character");
  const fs::path given(text);

  if (!base_dir) {
    if (!given.is_absolute())
      args.fail(key, "the path \"" + std::string(text) +
                         "\" must be absolute when no base folder is given");
    return without_trailing_slash(given.lexically_normal());
  }

  auto base = path_ops::base_directory(*base_dir, env);
  // The dereference below relies on fail not returning.
  if (!base) args.fail(key, "unknown base directory " + std::to_string(*base_dir));
  const fs::path folder = without_trailing_slash(base->lexically_normal());
  // An absolute text replaces the folder in the join, so the check below covers it too.
  const fs::path joined = without_trailing_slash((folder / given).lexically_normal());
  // ".." may not climb out of the base folder (an absolute path must lie inside it too).
  const fs::path inside = joined.lexically_relative(folder);
  // With the folder /data/app, "img/../a.txt" gives "a.txt" and passes, while "../x" gives "../x"
  // and is refused. Whole elements are compared, so a file named "..x" is no climb.
  if (inside.empty() || *inside.begin() == "..")
    args.fail(key, "the path \"" + std::string(text) + "\" leaves its base folder");
  return joined;
}

// Strips elements off the end until realpath succeeds, then puts them back. If /data/app is a link
// to /mnt/app and holds nothing yet, /data/app/new/a.txt sets aside "a.txt" and "new" and ends as
// /mnt/app/new/a.txt. The path must be normal already, because the elements put back are not
// resolved and a ".." among them would survive.
fs::path resolved_path(const fs::path& normal, bool follow_last) {
  fs::path existing = normal;
  std::vector<fs::path> rest;  // the elements after `existing`, last first
  if (!follow_last && normal.has_relative_path()) {
    rest.push_back(normal.filename());
    existing = normal.parent_path();
  }
  for (;;) {
    int err = 0;
    if (std::optional<fs::path> real = real_path(existing, err)) {
      existing = std::move(*real);
      break;
    }
    // Only a missing element, or a file where a folder was expected, allows going one up. Other
    // errors, such as a lack of permission or a loop of links, leave the real place unknown and
    // end the command.
    if (err != ENOENT && err != ENOTDIR) throw_os_error("cannot resolve", normal, err);
    struct stat link {};
    if (::lstat(existing.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      throw bridge::CommandError("forbidden path: " + normal.string() +
                                 " (a link that leads nowhere)");
    if (!existing.has_relative_path()) break;
    rest.push_back(existing.filename());
    existing = existing.parent_path();
  }
  for (auto it = rest.rbegin(); it != rest.rend(); ++it) existing /= *it;
  return existing;
}

fs::path contained_path(const bridge::Args& args, std::string_view key, std::string_view text,
                        std::optional<std::int64_t> base_dir, const HostEnv& env,
                        bool follow_last) {
  const fs::path normal = command_path(args, key, text, base_dir, env);
  fs::path real = resolved_path(normal, follow_last);
  if (base_dir) {
    // The base folder may itself be reached through a link, so it is resolved too before the two
    // are compared. Its optional is known to hold a value, since command_path refused an unknown
    // number.
    const fs::path folder = resolved_path(
        without_trailing_slash(path_ops::base_directory(*base_dir, env)->lexically_normal()), true);
    if (!within(real, folder))
      args.fail(key, "the path \"" + std::string(text) + "\" leaves its base folder");
  }
  return real;
}

void check_scope(const acl::Permission* permission, const fs::path& path, const HostEnv& env) {
  const acl::ScopeDirs dirs{env.paths.app_dir, env.paths.local_dir, env.paths.resource_dir};
  // A command without a permission entry is refused for every path.
  if (permission == nullptr || !acl::path_in_scope(*permission, path, dirs))
    throw bridge::CommandError("forbidden path: " + path.string());
}

fs::path scoped_path(const bridge::Args& args, std::string_view key, std::string_view text,
                     std::optional<std::int64_t> base_dir, const acl::Permission* permission,
                     const HostEnv& env, bool follow_last) {
  // The written form is checked first, so a path out of scope is refused before the file system is
  // asked about it.
  check_scope(permission, command_path(args, key, text, base_dir, env), env);
  fs::path real = contained_path(args, key, text, base_dir, env, follow_last);
  check_scope(permission, real, env);
  return real;
}

}  // namespace vorna::services::fs_ops
