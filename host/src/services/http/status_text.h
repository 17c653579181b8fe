#pragma once
#include <string_view>

namespace vorna::services::http {

// The standard reason phrase of an HTTP status ("OK" for 200), or "" for a code without one.
std::string_view canonical_reason(long status);

}  // namespace vorna::services::http
