#pragma once
// Printing as the pages reach it: the page says which sheet its next print goes on before it
// opens the print dialog (window.print()), since the web view's dialog ignores the page's own
// size rule and margins.
#include "bridge/service.h"

namespace vorna::services {

class PrintService : public bridge::Service {
 public:
  std::string_view name() const override { return "print"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
