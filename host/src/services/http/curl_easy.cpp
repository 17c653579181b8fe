/*
 * Gives libcurl objects owners and turns its error codes into exceptions or empty results. The
 * handle makers run initialise first, so callers need not do so. The URL helpers let libcurl parse
 * the address and read the parts back, so their answers agree with the library that performs the
 * request. An address that cannot be parsed gives nullopt for the caller to judge, while running
 * out of memory or a failed setup throws.
 */
#include "services/http/curl_easy.h"

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace vorna::services::curl {
namespace {

// The system's certificate folder; libcurl is given it explicitly so an extra CA file adds to
// the system's roots instead of replacing them.
constexpr const char* kSystemCertificateFolder = "/etc/ssl/certs";

std::optional<std::string> get_url(CURLU* handle) {
  char* text = nullptr;
  if (curl_url_get(handle, CURLUPART_URL, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string result(text);
  // libcurl allocated the text, so it goes back through curl_free once it is copied.
  curl_free(text);
  return result;
}

Url parse(std::string_view url) {
  Url handle(curl_url());
  if (!handle) throw std::bad_alloc();
  // A string_view need not end in a NUL, which libcurl expects, hence the copy. A null result
  // means an address that cannot be parsed.
  std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return nullptr;
  return handle;
}

}  // namespace

void initialise() {
  static std::once_flag once;
  // When the lambda throws, the flag stays unset and the next call tries again; threads arriving
  // meanwhile wait.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw bridge::CommandError("the HTTP library could not be initialised");
  });
}

Easy make_easy() {
  initialise();
  Easy handle(curl_easy_init());
  if (!handle) throw bridge::CommandError("cannot create an HTTP request");
  return handle;
}

Multi make_multi() {
  initialise();
  Multi handle(curl_multi_init());
  if (!handle) throw bridge::CommandError("cannot create an HTTP request");
  return handle;
}

void append(Slist& list, const std::string& line) {
  // On failure the result is null and the old list is untouched, still owned by `list`.
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (!grown) throw std::bad_alloc();
  (void)list.release();
  // Appending to a non-empty list returns the same head pointer. Without the release above, reset
  // would free the very list it has just stored.
  list.reset(grown);
}

void require_verified_https(CURL* handle, std::string_view extra_ca_file) {
  set(handle, CURLOPT_PROTOCOLS_STR, "https");
  set(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!extra_ca_file.empty()) {
    // The copy supplies the closing NUL and may go out of scope here, since libcurl copies string
    // options.
    std::string file(extra_ca_file);
    set(handle, CURLOPT_CAINFO, file.c_str());
    set(handle, CURLOPT_CAPATH, kSystemCertificateFolder);
  }
  // Worker threads: no signals for name resolution time-outs.
  set(handle, CURLOPT_NOSIGNAL, 1L);
}

std::optional<std::string> normalize_url(std::string_view url) {
  Url handle = parse(url);
  if (!handle) return std::nullopt;
  return get_url(handle.get());
}

std::optional<std::string> resolve_url(std::string_view base, std::string_view location) {
  Url handle = parse(base);
  if (!handle) return std::nullopt;
  std::string text(location);
  // Setting a URL on a handle that already holds one resolves it against the old one: with base
  // path /a/b, the location "c" gives /a/c and "/c" gives /c. An absolute location replaces the
  // base.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  return get_url(handle.get());
}

std::optional<std::string> origin_of(std::string_view url) {
  Url handle = parse(url);
  if (!handle) return std::nullopt;
  auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(handle.get(), which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string result(text);
    curl_free(text);
    return result;
  };
  auto scheme = part(CURLUPART_SCHEME);
  auto host = part(CURLUPART_HOST);
  if (!scheme || !host) return std::nullopt;
  std::string origin = *scheme + "://" + *host;
  // With flags 0 libcurl reports a port only when the URL states one, so no default is filled in
  // and the origin ends after the host.
  if (auto port = part(CURLUPART_PORT)) origin += ":" + *port;
  return origin;
}

std::string describe(CURLcode code, const char* error_buffer) {
  std::string text = curl_easy_strerror(code);
  if (error_buffer && *error_buffer) {
    std::string detail(error_buffer);
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
    // The detail is added only when it says something new: "Timeout was reached" with the detail
    // "Connection timed out" becomes "Timeout was reached: Connection timed out". A null or empty
    // buffer leaves the general text alone.
    if (!detail.empty() && detail != text) text += ": " + detail;
  }
  return text;
}

}  // namespace vorna::services::curl
