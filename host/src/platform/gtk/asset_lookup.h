#pragma once
// The asset scheme: files of the asset scope (the user's uploaded images) served to the pages.
#include <filesystem>
#include <string_view>
#include <variant>

#include "acl/scope.hpp"
#include "platform/gtk/scheme_answer.h"

namespace vorna::platform::gtk {

// The file that "/<percent-encoded absolute path>" names, or the refusal to answer with: 400 for
// a malformed path, 403 for a path outside the scope.
std::variant<SchemeAnswer, std::filesystem::path> asset_file(std::string_view path,
                                                             const acl::ScopeDirs& dirs);

// The file's bytes with their content type; 404 when there is no such file.
SchemeAnswer asset_answer(const std::filesystem::path& file);

}  // namespace vorna::platform::gtk
