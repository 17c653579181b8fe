/*
 * Hands two page commands to the desktop once their argument has passed its checks: a URL must lie
 * in the opener's scope, a path must be absolute and exist. A refusal is thrown before anything is
 * opened.
 */
#include "services/opener/opener_service.h"

#include <filesystem>

#include "acl/scope.hpp"
#include "app/host_env.h"
#include "platform/platform.h"

namespace vorna::services {
namespace {

platform::Platform& platform_of(const bridge::Call& call) {
  if (!call.env.platform) throw bridge::CommandError("nothing can be opened now");
  return *call.env.platform;
}

// Takes either `paths` with exactly one text or `path`; if both are given, `paths` counts.
std::filesystem::path item_path(const bridge::Args& args) {
  std::string path;
  if (args.has("paths")) {
    const bridge::Json& paths = args.array("paths");
    if (paths.size() != 1 || !paths[0].is_string()) args.fail("paths", "expected one path");
    path = paths[0].get<std::string>();
  } else {
    path = args.str("path");
  }
  std::filesystem::path p(path);
  // System calls end a path at a zero byte, so the item looked up would differ from the text
  // given.
  if (path.find('\0') != std::string::npos || !p.is_absolute())
    args.fail("path", "expected an absolute path");
  std::error_code ec;
  // With the error code form a failed lookup does not throw by itself but counts as a missing
  // path.
  if (!std::filesystem::exists(p, ec)) throw bridge::CommandError("path does not exist: " + path);
  return p.lexically_normal();
}

}  // namespace

bridge::Reply OpenerService::call(std::string_view command, const bridge::Call& call) {
  const bridge::Args& args = call.args;
  if (command == "open_url") {
    std::string url = args.str("url");
    // Choosing the program would let a page run any program it names.
    if (args.has("with")) args.fail("with", "opening with a chosen program is not allowed");
    if (!acl::opener_allows(url))
      throw bridge::CommandError("url not allowed on the configured scope: " + url);
    platform_of(call).open_url(url);
    return bridge::Reply::null();
  }
  if (command == "reveal_item_in_dir") {
    platform_of(call).reveal_item(item_path(args));
    return bridge::Reply::null();
  }
  return bridge::Reply::error("Command plugin:opener|" + std::string(command) + " not found");
}

}  // namespace vorna::services
