/*
 * Runs one blocking libcurl transfer and passes its status and body to the caller's handlers. An
 * Exchange on the stack carries the state between curl's write callback and https_get: whether
 * on_start was called, whether it refused, and an exception to rethrow. The first body bytes
 * trigger on_start; when none came, https_get triggers it after the transfer.
 */
#include "services/updater/https_get.h"

#include <exception>

#include "services/http/curl_easy.h"

namespace vorna::services::updater {
namespace {

using bridge::CommandError;

constexpr long kConnectTimeoutSeconds = 30;
// A server that sends nothing for this long is given up on (no limit on the whole download).
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 10;

struct Exchange {
  Exchange(CURL* h, const GetHandlers& x) : handle(h), handlers(x) {}

  CURL* handle;
  const GetHandlers& handlers;
  bool started = false;
  bool stopped = false;  // on_start answered false
  std::exception_ptr failure;

  bool start() {
    // Later pieces get the first answer again, so on_start runs once however many pieces arrive.
    if (started) return !stopped;
    started = true;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // curl reports -1 when no length was announced, which becomes nullopt; an announced 0 stays 0.
    curl_off_t length = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    std::optional<std::uint64_t> announced;
    if (length >= 0) announced = static_cast<std::uint64_t>(length);
    stopped = !handlers.on_start(status, announced);
    return !stopped;
  }

  static std::size_t on_write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& x = *static_cast<Exchange*>(self);
    try {
      // Taking fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR;
      // `stopped` later tells this wanted end from a real failure.
      if (!x.start()) return 0;
      x.handlers.on_piece(std::string_view(data, size * count));
      return size * count;
    } catch (...) {
      x.failure = std::current_exception();
      return 0;
    }
  }
};

}  // namespace

long https_get(const GetRequest& request, const GetHandlers& handlers) {
  curl::Easy easy = curl::make_easy();
  CURL* h = easy.get();
  char error[CURL_ERROR_SIZE] = {};
  Exchange exchange(h, handlers);

  curl::require_verified_https(h, request.extra_ca_file);
  curl::set(h, CURLOPT_ERRORBUFFER, error);
  curl::set(h, CURLOPT_URL, request.url.c_str());
  curl::set(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl::set(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl::set(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl::set(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl::set(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl::set(h, CURLOPT_WRITEFUNCTION, &Exchange::on_write);
  curl::set(h, CURLOPT_WRITEDATA, &exchange);
  // curl keeps the pointer to this list without copying it, so the list has to live until
  // curl_easy_perform has returned.
  curl::Slist headers;
  if (!request.accept.empty()) curl::append(headers, "Accept: " + request.accept);
  curl::set(h, CURLOPT_HTTPHEADER, headers.get());
  if (!request.user_agent.empty()) curl::set(h, CURLOPT_USERAGENT, request.user_agent.c_str());

  CURLcode code = curl_easy_perform(h);
  // Looked at before the curl code, because curl knows a handler's exception only as a write error
  // and the real cause would be lost.
  if (exchange.failure) std::rethrow_exception(exchange.failure);
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && exchange.stopped))
    throw CommandError("the request to " + request.url + " failed: " + curl::describe(code, error));
  exchange.start();  // an empty body still announces its head
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

}  // namespace vorna::services::updater
