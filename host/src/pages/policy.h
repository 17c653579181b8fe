#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorna::pages {

// The configured policy with the page's scripts allowed: `script-src` (created when missing) gets
// "'self'" unless present, then every global script hash, then the page's own, each hash once.
// Other directives keep their sources exactly, blanks included. Directives are written back joined
// by "; ".
std::string compose_policy(std::string_view configured,
                           std::span<const std::string_view> global_hashes,
                           std::span<const std::string_view> page_hashes);

}  // namespace vorna::pages
