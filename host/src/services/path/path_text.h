#pragma once
// Path arithmetic on texts, as the pages' path helpers expect it (POSIX forms). Pure: nothing
// here looks at the disk.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorna::services::path_ops {

// "." and ".." resolved, repeated slashes folded, no trailing slash; "." for an empty result.
std::string normalize(std::string_view path);
// The non-empty parts put together with "/" and normalised; "." when there is nothing.
std::string join(std::span<const std::string> parts);
// An absolute path: the parts applied from `cwd` in order, each absolute part starting over.
std::string resolve(std::span<const std::string> parts, std::string_view cwd);
// The folder part ("." for a bare name, "/" for the root); nullopt for an empty path.
std::optional<std::string> dirname(std::string_view path);
// The last name, less `ext` when it ends with it; nullopt when the path names no file ("/").
std::optional<std::string> basename(std::string_view path, std::string_view ext = {});
// The extension of the last name, without its dot; nullopt when it has none (".hidden" has
// none either).
std::optional<std::string> extname(std::string_view path);
bool is_absolute(std::string_view path);

}  // namespace vorna::services::path_ops
