#include "util/json_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/json_text.h"

namespace {

using vorna::util::json_depth_within;

std::string nested(std::size_t depth, char open = '[', char close = ']') {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
  struct Case {
    std::string text;
    std::size_t limit;
    bool within;
  };
  const Case cases[] = {
      {"", 0, true},
      {"1", 0, true},
      {"[]", 0, false},
      {"[]", 1, true},
      {nested(256), 256, true},
      {nested(257), 256, false},
      {"{\"a\":{\"b\":[1,{\"c\":[]}]}}", 5, true},
      {"{\"a\":{\"b\":[1,{\"c\":[]}]}}", 4, false},
      // Siblings do not add up: depth falls back between them.
      {"[[[]],[[]],[[]]]", 3, true},
      // Brackets inside strings, escaped quotes and backslashes are text.
      {"[\"[[[[[[\"]", 1, true},
      {"[\"\\\"[[[[\"]", 1, true},
      {"[\"\\\\\",[[]]]", 2, false},
      {"[\"\\\\\",[[]]]", 3, true},
      // Stray closers never make room for deeper openers.
      {"]]]]" + nested(3), 3, true},
      {"]]]]" + nested(4), 3, false},
      {"{" + nested(255) + "}", 256, true},
      {"{\"k\":" + nested(256) + "}", 256, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    EXPECT_EQ(json_depth_within(c.text, c.limit), c.within);
  }
}

TEST(JsonDepth, ParsesAreRefusedPastTheLimitWithoutRecursing) {
  const std::string deep = nested(100000);
  EXPECT_THROW(vorna::bridge::parse_json(deep), vorna::bridge::JsonTooDeep);
  EXPECT_TRUE(vorna::bridge::parse_json_or_discarded(deep).is_discarded());
  EXPECT_TRUE(vorna::bridge::parse_json_or_discarded(nested(3000, '{', '}')).is_discarded());
  // At the limit the value is whole, and serialises back to the same text.
  const std::string edge = nested(vorna::util::kMaxJsonDepth);
  EXPECT_EQ(vorna::bridge::parse_json(edge).dump(), edge);
  // Not JSON is still the parser's own error.
  EXPECT_THROW(vorna::bridge::parse_json("[1,"), nlohmann::json::parse_error);
}

}  // namespace
