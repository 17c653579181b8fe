#pragma once
// One exchange of the page's HTTP client. The request goes out when it is sent; redirects are
// followed hop by hop, each target checked before it is requested; the body is then read piece
// by piece. The transfer moves only while a command drives it, so a page that reads slowly holds
// the server back instead of filling memory.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/http/cookie_jar.h"
#include "services/http/curl_easy.h"
#include "services/http/fetch_options.h"

namespace vorna::services::http {

struct ResponseHead {
  long status = 0;
  std::string status_text;
  std::string url;     // after redirects
  HeaderList headers;  // names in lower case, in the order received
};

class Transfer {
 public:
  using UrlCheck = std::function<bool(const std::string& url)>;

  // `options.url` must already have passed the scope check.
  Transfer(FetchOptions options, std::shared_ptr<CookieJar> jar, std::string extra_ca_file);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Sends the request and follows redirects; answers the head of the final response. A
  // redirect whose target fails `allowed` ends the exchange with the scope error. Once only.
  ResponseHead send(const UrlCheck& allowed);
  // The next bytes of the body, at most `max_bytes`; nullopt once the whole body was read.
  std::optional<std::string> read(std::size_t max_bytes);
  // Stops the exchange; callable from any thread. The command driving it fails with
  // "Request cancelled", and so does every later one.
  void cancel();

 private:
  void start_hop();
  void pump();
  void check_cancelled() const;
  [[noreturn]] void fail(const std::string& what) const;
  std::optional<std::string> header(std::string_view lower_name) const;
  bool should_follow() const;
  void adapt_for_redirect(const std::string& next);
  void detach();

  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t on_write(char* data, std::size_t size, std::size_t count, void* self);
  static int on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  FetchOptions request_;  // the request of the current hop (a redirect may change it)
  std::shared_ptr<CookieJar> jar_;
  std::string extra_ca_file_;
  std::string url_;
  curl::Multi multi_;
  curl::Easy easy_;
  curl::Slist header_lines_;
  char error_[CURL_ERROR_SIZE] = {};
  bool attached_ = false;

  std::mutex drive_;  // one command drives the transfer at a time
  std::atomic<bool> cancelled_{false};
  bool sent_ = false;

  // The current response, written by the callbacks on the driving thread.
  long status_ = 0;
  std::string reason_;
  HeaderList headers_;
  bool head_complete_ = false;
  bool following_ = false;  // a redirect that is followed: its body is dropped
  bool hop_done_ = false;
  CURLcode result_ = CURLE_OK;
  std::string multi_error_;
  std::string body_;
  std::size_t body_offset_ = 0;
};

}  // namespace vorna::services::http
