#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "acl/scope.hpp"
#include "acl/wildcard.hpp"

namespace vorna::acl {
namespace {

namespace fs = std::filesystem;

// One element of a normalised path. The root ("/") is an element of its own, so that only "**"
// or a literal root can match it and a relative path can never match an absolute pattern.
struct Segment {
  std::string text;
  bool root = false;
};

enum class TokenKind { root, literal, glob, globstar };

struct Token {
  TokenKind kind;
  std::string text;
};

std::optional<std::vector<Segment>> segments_of(const fs::path& path) {
  const auto& native = path.native();
  // A NUL ends the name the system sees, so the checked text and the opened file would differ.
  if (native.empty() || native.find(fs::path::value_type{}) != fs::path::string_type::npos) {
    return std::nullopt;
  }
  const fs::path normal = path.lexically_normal();
  std::vector<Segment> segments;
  if (normal.has_root_path()) segments.push_back({normal.root_path().generic_string(), true});
  for (const auto& element : normal.relative_path()) {
    if (!element.empty()) segments.push_back({element.generic_string(), false});
  }
  return segments;
}

const fs::path* folder_named(std::string_view variable, const ScopeDirs& dirs) {
  if (variable == "$APPDATA") return &dirs.app_data;
  if (variable == "$APPLOCALDATA") return &dirs.app_local_data;
  if (variable == "$RESOURCE") return &dirs.resource;
  return nullptr;
}

// The pattern as tokens, its folder variable expanded into literal segments (a folder whose name
// holds "*" is still just that folder). nullopt when the pattern names an unknown, empty or
// relative folder: it then matches nothing.
std::optional<std::vector<Token>> tokens_of(std::string_view pattern, const ScopeDirs& dirs) {
  std::vector<Token> tokens;
  std::string_view rest = pattern;
  if (rest.starts_with('$')) {
    const auto slash = rest.find('/');
    const fs::path* folder = folder_named(rest.substr(0, slash), dirs);
    if (folder == nullptr || !folder->is_absolute()) return std::nullopt;
    const auto segments = segments_of(*folder);
    if (!segments) return std::nullopt;
    for (const auto& segment : *segments) {
      tokens.push_back({segment.root ? TokenKind::root : TokenKind::literal, segment.text});
    }
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  } else if (rest.starts_with('/')) {
    tokens.push_back({TokenKind::root, "/"});
    rest.remove_prefix(1);
  }
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (part.empty()) continue;
    const auto kind = part == "**"                               ? TokenKind::globstar
                      : part.find('*') != std::string_view::npos ? TokenKind::glob
                                                                 : TokenKind::literal;
    tokens.push_back({kind, std::string(part)});
  }
  return tokens;
}

bool segment_glob_matches(std::string_view pattern, std::string_view name) {
  return detail::wildcard_match(
      std::span<const char>(pattern.data(), pattern.size()),
      std::span<const char>(name.data(), name.size()), [](char c) { return c == '*'; },
      [](char expected, char actual) { return expected == actual; });
}

bool token_matches(const Token& token, const Segment& segment) {
  switch (token.kind) {
    case TokenKind::root:
      return segment.root && segment.text == token.text;
    case TokenKind::literal:
      return !segment.root && segment.text == token.text;
    case TokenKind::glob:
      return !segment.root && segment_glob_matches(token.text, segment.text);
    case TokenKind::globstar:
      return false;  // handled as the star
  }
  return false;
}

bool matches(std::string_view pattern, const std::vector<Segment>& segments,
             const ScopeDirs& dirs) {
  const auto tokens = tokens_of(pattern, dirs);
  if (!tokens) return false;
  return detail::wildcard_match(
      std::span<const Token>(*tokens), std::span<const Segment>(segments),
      [](const Token& token) { return token.kind == TokenKind::globstar; }, token_matches);
}

bool any_pattern_matches(std::span<const std::string_view> patterns, const fs::path& path,
                         const ScopeDirs& dirs) {
  const auto segments = segments_of(path);
  if (!segments) return false;
  return std::ranges::any_of(
      patterns, [&](std::string_view pattern) { return matches(pattern, *segments, dirs); });
}

constexpr std::string_view kAssetScope[] = {"$APPDATA/**", "$APPLOCALDATA/**", "$RESOURCE/**"};

}  // namespace

bool path_matches_pattern(std::string_view pattern, const fs::path& path, const ScopeDirs& dirs) {
  const std::string_view one[] = {pattern};
  return any_pattern_matches(one, path, dirs);
}

bool path_in_scope(const Permission& permission, const fs::path& path, const ScopeDirs& dirs) {
  if (permission.scope.kind != ScopeKind::path) return false;
  return any_pattern_matches(permission.scope.patterns, path, dirs);
}

bool asset_allowed(const fs::path& path, const ScopeDirs& dirs) {
  return any_pattern_matches(kAssetScope, path, dirs);
}

}  // namespace vorna::acl
