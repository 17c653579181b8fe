// Fuzzes the headless host's request parsing: the HTTP parser, the command-name decoding and
// the command-name split that the bridge applies before the permission check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/bridge.h"
#include "headless/http_parser.h"
#include "util/percent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  vorna::headless::HttpRequest request;
  vorna::headless::ParseLimits limits{.max_header_bytes = 4096, .max_body_bytes = 4096};
  auto parsed = vorna::headless::parse_request(input, request, limits);
  if (parsed.status == vorna::headless::ParseStatus::kComplete) {
    if (parsed.consumed > input.size()) __builtin_trap();
    std::string command;
    std::string_view target = request.target;
    if (target.rfind("/ipc/", 0) == 0 && vorna::util::percent_decode(target.substr(5), command)) {
      std::string_view service, name;
      if (vorna::bridge::split_command(command, service, name) && (service.empty() || name.empty()))
        __builtin_trap();
    }
  }
  return 0;
}
