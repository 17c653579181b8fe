#include "services/fs/command_path.h"

#include <string>

#include "acl/scope.hpp"
#include "app/host_env.h"
#include "services/path/base_dirs.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

fs::path without_trailing_slash(fs::path path) {
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path;
}

}  // namespace

fs::path command_path(const bridge::Args& args, std::string_view key, std::string_view text,
                      std::optional<std::int64_t> base_dir, const HostEnv& env) {
  if (text.empty()) args.fail(key, "the path is empty");
  if (text.find('\0') != std::string_view::npos) args.fail(key, "the path holds a NUL character");
  const fs::path given(text);

  if (!base_dir) {
    if (!given.is_absolute())
      args.fail(key, "the path \"" + std::string(text) +
                         "\" must be absolute when no base folder is given");
    return without_trailing_slash(given.lexically_normal());
  }

  auto base = path_ops::base_directory(*base_dir, env);
  if (!base) args.fail(key, "unknown base directory " + std::to_string(*base_dir));
  const fs::path folder = without_trailing_slash(base->lexically_normal());
  const fs::path joined = without_trailing_slash((folder / given).lexically_normal());
  // ".." may not climb out of the base folder (an absolute path must lie inside it too).
  const fs::path inside = joined.lexically_relative(folder);
  if (inside.empty() || *inside.begin() == "..")
    args.fail(key, "the path \"" + std::string(text) + "\" leaves its base folder");
  return joined;
}

void check_scope(const acl::Permission* permission, const fs::path& path, const HostEnv& env) {
  const acl::ScopeDirs dirs{env.paths.app_dir, env.paths.local_dir, env.paths.resource_dir};
  if (permission == nullptr || !acl::path_in_scope(*permission, path, dirs))
    throw bridge::CommandError("forbidden path: " + path.string());
}

fs::path scoped_path(const bridge::Args& args, std::string_view key, std::string_view text,
                     std::optional<std::int64_t> base_dir, const acl::Permission* permission,
                     const HostEnv& env) {
  fs::path path = command_path(args, key, text, base_dir, env);
  check_scope(permission, path, env);
  return path;
}

}  // namespace vorna::services::fs_ops
