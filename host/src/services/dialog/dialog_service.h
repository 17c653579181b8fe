#pragma once
// The native open and save dialogs and the message box behind window.alert. A cancelled dialog
// answers null; confirmation boxes are not offered.
#include "bridge/service.h"

namespace vorna::services {

class DialogService : public bridge::Service {
 public:
  std::string_view name() const override { return "dialog"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
