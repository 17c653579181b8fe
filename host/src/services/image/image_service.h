#pragma once
// Image resources of the shell. No page makes or reads one (the window's icon is compiled in),
// so every command is refused with a clear error instead of half an image decoder.
#include "bridge/service.h"

namespace vorna::services {

class ImageService : public bridge::Service {
 public:
  std::string_view name() const override { return "image"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
