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

// Refuses a path outside the command's scope with "forbidden path: <path>".
void check_scope(const acl::Permission* permission, const std::filesystem::path& path,
                 const HostEnv& env);

// Both steps.
std::filesystem::path scoped_path(const bridge::Args& args, std::string_view key,
                                  std::string_view text, std::optional<std::int64_t> base_dir,
                                  const acl::Permission* permission, const HostEnv& env);

}  // namespace vorna::services::fs_ops
