#pragma once
// The desktop's well-known user folders (Downloads, Documents, ...) as the user configured
// them in "user-dirs.dirs", with the usual English names as the fallback.
#include <filesystem>
#include <string_view>

namespace vorna::platform::posix {

// `name` is the key part of the setting: "DOWNLOAD", "DOCUMENTS", "DESKTOP", "PICTURES",
// "MUSIC", "VIDEOS", "PUBLICSHARE", "TEMPLATES".
std::filesystem::path user_dir(std::string_view name, const std::filesystem::path& home,
                               const std::filesystem::path& config_home);

// The value of one line `XDG_<NAME>_DIR="$HOME/..."` of a user-dirs.dirs text, with "$HOME"
// expanded; empty when the text does not set it.
std::filesystem::path parse_user_dir(std::string_view text, std::string_view name,
                                     const std::filesystem::path& home);

}  // namespace vorna::platform::posix
