#pragma once
// Host events: pages listen with a channel, and emit to every listener.
#include "bridge/service.h"

namespace vorna::services {

class EventService : public bridge::Service {
 public:
  std::string_view name() const override { return "event"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
