#pragma once
// The command bridge: every request is checked against the permission table and then run
// by the host's own command handler or by the service named in the command.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/message.h"
#include "bridge/service.h"

namespace vorna::bridge {

// The host's own commands, which the permission check lets through.
using OwnCommand = std::function<Reply(const Args& args, HostEnv& env)>;

class Bridge {
 public:
  explicit Bridge(HostEnv& env) : env_(env) {}

  // Services are kept in registration order; the exit steps run in reverse order.
  void register_service(std::unique_ptr<Service> service);
  void set_own_commands(std::map<std::string, OwnCommand, std::less<>> commands);

  // Runs one request to completion on the calling thread. Never throws.
  Reply invoke(const Request& request);
  // The answer to a command that cannot run whatever its arguments (unknown, or refused by the
  // permission table), known from its name alone; none when it may run.
  std::optional<Reply> refusal(const Request& request) const;

  std::vector<std::string_view> service_names() const;
  Service* find_service(std::string_view name) const;

  // Runs every service's exit step, once.
  void shutdown();

 private:
  HostEnv& env_;
  std::vector<std::unique_ptr<Service>> services_;
  std::map<std::string, OwnCommand, std::less<>> own_;
  bool shut_down_ = false;
};

// Splits "plugin:<service>|<command>"; false when the name has another form.
bool split_command(std::string_view full, std::string_view& service, std::string_view& command);

}  // namespace vorna::bridge
