/*
 * Measures the nesting of a JSON text before the library parses it, so a text over the limit never
 * reaches the parser.
 */
#include "bridge/json_text.h"

#include <string>

#include "util/json_depth.h"

namespace vorna::bridge {

JsonTooDeep::JsonTooDeep()
    : CommandError("the JSON text is nested deeper than " + std::to_string(util::kMaxJsonDepth) +
                   " levels") {}

Json parse_json(std::string_view text) {
  if (!util::json_depth_within(text)) throw JsonTooDeep();
  return Json::parse(text);
}

Json parse_json_or_discarded(std::string_view text) {
  if (!util::json_depth_within(text)) return Json(Json::value_t::discarded);
  // With false the library reports malformed text as a discarded value instead of throwing.
  return Json::parse(text, nullptr, false);
}

}  // namespace vorna::bridge
