#pragma once
// One running instance per user. The first launch claims the guard and receives what later
// launches hand over; a later launch hands its message to the first and ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vorna::platform {

// Called on a thread of the guard for every message of a later launch; the sender waits until
// it returns.
using HandoverReceiver = std::function<void(std::uint32_t kind, std::string_view data)>;

// Held by the first instance; releasing it (destruction) removes what it created.
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
};

struct InstanceClaim {
  enum class Outcome {
    first,        // this launch holds the guard; `guard` receives later launches
    handed_over,  // another instance runs and received the message: this launch ends
    unguarded,    // the guard is held but nobody receives (that instance is starting or ending),
                  // or it cannot be set up: this launch runs as an ordinary start without it
  };
  Outcome outcome = Outcome::unguarded;
  std::unique_ptr<InstanceGuard> guard;
  std::string note;  // why the launch runs unguarded
};

// `name` names the guard's objects (the application identifier). A later launch sends
// (kind, data) to the first instance and waits until it was handled.
InstanceClaim claim_single_instance(std::string_view name, std::uint32_t kind,
                                    std::string_view data, HandoverReceiver receiver);

}  // namespace vorna::platform
