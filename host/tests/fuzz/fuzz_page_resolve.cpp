// libFuzzer target: arbitrary request paths (and configured policies) against the fixture table.
// The input's first line is the request path, the rest the configured policy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pages/serve.h"
#include "vorna_pages_testing_fixture_site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view path = input.substr(0, newline);
  const std::string_view policy =
      newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

  const vorna::pages::Table& table = vorna::pages::testing::fixture_site();
  const vorna::pages::Response r = vorna::pages::serve(table, path, policy);
  // The fixture has an index.html, so every path is served, refused as malformed, or (an image
  // that is not in the table, never answered with the start page) not found.
  if (r.status != 200 && r.status != 400 && r.status != 404) __builtin_trap();
  if (r.status != 200 && (r.content_type != "text/plain" || r.policy)) __builtin_trap();
  // A composed policy always allows every script file, whatever the configured text was.
  if (r.policy) {
    for (const std::string_view hash : table.global_script_hashes) {
      if (r.policy->find(hash) == std::string::npos) __builtin_trap();
    }
  }
  return 0;
}
