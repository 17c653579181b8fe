#pragma once
// Ending and restarting the program, always through the application's orderly exit.
#include "bridge/service.h"

namespace vorna::services {

class ProcessService : public bridge::Service {
 public:
  std::string_view name() const override { return "process"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
