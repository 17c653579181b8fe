#pragma once
// Semantic versions (major.minor.patch, an optional pre-release and build metadata) and their
// precedence, as the updater compares the feed's version with the running one.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::services::updater {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers; empty for a release
  std::string build;                     // ignored for precedence
};

// Strict form, with one optional leading "v" as release feeds often write it; nullopt for
// anything else (missing parts, leading zeros, empty identifiers, stray characters).
std::optional<Version> parse_version(std::string_view text);

// Precedence: numbers first, then a pre-release ranks below its release; identifiers compare
// numerically when both are numbers, numbers rank below names, and a longer list wins a tie.
std::strong_ordering compare(const Version& a, const Version& b);

std::string to_string(const Version& version);

}  // namespace vorna::services::updater
