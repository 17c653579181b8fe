/*
 * Finds the handler for a command by its name and turns the outcome into a Reply. The host's own
 * commands are looked up first; other names must pass refusal, which asks the permission table and
 * looks for the service, before the body is parsed and the service called. Services are added at
 * start, and shutdown walks them backwards.
 */
#include "bridge/bridge.h"

#include <cstdio>
#include <exception>

#include "acl/check.hpp"
#include "bridge/json_text.h"

namespace vorna::bridge {

// "plugin:sql|load" gives "sql" and "load"; "plugin:|load" and "plugin:sql|" are refused because
// one part is empty. The results are views into full, which must outlive them, and they stay
// untouched when the answer is false.
bool split_command(std::string_view full, std::string_view& service, std::string_view& command) {
  constexpr std::string_view kPrefix = "plugin:";
  if (full.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view rest = full.substr(kPrefix.size());
  auto bar = rest.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == rest.size()) return false;
  service = rest.substr(0, bar);
  command = rest.substr(bar + 1);
  return true;
}

void Bridge::register_service(std::unique_ptr<Service> service) {
  services_.push_back(std::move(service));
}

// Replaces the whole set, whereas register_service adds to what is there.
void Bridge::set_own_commands(std::map<std::string, OwnCommand, std::less<>> commands) {
  own_ = std::move(commands);
}

std::vector<std::string_view> Bridge::service_names() const {
  std::vector<std::string_view> names;
  for (const auto& s : services_) names.push_back(s->name());
  return names;
}

Service* Bridge::find_service(std::string_view name) const {
  // The first match wins, so a second service of the same name would never be reached. The bridge
  // keeps ownership of the result.
  for (const auto& s : services_)
    if (s->name() == name) return s.get();
  return nullptr;
}

namespace {

Json parse_body(const Request& request) {
  // Raw bytes are never parsed as JSON; the handler reads them from the request.
  if (request.raw || request.body.empty()) return Json::object();
  return parse_json(request.body);  // throws on malformed or too deeply nested JSON
}

}  // namespace

std::optional<Reply> Bridge::refusal(const Request& request) const {
  if (own_.contains(request.command)) return std::nullopt;
  // A name that is neither one of the host's own commands nor a plugin command is unknown.
  if (request.command.rfind("plugin:", 0) != 0)
    return Reply::error("Command " + request.command + " not found");
  auto checked = acl::check(request.command, acl::Sender{request.window, request.local});
  // The check answers a variant: a text is the reason for refusing, otherwise it holds the
  // permission.
  if (auto* refused = std::get_if<std::string>(&checked)) return Reply::error(*refused);
  std::string_view service_name, command;
  if (!split_command(request.command, service_name, command))
    return Reply::error("Command " + request.command + " not allowed by ACL");
  if (!find_service(service_name)) return Reply::error("Command " + request.command + " not found");
  return std::nullopt;
}

Reply Bridge::invoke(const Request& request) {
  try {
    // The host's own commands (names without the plugin prefix) pass the permission check.
    if (auto own = own_.find(request.command); own != own_.end()) {
      // Args keeps only a reference to this value, so it must live until the handler has returned.
      Json json = parse_body(request);
      Args args(request.command, json);
      return own->second(args, env_);
    }

    if (auto refused = refusal(request)) return *refused;
    auto checked = acl::check(request.command, acl::Sender{request.window, request.local});
    // std::get would throw on a refusal text, but refusal has just ruled that out for the same
    // command and sender.
    const acl::Permission* permission = std::get<const acl::Permission*>(checked);
    std::string_view service_name, command;
    split_command(request.command, service_name, command);
    Service* service = find_service(service_name);

    Json json = parse_body(request);
    Args args(command, json);
    return service->call(command, Call{request, args, permission, env_});
  } catch (const JsonTooDeep& e) {
    return Reply::error(std::string("invalid request body for ") + request.command + ": " +
                        e.what());
  } catch (const Json::exception& e) {
    return Reply::error(std::string("invalid request body for ") + request.command + ": " +
                        e.what());
  } catch (const std::exception& e) {
    // An ArgError from a mistyped argument arrives here. This handler must follow the two above,
    // since their types derive from std::exception.
    return Reply::error(e.what());
  } catch (...) {
    return Reply::error("unknown failure in " + request.command);
  }
}

void Bridge::shutdown() {
  if (shut_down_) return;
  // Set before the loop, so a call made from within an exit step returns at once.
  shut_down_ = true;
  for (auto it = services_.rbegin(); it != services_.rend(); ++it) {
    try {
      (*it)->shutdown();
    } catch (const std::exception& e) {
      // A failed step is only printed, and the remaining services still get theirs.
      std::fprintf(stderr, "exit step of %.*s failed: %s\n", static_cast<int>((*it)->name().size()),
                   (*it)->name().data(), e.what());
    }
  }
}

}  // namespace vorna::bridge
