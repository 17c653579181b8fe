#pragma once
// What the program's own interrupted writes leave behind: the temporary files of whole-file
// writes (".<name>.tmp-<16 hex digits>") and the archive copies a restore checks
// ("vorna-restore-<clock>-<uuid>.db" with its companions). A crash keeps them; the next start
// removes them, and nothing else.
#include <filesystem>
#include <string_view>

namespace vorna::services::fs_ops {

bool is_leftover_name(std::string_view name);

// Removes the leftovers (regular files only) from the folder and its "uploads" folder. Run only
// by the instance that owns the folder, before any command: a write in progress has such names
// too. Failures are ignored.
void remove_leftovers(const std::filesystem::path& app_dir);

}  // namespace vorna::services::fs_ops
