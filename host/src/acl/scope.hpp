#pragma once

#include <filesystem>
#include <string_view>

#include "acl/permission.hpp"

namespace vorna::acl {

// The absolute folders that path patterns name: "$APPDATA" (the per-user application folder),
// "$APPLOCALDATA" (the per-user local folder) and "$RESOURCE" (the program's resources). A folder
// left empty, or not absolute, makes the patterns that name it match nothing.
struct ScopeDirs {
  std::filesystem::path app_data;
  std::filesystem::path app_local_data;
  std::filesystem::path resource;
};

// URL patterns: "*" matches any sequence of characters. The scheme and the host compare
// case-insensitively. A URL that carries userinfo ("https://a@b/") or a backslash before its
// path, any whitespace or control character, or malformed UTF-8, matches nothing.
bool url_matches_pattern(std::string_view pattern, std::string_view url);

// True when the permission has a URL scope and the URL matches one of its patterns.
bool url_in_scope(const Permission& permission, std::string_view url);

// The link opener's global scope: mailto:, tel:, http: and https: addresses.
bool opener_allows(std::string_view url);

// Path patterns: "**" matches any number of path segments (none included), "*" any characters
// within one segment; "$APPDATA", "$APPLOCALDATA" and "$RESOURCE" stand for the folders of
// `dirs`, taken literally. The path is normalised lexically first, so ".." cannot climb out of a
// folder; a relative path never matches an absolute pattern; a path holding a NUL byte matches
// nothing. A service that was allowed a path must act on `path.lexically_normal()`, the form that
// was checked: the system resolves ".." after following links, so the raw form could lead
// elsewhere.
bool path_matches_pattern(std::string_view pattern, const std::filesystem::path& path,
                          const ScopeDirs& dirs);

// True when the permission has a path scope and the path matches one of its patterns. A command
// that takes two paths (rename) must check both.
bool path_in_scope(const Permission& permission, const std::filesystem::path& path,
                   const ScopeDirs& dirs);

// The asset protocol's scope: every file below "$APPDATA", "$APPLOCALDATA" or "$RESOURCE".
bool asset_allowed(const std::filesystem::path& path, const ScopeDirs& dirs);

}  // namespace vorna::acl
