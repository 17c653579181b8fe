#include "services/sql/db_path.h"

#include <string>

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

[[noreturn]] void refuse(std::string_view db, std::string_view why) {
  throw bridge::CommandError("invalid database \"" + std::string(db) + "\": " + std::string(why));
}

}  // namespace

std::filesystem::path resolve_db_path(std::string_view db, const std::filesystem::path& app_dir) {
  constexpr std::string_view kScheme = "sqlite";
  const auto colon = db.find(':');
  if (colon == std::string_view::npos || db.substr(0, colon) != kScheme)
    refuse(db, "expected \"sqlite:<file name>\"");
  const std::string_view name = db.substr(colon + 1);
  if (name.empty()) refuse(db, "the file name is empty");
  if (name.find('\0') != std::string_view::npos) refuse(db, "the file name holds a NUL character");

  const std::filesystem::path relative(name);
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    refuse(db, "the file name must be relative to the application folder");
  for (const auto& part : relative)
    if (part == "..") refuse(db, "the file name must not leave the application folder");
  const std::filesystem::path normal = relative.lexically_normal();
  if (normal.empty() || normal == "." || !normal.has_filename())
    refuse(db, "the file name does not name a file");

  // The name is checked as the file system resolves it: a link planted in the folder must
  // not lead the database (and its log) elsewhere. The resolved path is what gets opened.
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::weakly_canonical(app_dir, ec);
  if (ec) refuse(db, "the application folder cannot be resolved: " + ec.message());
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(root / normal, ec);
  if (ec) refuse(db, "the file name cannot be resolved: " + ec.message());
  const std::filesystem::path inside = resolved.lexically_relative(root);
  if (inside.empty() || inside == "." || *inside.begin() == "..")
    refuse(db, "the file name leads out of the application folder through a link");
  // A link whose target does not exist yet is left unresolved above; it is refused as well.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(resolved, ec)))
    refuse(db, "the file name is a link that leads nowhere");
  return resolved;
}

}  // namespace vorna::services::sql
