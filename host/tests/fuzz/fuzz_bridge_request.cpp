// Fuzzes the headless host's own judgement of a request's head: the host name, the key, the
// command-name decoding, the asset token, and the command-name split that the bridge applies
// before the permission check. The input is a method line, a target line, then header lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/bridge.h"
#include "headless/admission.h"
#include "util/percent.h"

namespace {
std::string_view next_line(std::string_view& input) {
  const auto end = input.find('\n');
  std::string_view line = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  return line;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorna::headless;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  HttpRequest head;
  head.method = next_line(input);
  head.target = next_line(input);
  while (!input.empty()) {
    std::string_view line = next_line(input);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    head.headers[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 1));
  }
  const AdmissionRules rules{"k3y", "t0ken", 8080, "http://127.0.0.1:8080"};
  const Admission admission = admit_request(head, rules);
  if (admission.status == 0) {
    if (!host_allowed(head.headers, rules.port)) __builtin_trap();
    if (head.target.rfind("/ipc/", 0) == 0 &&
        (!key_matches(head.headers, rules.key) || head.method != "POST"))
      __builtin_trap();
    if (admission.max_body == 0 || admission.max_body > kFileBody) __builtin_trap();
  } else if (admission.max_body != 0 || admission.message.empty()) {
    __builtin_trap();
  }
  std::string command;
  std::string_view target = head.target;
  if (target.rfind("/ipc/", 0) == 0 && vorna::util::percent_decode(target.substr(5), command)) {
    std::string_view service, name;
    if (vorna::bridge::split_command(command, service, name) && (service.empty() || name.empty()))
      __builtin_trap();
  }
  return 0;
}
