// Fuzzes the URL and path matchers with properties that must hold for any input: an allowed
// URL really starts with an allowed origin or scheme, an allowed path really lies below its
// folder, and the wildcard engine agrees with a plain reference matcher.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "acl/check.hpp"
#include "acl/scope.hpp"

namespace {

namespace fs = std::filesystem;
using vorna::acl::Permission;

// Aborts rather than using assert, so the properties hold in a build with NDEBUG too, and
// libFuzzer keeps the input that led here.
void require(bool condition) {
  if (!condition) std::abort();
}

// The reference is to the permission the variant points at, not to the local variant, so it
// outlives this call only because the permission is owned elsewhere. A refusal aborts the run, so
// the commands named in this file must stay permitted for these arguments.
const Permission& permitted(std::string_view command) {
  const auto result = vorna::acl::check(command, {"main", true});
  require(std::holds_alternative<const Permission*>(result));
  return *std::get<const Permission*>(result);
}

// Changes ASCII letters only, whatever the locale, and keeps the length, so an offset found in the
// result also fits the input.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool has_blank_or_control(std::string_view text) {
  // Unsigned on purpose: where char is signed, bytes from 0x80 up would be negative and count as
  // control characters.
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7f) return true;
  }
  return false;
}

// The origin, then the end of the URL or the start of its path, query or fragment.
bool starts_with_origin(std::string_view url, std::string_view origin) {
  const std::string head = lower(url.substr(0, origin.size() + 1));
  if (head == origin) return true;
  return head.size() == origin.size() + 1 && head.starts_with(origin) &&
         std::string_view("/?#").find(head.back()) != std::string_view::npos;
}

// Works in one direction only: an allowed URL must have these properties, while a refusal is
// accepted without question.
void check_url(std::string_view url) {
  if (vorna::acl::url_in_scope(permitted("plugin:http|fetch"), url)) {
    require(!has_blank_or_control(url));
    require(starts_with_origin(url, VORNA_TEST_ORIGIN_MESSENGER) ||
            starts_with_origin(url, VORNA_TEST_ORIGIN_MAKER) ||
            starts_with_origin(url, VORNA_TEST_ORIGIN_SMS));
  }
  if (vorna::acl::opener_allows(url)) {
    require(!has_blank_or_control(url));
    const std::string low = lower(url);
    const bool web = low.starts_with("http://") || low.starts_with("https://");
    require(web || low.starts_with("mailto:") || low.starts_with("tel:"));
    if (web) {
      const auto start = low.find("//") + 2;
      const auto end = low.find_first_of("/?#", start);
      const auto authority = std::string_view(low).substr(
          start, end == std::string::npos ? std::string::npos : end - start);
      // Text before an "@" can pose as the host, and some URL parsers read a backslash as a slash,
      // so neither may stand in an allowed authority.
      require(authority.find_first_of("@\\") == std::string_view::npos);
    }
  }
}

// Compares whole components after resolving dots, so neither "/opt/app2" nor "/opt/app/../x" is
// below "/opt/app". The folder itself counts as below. Links are not followed, and the folder must
// come in normal form without a trailing slash.
bool below(const fs::path& path, const fs::path& folder) {
  const fs::path normal = path.lexically_normal();
  auto p = normal.begin();
  for (const auto& part : folder) {
    if (p == normal.end() || *p != part) return false;
    ++p;
  }
  return true;
}

void check_path(std::string_view text) {
  static const vorna::acl::ScopeDirs dirs{"/home/u/.config/app", "/home/u/.local/share/app",
                                          "/opt/app"};
  const fs::path path{std::string(text)};
  const bool usable = !text.empty() && text.find('\0') == std::string_view::npos;
  // An equality, unlike the checks below: this command must accept each usable path and refuse an
  // empty one or one with a NUL.
  require(vorna::acl::path_in_scope(permitted("plugin:fs|read_file"), path, dirs) == usable);
  if (vorna::acl::path_in_scope(permitted("plugin:fs|read_text_file"), path, dirs)) {
    require(usable && below(path, dirs.app_data));
  }
  if (vorna::acl::asset_allowed(path, dirs)) {
    require(usable && (below(path, dirs.app_data) || below(path, dirs.app_local_data) ||
                       below(path, dirs.resource)));
  }
}

// Plain dynamic-programming reference for "*" globs.
bool reference_glob(std::string_view pattern, std::string_view text) {
  // ok[p][t] says whether the pattern from p on matches the text from t on. The extra row and
  // column stand for the ends, where an empty pattern matches only empty text.
  std::vector<std::vector<char>> ok(pattern.size() + 1, std::vector<char>(text.size() + 1, 0));
  ok[pattern.size()][text.size()] = 1;
  for (std::size_t p = pattern.size(); p-- > 0;) {
    for (std::size_t t = text.size() + 1; t-- > 0;) {
      if (pattern[p] == '*') {
        // The star either matches nothing, or takes one character and stays in force. The second
        // case reads the cell to the right, which is why t runs downwards.
        ok[p][t] = ok[p + 1][t] || (t < text.size() && ok[p][t + 1]);
      } else {
        ok[p][t] = t < text.size() && pattern[p] == text[t] && ok[p + 1][t + 1];
      }
    }
  }
  return ok[0][0] != 0;
}

// With an opaque scheme and plain lower-case text the URL is compared as it is, so the engine
// must agree with the reference exactly.
void check_engine(std::string_view data) {
  const auto split = data.find('\n');
  if (split == std::string_view::npos) return;
  const std::string_view pattern = data.substr(0, split);
  const std::string_view text = data.substr(split + 1);
  // The results of these two calls are dropped: on arbitrary input they only have to return
  // without a crash.
  vorna::acl::url_matches_pattern(pattern, text);
  vorna::acl::path_matches_pattern(pattern, fs::path{std::string(text)}, {"/a", "/b", "/c"});
  const auto plain = [](std::string_view s) {
    for (char c : s) {
      if (!(c >= 'a' && c <= 'c') && c != '*') return false;
    }
    return true;
  };
  if (plain(pattern) && plain(text) && text.find('*') == std::string_view::npos) {
    const std::string p = "x:" + std::string(pattern);
    const std::string t = "x:" + std::string(text);
    // The "x:" on both sides supplies the opaque scheme and matches itself, so it leaves the
    // reference's answer unchanged.
    require(vorna::acl::url_matches_pattern(p, t) == reference_glob(p, t));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no check to pick, and size - 1 would wrap around.
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      check_url(input);
      break;
    case 1:
      check_path(input);
      break;
    default:
      check_engine(input);
      break;
  }
  return 0;
}
