/*
 * Parses, orders and prints semantic versions. parse_version peels the text from the back: first
 * the build metadata, then the pre-release, which leaves the three numbers of the core. compare
 * relies on what the parser has checked, above all that numeric identifiers have no leading zeros,
 * so a Version filled in by hand must keep to that too. to_string puts the parts together again,
 * without a leading "v".
 */
#include "services/updater/semver.h"

#include <algorithm>
#include <charconv>

namespace vorna::services::updater {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

std::optional<std::uint64_t> number(std::string_view text) {
  // "0" passes, while an empty text and "01" do not. A number beyond 64 bits, such as
  // 18446744073709551616, makes from_chars report an error and is refused as well.
  if (!all_digits(text) || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so that callers can refuse them: "1..2" gives "1", "" and "2", and an
// empty text gives one empty part. The views point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool valid_identifiers(std::string_view text, bool numbers_without_leading_zero) {
  for (std::string_view id : split(text, '.')) {
    if (id.empty() || !std::all_of(id.begin(), id.end(), is_identifier_char)) return false;
    // Only identifiers made wholly of digits are meant: "01" is refused, but "0" and "01a" pass.
    // Build metadata skips this test, as it takes no part in the ordering.
    if (numbers_without_leading_zero && all_digits(id) && id.size() > 1 && id.front() == '0')
      return false;
  }
  return true;
}

std::strong_ordering compare_identifier(std::string_view a, std::string_view b) {
  const bool a_number = all_digits(a), b_number = all_digits(b);
  if (a_number && b_number) {
    // Working on the digits as text avoids overflow for identifiers of any length: "2" ranks below
    // "10" because it is shorter, and with equal lengths text order is number order.
    if (a.size() != b.size()) return a.size() <=> b.size();  // no leading zeros: longer is larger
    return a.compare(b) <=> 0;
  }
  if (a_number != b_number)
    return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  if (!text.empty() && text.front() == 'v') text.remove_prefix(1);
  Version v;
  // The build metadata has to come off first, because it may contain dashes itself: in "1.0.0+a-b"
  // the search for a dash would otherwise cut inside it.
  if (std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    v.build = std::string(text.substr(plus + 1));
    if (!valid_identifiers(v.build, false)) return std::nullopt;
    text = text.substr(0, plus);
  }
  // The first dash starts the pre-release and later ones belong to it: "1.0.0-rc-1.2" has the
  // identifiers "rc-1" and "2".
  if (std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    std::string_view pre = text.substr(dash + 1);
    if (!valid_identifiers(pre, true)) return std::nullopt;
    for (std::string_view id : split(pre, '.')) v.pre_release.emplace_back(id);
    text = text.substr(0, dash);
  }
  auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  v.major = *major;
  v.minor = *minor;
  v.patch = *patch;
  return v;
}

std::strong_ordering compare(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  const bool a_release = a.pre_release.empty(), b_release = b.pre_release.empty();
  // With equal numbers, 1.0.0 ranks above 1.0.0-rc.1; the identifiers matter only when both sides
  // have some.
  if (a_release || b_release) {
    if (a_release && b_release) return std::strong_ordering::equal;
    return a_release ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  const std::size_t common = std::min(a.pre_release.size(), b.pre_release.size());
  // The first identifier that differs decides, so "rc.2" ranks below "rc.10"; when the shared ones
  // are equal the count decides, and "alpha" ranks below "alpha.1".
  for (std::size_t i = 0; i < common; ++i)
    if (auto c = compare_identifier(a.pre_release[i], b.pre_release[i]); c != 0) return c;
  return a.pre_release.size() <=> b.pre_release.size();
}

std::string to_string(const Version& v) {
  std::string text =
      std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  for (std::size_t i = 0; i < v.pre_release.size(); ++i)
    text += (i == 0 ? "-" : ".") + v.pre_release[i];
  if (!v.build.empty()) text += "+" + v.build;
  return text;
}

}  // namespace vorna::services::updater
