#pragma once
// JSON text from outside the host (a page's arguments, a file, a server's answer), parsed with
// the nesting limit of util/json_depth.h.
#include <string_view>

#include "bridge/args.h"

namespace vorna::bridge {

class JsonTooDeep : public CommandError {
 public:
  JsonTooDeep();
};

// Throws JsonTooDeep for a text nested too deeply, the library's parse_error for one that is
// not JSON.
Json parse_json(std::string_view text);
// A discarded value instead of either exception.
Json parse_json_or_discarded(std::string_view text);

}  // namespace vorna::bridge
