#include <algorithm>
#include <optional>
#include <string>

#include "acl/scope.hpp"
#include "acl/wildcard.hpp"

namespace vorna::acl {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void lower_in_place(std::string& text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) text[i] = ascii_lower(text[i]);
}

bool is_scheme_char(char c, bool first) {
  const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Decodes the UTF-8 sequence at `i` and advances past it; nullopt when it is malformed
// (truncated, overlong, a surrogate or beyond U+10FFFF).
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // Lead byte: the sequence's length, its payload bits and the least value it may encode.
  std::size_t length = 4;
  char32_t value = lead & 0x07;
  char32_t minimum = 0x10000;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) != 0xF0) {
    return std::nullopt;
  }
  if (text.size() - i < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  i += length;
  return value;
}

// Control characters (C0, DEL, C1) and Unicode white space.
bool is_space_or_control(char32_t c) {
  if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return true;
  switch (c) {
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

bool has_only_visible_text(std::string_view url) {
  for (std::size_t i = 0; i < url.size();) {
    const auto c = next_code_point(url, i);
    if (!c || is_space_or_control(*c)) return false;
  }
  return true;
}

// Where the authority of "<scheme>://<authority>..." ends.
std::size_t authority_end(std::string_view text, std::size_t start) {
  const auto end = text.find_first_of("/?#", start);
  return end == std::string_view::npos ? text.size() : end;
}

// The form patterns are compared with: scheme and authority in lower case, and "/" for an empty
// path after an authority ("https://host?q" is "https://host/?q"). Refuses what different URL
// parsers read differently or what hides where a request goes: userinfo, a backslash in the
// authority, blanks and controls.
std::optional<std::string> canonical_url(std::string_view url) {
  if (url.empty() || !has_only_visible_text(url)) return std::nullopt;
  const auto colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!is_scheme_char(url[i], i == 0)) return std::nullopt;
  }
  std::string text(url);
  lower_in_place(text, 0, colon);
  if (text.compare(colon + 1, 2, "//") == 0) {
    const std::size_t start = colon + 3;
    const std::size_t end = authority_end(text, start);
    const std::string_view authority = std::string_view(text).substr(start, end - start);
    if (authority.find_first_of("@\\") != std::string_view::npos) return std::nullopt;
    lower_in_place(text, start, end);
    if (end == text.size() || text[end] != '/') text.insert(end, 1, '/');
  }
  return text;
}

std::string canonical_pattern(std::string_view pattern) {
  std::string text(pattern);
  const auto colon = text.find(':');
  if (colon == std::string::npos) return text;
  lower_in_place(text, 0, colon);
  if (text.compare(colon + 1, 2, "//") == 0) {
    lower_in_place(text, colon + 3, authority_end(text, colon + 3));
  }
  return text;
}

bool glob_matches(std::string_view pattern, std::string_view text) {
  return detail::wildcard_match(
      std::span<const char>(pattern.data(), pattern.size()),
      std::span<const char>(text.data(), text.size()), [](char c) { return c == '*'; },
      [](char expected, char actual) { return expected == actual; });
}

bool any_pattern_matches(std::span<const std::string_view> patterns, std::string_view url) {
  const auto canonical = canonical_url(url);
  if (!canonical) return false;
  return std::ranges::any_of(patterns, [&](std::string_view pattern) {
    return glob_matches(canonical_pattern(pattern), *canonical);
  });
}

}  // namespace

bool url_matches_pattern(std::string_view pattern, std::string_view url) {
  const std::string_view one[] = {pattern};
  return any_pattern_matches(one, url);
}

bool url_in_scope(const Permission& permission, std::string_view url) {
  if (permission.scope.kind != ScopeKind::url) return false;
  return any_pattern_matches(permission.scope.patterns, url);
}

bool opener_allows(std::string_view url) {
  const Scope scope = global_scope("opener");
  if (scope.kind != ScopeKind::url) return false;
  return any_pattern_matches(scope.patterns, url);
}

}  // namespace vorna::acl
