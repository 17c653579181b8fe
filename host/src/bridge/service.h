#pragma once
// A host service as the bridge sees it: a registration name and the commands behind it.
#include <string_view>

#include "bridge/args.h"
#include "bridge/message.h"

namespace vorna::acl {
struct Permission;
}

namespace vorna {
struct HostEnv;
}

namespace vorna::bridge {

struct Call {
  const Request& request;
  const Args& args;                   // the JSON body (an empty object for raw requests)
  const acl::Permission* permission;  // with the command scope, if the command has one
  HostEnv& env;
};

class Service {
 public:
  virtual ~Service() = default;
  // The service part of every command name that reaches it ("sql" for "plugin:sql|load").
  virtual std::string_view name() const = 0;
  // Runs one command. Failures are thrown (CommandError or any std::exception) and become
  // rejections at the bridge; nothing a service throws reaches a transport.
  virtual Reply call(std::string_view command, const Call& call) = 0;
  // Exit step, run once when the application ends (close databases, release locks).
  virtual void shutdown() {}
};

}  // namespace vorna::bridge
