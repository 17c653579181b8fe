/*
 * Claims the single-instance guard at start and gives it up at shutdown. start offers this
 * launch's folder and arguments along with a callback, then either reports a handover or stores
 * whatever guard it got and lets the launch go on. Later launches arrive through that callback,
 * which brings the main window forward. Pages get no commands here: call answers each one with an
 * error.
 */
#include "services/single_instance/single_instance_service.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/host_env.h"
#include "platform/platform.h"
#include "platform/single_instance.h"
#include "services/single_instance/handover.h"

namespace vorna::services {

SingleInstanceService::SingleInstanceService(HostEnv& env, std::vector<std::string> args)
    : env_(env), args_(std::move(args)) {}

// Defined here because the header only forward-declares InstanceGuard, and unique_ptr needs the
// complete type to delete it.
SingleInstanceService::~SingleInstanceService() = default;

bridge::Reply SingleInstanceService::call(std::string_view command, const bridge::Call&) {
  return bridge::Reply::error("Command plugin:single-instance|" + std::string(command) +
                              " not found");
}

bool SingleInstanceService::start() {
  std::error_code ec;
  // If the current folder can't be read, it is sent as an empty text and the launch goes on.
  std::string cwd = std::filesystem::current_path(ec).string();
  // The callback holds `this`, so the service must stay alive for as long as launches can be
  // received.
  auto claim = platform::claim_single_instance(
      env_.config.identity.identifier, single_instance::kHandoverKind,
      single_instance::handover_text(cwd, args_),
      [this](std::uint32_t kind, std::string_view data) { received(kind, data); });
  using Outcome = platform::InstanceClaim::Outcome;
  if (claim.outcome == Outcome::handed_over) return true;
  if (claim.outcome == Outcome::unguarded)
    std::fprintf(stderr, "single instance: starting without the guard: %s\n", claim.note.c_str());
  std::lock_guard lock(mutex_);
  guard_ = std::move(claim.guard);
  return false;
}

void SingleInstanceService::received(std::uint32_t kind, std::string_view data) {
  if (kind != single_instance::kHandoverKind) return;
  // The folder and the arguments are not used: a later launch only brings the window forward.
  (void)single_instance::parse_handover(data);
  if (env_.platform) env_.platform->activate_main_window();
}

void SingleInstanceService::shutdown() {
  // The guard is taken out under the mutex but destroyed after its release, so the teardown
  // doesn't run with the lock held. A second call finds no guard and does nothing.
  std::unique_ptr<platform::InstanceGuard> guard;
  {
    std::lock_guard lock(mutex_);
    guard = std::move(guard_);
  }
  guard.reset();
}

}  // namespace vorna::services
