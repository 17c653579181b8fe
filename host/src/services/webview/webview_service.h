#pragma once
// Queries of the main window's web view, which fills the window.
#include "bridge/service.h"

namespace vorna::services {

class WebviewService : public bridge::Service {
 public:
  std::string_view name() const override { return "webview"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
