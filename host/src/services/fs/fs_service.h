#pragma once
// The file-system service: whole files, folders and renames, each path checked against the
// command's scope before it is touched.
#include "bridge/service.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

class FsService : public bridge::Service {
 public:
  explicit FsService(HostEnv& env) : env_(env) {}

  std::string_view name() const override { return "fs"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;

 private:
  bridge::Reply write(std::string_view command, const bridge::Call& call) const;
  bridge::Reply rename(const bridge::Call& call) const;
  bridge::Reply copy(const bridge::Call& call) const;

  HostEnv& env_;
};

}  // namespace vorna::services
