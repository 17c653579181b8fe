#pragma once
// The HTTP client service: HTTPS requests that the pages make through the host, limited to
// the URL scope of each command. A request (`fetch`) and its response body (`fetch_send`) are
// resources named by a rid.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "bridge/service.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

namespace http {
class CookieJar;
class Transfer;
}  // namespace http

class HttpService : public bridge::Service {
 public:
  explicit HttpService(HostEnv& env);
  ~HttpService() override;

  std::string_view name() const override { return "http"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
  void shutdown() override;

 private:
  using TransferPtr = std::shared_ptr<http::Transfer>;

  bridge::Reply fetch(const bridge::Call& call);
  bridge::Reply fetch_send(const bridge::Call& call);
  bridge::Reply fetch_read_body(const bridge::Args& args);
  bridge::Reply fetch_cancel(const bridge::Args& args);
  bridge::Reply fetch_cancel_body(const bridge::Args& args);

  std::shared_ptr<http::CookieJar> jar();
  std::uint32_t add(std::map<std::uint32_t, TransferPtr>& table, TransferPtr transfer);
  TransferPtr find(const std::map<std::uint32_t, TransferPtr>& table, std::uint32_t rid,
                   const char* what) const;

  HostEnv& env_;
  mutable std::mutex mutex_;
  std::shared_ptr<http::CookieJar> jar_;           // read from disk on the first request
  std::map<std::uint32_t, TransferPtr> requests_;  // made by fetch, until sent
  std::map<std::uint32_t, TransferPtr> bodies_;  // answered by fetch_send, until read or cancelled
  std::uint32_t next_rid_ = 1;
  bool shut_down_ = false;
};

}  // namespace vorna::services
