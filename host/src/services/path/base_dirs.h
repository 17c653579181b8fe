#pragma once
// The numbered base folders that path and file commands name (`directory`, `baseDir`).
// The numbers are the ones the pages' path helpers use; 14 is the application folder.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vorna {
struct HostEnv;
}

namespace vorna::services::path_ops {

enum class BaseDir : std::int64_t {
  audio = 1,
  cache = 2,
  config = 3,
  data = 4,
  local_data = 5,
  document = 6,
  download = 7,
  picture = 8,
  public_share = 9,
  video = 10,
  resource = 11,
  temp = 12,
  app_config = 13,
  app_data = 14,  // the application folder (--app-dir in headless mode)
  app_local_data = 15,
  app_cache = 16,
  desktop = 18,
  home = 21,
  runtime = 22,
  templates = 23,
};

// The absolute folder of a base-folder number, or nullopt for a number this host does not
// know (or a folder that does not exist on this system, such as a missing runtime folder).
std::optional<std::filesystem::path> base_directory(std::int64_t number, const HostEnv& env);

}  // namespace vorna::services::path_ops
