/*
 * Builds the bridge's replies and compares header names without regard to case.
 */
#include "bridge/message.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace vorna::bridge {

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // std::tolower is undefined for negative values other than EOF, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

Reply Reply::json_text(std::string text) { return Reply{true, false, std::move(text)}; }

Reply Reply::bytes(std::string data) { return Reply{true, true, std::move(data)}; }

Reply Reply::error(std::string_view message) {
  // With replace, invalid UTF-8 in the message becomes U+FFFD; the default would throw, even from
  // the catch blocks of Bridge::invoke.
  return Reply{false, false,
               nlohmann::json(std::string(message))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Reply Reply::null() { return Reply{true, false, "null"}; }

}  // namespace vorna::bridge
