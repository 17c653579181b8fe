/*
 * Works on path texts alone, with "/" as the separator. join and resolve only glue their parts
 * together and leave the tidying to normalize, so doubled slashes in between do no harm. dirname,
 * basename and extname don't normalise: they drop trailing slashes and cut at the last "/", so "."
 * and ".." stay as they are.
 */
#include "services/path/path_text.h"

#include <filesystem>

namespace vorna::services::path_ops {
namespace {

// Keeps at least one character, so "/" and "///" both end as "/" rather than as an empty text.
std::string_view strip_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

std::string normalize(std::string_view path) {
  if (path.empty()) return ".";
  // The library keeps a slash after a folded "..": "a/b/.." becomes "a/", which the next step
  // turns into "a".
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  normal = std::string(strip_trailing_slashes(normal));
  return normal.empty() ? "." : normal;
}

std::string join(std::span<const std::string> parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  return normalize(joined);
}

std::string resolve(std::span<const std::string> parts, std::string_view cwd) {
  std::string resolved(cwd);
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (is_absolute(part))
      resolved = part;
    else
      resolved += "/" + part;
  }
  return normalize(resolved);
}

std::optional<std::string> dirname(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::string_view trimmed = strip_trailing_slashes(path);
  auto slash = trimmed.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // "/a//b" is cut to "/a/" and then to "/a"; "/b" leaves nothing, which means the root.
  std::string_view folder = strip_trailing_slashes(trimmed.substr(0, slash));
  if (folder.empty()) return "/";
  return std::string(folder);
}

std::optional<std::string> basename(std::string_view path, std::string_view ext) {
  std::string_view trimmed = strip_trailing_slashes(path);
  if (trimmed.empty() || trimmed == "/") return std::nullopt;
  auto slash = trimmed.rfind('/');
  std::string_view name = slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1);
  // A name equal to `ext` stays whole: ".txt" less ".txt" is still ".txt".
  if (!ext.empty() && name.size() > ext.size() && name.ends_with(ext))
    name.remove_suffix(ext.size());
  return std::string(name);
}

std::optional<std::string> extname(std::string_view path) {
  std::optional<std::string> name = basename(path);
  if (!name) return std::nullopt;
  auto dot = name->rfind('.');
  // "a.tar.gz" gives "gz", while a name that ends in its last dot, such as "a.", has no extension.
  if (dot == std::string::npos || dot == 0 || dot + 1 == name->size()) return std::nullopt;
  return name->substr(dot + 1);
}

bool is_absolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

}  // namespace vorna::services::path_ops
