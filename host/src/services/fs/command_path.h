#pragma once
// The path a file command acts on: its text made absolute (against a numbered base folder when
// one is given) and checked against the command's scope before anything touches the disk.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "bridge/args.h"

namespace vorna {
struct HostEnv;
}
namespace vorna::acl {
struct Permission;
}

namespace vorna::services::fs_ops {

// `text` relative to the base folder `base_dir` (which it may not leave), or absolute when no
// base folder is given. The answer is absolute and lexically normal, the form the scope checks.
// `key` names the argument in error texts.
std::filesystem::path command_path(const bridge::Args& args, std::string_view key,
                                   std::string_view text, std::optional<std::int64_t> base_dir,
                                   const HostEnv& env);

// The path as the system reaches it: every link in the folders on the way followed, and the
// last element's too when `follow_last` (the commands that act on a link itself, remove and
// rename, leave it). Elements that do not exist yet stay as written; a link that leads nowhere
// is refused, since creating the file would follow it to wherever it points.
std::filesystem::path resolved_path(const std::filesystem::path& normal, bool follow_last);

// command_path, then resolved_path; with a base folder, what the links lead to must lie in it
// too.
std::filesystem::path contained_path(const bridge::Args& args, std::string_view key,
                                     std::string_view text, std::optional<std::int64_t> base_dir,
                                     const HostEnv& env, bool follow_last = true);

// Refuses a path outside the command's scope with "forbidden path: <path>".
void check_scope(const acl::Permission* permission, const std::filesystem::path& path,
                 const HostEnv& env);

// The path a file command acts on: the written form and what it resolves to are both checked
// against the scope, so a link inside the application folder cannot lead a command out of it.
// Answers the resolved form.
std::filesystem::path scoped_path(const bridge::Args& args, std::string_view key,
                                  std::string_view text, std::optional<std::int64_t> base_dir,
                                  const acl::Permission* permission, const HostEnv& env,
                                  bool follow_last = true);

}  // namespace vorna::services::fs_ops
