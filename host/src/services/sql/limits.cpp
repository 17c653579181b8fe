/*
 * Starts from the built-in limits and lets one environment variable shorten the statement
 * deadline, never lengthen it; a value that fails the checks leaves the built-in deadline in
 * force.
 */
#include "services/sql/limits.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vorna::services::sql {

Limits limits_from_environment() {
  Limits limits;
  const char* text = std::getenv(kDeadlineVariable);
  if (!text || !*text) return limits;
  const std::string_view value(text);
  long long ms = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
  const auto asked = std::chrono::milliseconds(ms);
  // from_chars stops at the first character it cannot use, so the end check turns away "500ms".
  // 30000 equals the built-in deadline and passes, 30001 does not.
  if (ec != std::errc() || end != value.data() + value.size() || ms <= 0 ||
      asked > limits.statements.deadline) {
    std::fprintf(stderr, "sql: %s=%s ignored: expected milliseconds, at most %lld\n",
                 kDeadlineVariable, text,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            limits.statements.deadline)
                                            .count()));
    return limits;
  }
  limits.statements.deadline = asked;
  return limits;
}

}  // namespace vorna::services::sql
