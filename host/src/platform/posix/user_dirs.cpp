/*
 * Looks up a well-known folder in the text of user-dirs.dirs and falls back to an English name
 * below home. The file is read afresh on each lookup and handed to the parser as one string, so
 * the parser itself touches no files. A missing file, an absent key and a value in an unusable
 * form all end in the same fallback.
 */
#include "platform/posix/user_dirs.h"

#include <fstream>
#include <iterator>
#include <string>

namespace vorna::platform::posix {
namespace {

namespace fs = std::filesystem;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::string_view fallback_name(std::string_view name) {
  if (name == "DOWNLOAD") return "Downloads";
  if (name == "DOCUMENTS") return "Documents";
  if (name == "DESKTOP") return "Desktop";
  if (name == "PICTURES") return "Pictures";
  if (name == "MUSIC") return "Music";
  if (name == "VIDEOS") return "Videos";
  if (name == "PUBLICSHARE") return "Public";
  if (name == "TEMPLATES") return "Templates";
  return {};
}

}  // namespace

fs::path parse_user_dir(std::string_view text, std::string_view name, const fs::path& home) {
  const std::string key = "XDG_" + std::string(name) + "_DIR";
  fs::path found;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // The last line may lack a newline. Adding 1 to npos would wrap to 0 and read the same text
    // forever, hence the separate case.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)) != key) continue;
    std::string_view value = trim(line.substr(eq + 1));
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    std::string expanded;
    if (value.starts_with("$HOME")) {
      // Joined as text because the rest starts with a slash, and the path operator would let it
      // replace home. With home /home/a, "$HOME/Music" becomes /home/a/Music.
      expanded = home.string() + std::string(value.substr(5));
    } else if (value.starts_with("/")) {
      expanded = std::string(value);
    } else {
      continue;  // the format allows only these two forms
    }
    // The loop goes on after a match, so the last usable line for a key wins.
    found = fs::path(expanded).lexically_normal();
  }
  return found;
}

fs::path user_dir(std::string_view name, const fs::path& home, const fs::path& config_home) {
  std::ifstream in(config_home / "user-dirs.dirs");
  if (in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::path configured = parse_user_dir(text, name, home);
    if (!configured.empty()) return configured;
  }
  // A name outside the table has an empty fallback, which leads to home itself.
  return home / fallback_name(name);
}

}  // namespace vorna::platform::posix
