/*
 * Merges script allowances into a configured Content-Security-Policy: the text is parsed into an
 * ordered list of directives, one of them is extended, and the list is written back out.
 * Directives and sources keep their order, while empty directives and the blanks around each
 * directive are dropped. An empty configured policy gives a result that holds script-src alone.
 */
#include "pages/policy.h"

#include <algorithm>
#include <vector>

namespace vorna::pages {
namespace {

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// Sources are split at single blanks, so a doubled blank survives the round trip unchanged.
std::vector<Directive> parse(std::string_view policy) {
  std::vector<Directive> directives;
  while (!policy.empty()) {
    const std::size_t end = policy.find(';');
    const std::string_view text = trim(policy.substr(0, end));
    // Without a further ';' the remainder is emptied to end the loop; npos + 1 wraps to 0, so a
    // plain substr would return the same text again and never finish.
    policy = end == std::string_view::npos ? std::string_view{} : policy.substr(end + 1);
    if (text.empty()) continue;
    Directive directive;
    const std::size_t blank = text.find(' ');
    directive.name = std::string(text.substr(0, blank));
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    // A directive without a blank has no sources and skips this loop. For "a  b" the name is "a"
    // and the sources are "" and "b"; the empty one is what puts the second blank back on output.
    while (blank != std::string_view::npos) {
      const std::size_t next = rest.find(' ');
      directive.sources.emplace_back(rest.substr(0, next));
      if (next == std::string_view::npos) break;
      rest = rest.substr(next + 1);
    }
    directives.push_back(std::move(directive));
  }
  return directives;
}

void add_once(Directive& directive, std::string_view source, bool ignore_case) {
  const bool present = std::ranges::any_of(directive.sources, [&](const std::string& s) {
    return ignore_case ? equals_ignoring_case(s, source) : s == source;
  });
  if (!present) directive.sources.emplace_back(source);
}

}  // namespace

std::string compose_policy(std::string_view configured,
                           std::span<const std::string_view> global_hashes,
                           std::span<const std::string_view> page_hashes) {
  std::vector<Directive> directives = parse(configured);
  // Only the first script-src counts in a policy; a later duplicate is left as configured.
  auto script_src = std::ranges::find_if(
      directives, [](const Directive& d) { return equals_ignoring_case(d.name, "script-src"); });
  if (script_src == directives.end()) {
    directives.push_back(Directive{"script-src", {}});
    // push_back may have moved the elements, so the iterator is taken afresh.
    script_src = directives.end() - 1;
  }
  // Keywords are case-insensitive; hashes are base64 and compared exactly.
  add_once(*script_src, "'self'", true);
  for (const std::string_view hash : global_hashes) add_once(*script_src, hash, false);
  // A page hash that is also a global one is already present here and is not added twice.
  for (const std::string_view hash : page_hashes) add_once(*script_src, hash, false);

  std::string out;
  for (const Directive& directive : directives) {
    // Parsed names are never empty, because the text was trimmed and found non-empty first, so an
    // empty `out` means that no directive has been written yet.
    if (!out.empty()) out += "; ";
    out += directive.name;
    for (const std::string& source : directive.sources) {
      out += ' ';
      out += source;
    }
  }
  return out;
}

}  // namespace vorna::pages
