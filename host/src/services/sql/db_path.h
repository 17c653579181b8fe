#pragma once
// Where a database named "sqlite:<file>" lives: the file name resolved inside the
// application folder, never outside it.
#include <filesystem>
#include <string_view>

namespace vorna::services::sql {

// Everything after the first ":" is a file name relative to `app_dir`. Refuses (throws) a
// name of another kind, an empty or absolute file name, and one that climbs out of the folder,
// by its text or through a symbolic link. Answers the path with every link resolved.
std::filesystem::path resolve_db_path(std::string_view db, const std::filesystem::path& app_dir);

}  // namespace vorna::services::sql
