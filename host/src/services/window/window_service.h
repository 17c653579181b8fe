#pragma once
// Queries of the main window and the maximise toggle. Commands that move, resize, close or
// create a window are not permitted, so they never reach this service.
#include "bridge/service.h"

namespace vorna::services {

class WindowService : public bridge::Service {
 public:
  std::string_view name() const override { return "window"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
