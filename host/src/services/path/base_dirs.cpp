/*
 * Turns the base-folder number of a page's command into a folder, taken from the user's folders or
 * from the host's own paths. The switch is the whole mapping, so a new number needs both an enum
 * value and a case here.
 */
#include "services/path/base_dirs.h"

#include <string>

#include "app/host_env.h"
#include "platform/user_folders.h"

namespace vorna::services::path_ops {
namespace {

namespace fs = std::filesystem;
using platform::user_folder;
using platform::UserFolder;

}  // namespace

std::optional<fs::path> base_directory(std::int64_t number, const HostEnv& env) {
  const HostPaths& paths = env.paths;
  // The enum has a fixed underlying type, so casting an unlisted number is well defined. It
  // matches no case: 17 falls through to the nullopt at the end.
  switch (static_cast<BaseDir>(number)) {
    case BaseDir::audio:
      return user_folder(UserFolder::music);
    case BaseDir::cache:
      return user_folder(UserFolder::cache);
    case BaseDir::config:
      return user_folder(UserFolder::config);
    case BaseDir::data:
    // Both numbers give the same folder, as no separate local one is kept here.
    case BaseDir::local_data:
      return user_folder(UserFolder::data);
    case BaseDir::document:
      return user_folder(UserFolder::documents);
    case BaseDir::download:
      return user_folder(UserFolder::downloads);
    case BaseDir::picture:
      return user_folder(UserFolder::pictures);
    case BaseDir::public_share:
      return user_folder(UserFolder::public_share);
    case BaseDir::video:
      return user_folder(UserFolder::videos);
    case BaseDir::resource:
      return paths.resource_dir;
    case BaseDir::temp:
      return fs::temp_directory_path();
    case BaseDir::app_config:
    case BaseDir::app_data:
      return paths.app_dir;
    case BaseDir::app_local_data:
      return paths.local_dir;
    case BaseDir::app_cache:
      // The application's cache is a subfolder named by its identifier, so without a user cache
      // folder there is nothing to append to.
      if (auto cache = user_folder(UserFolder::cache))
        return *cache / std::string(env.config.identity.identifier);
      return std::nullopt;
    case BaseDir::desktop:
      return user_folder(UserFolder::desktop);
    case BaseDir::home:
      return user_folder(UserFolder::home);
    case BaseDir::runtime:
      return user_folder(UserFolder::runtime);
    case BaseDir::templates:
      return user_folder(UserFolder::templates);
  }
  return std::nullopt;
}

}  // namespace vorna::services::path_ops
