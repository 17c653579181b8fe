#pragma once

#include <cstddef>
#include <span>

namespace vorna::acl::detail {

// Matches `subject` against `pattern`, where a star token matches any run of units (none
// included) and every other token matches exactly one unit as `matches` decides. Greedy with a
// single backtrack point: a later star can absorb anything an earlier one could, so only the last
// star needs revisiting. Time O(pattern * subject), no recursion, whatever the input.
template <class Token, class Unit, class IsStar, class Matches>
bool wildcard_match(std::span<const Token> pattern, std::span<const Unit> subject, IsStar is_star,
                    Matches matches) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t p = 0;
  std::size_t s = 0;
  std::size_t star = kNone;
  std::size_t resume = 0;
  while (s < subject.size()) {
    if (p < pattern.size() && is_star(pattern[p])) {
      star = p++;
      resume = s;
    } else if (p < pattern.size() && matches(pattern[p], subject[s])) {
      ++p;
      ++s;
    } else if (star != kNone) {
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && is_star(pattern[p])) ++p;
  return p == pattern.size();
}

}  // namespace vorna::acl::detail
