#pragma once
// The path service: the numbered base folders and path arithmetic on texts.
#include "bridge/service.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

class PathService : public bridge::Service {
 public:
  explicit PathService(HostEnv& env) : env_(env) {}

  std::string_view name() const override { return "path"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;

 private:
  bridge::Reply resolve_directory(const bridge::Args& args) const;

  HostEnv& env_;
};

}  // namespace vorna::services
