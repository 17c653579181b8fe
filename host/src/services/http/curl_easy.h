#pragma once
// libcurl handles as RAII objects, and the TLS settings every outgoing request of the host uses.
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/args.h"

namespace vorna::services::curl {

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
  void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// Initialises libcurl once per process; every handle maker here calls it first.
void initialise();
// A new easy handle.
Easy make_easy();
Multi make_multi();

// Appends one line to a header list (the list starts empty).
void append(Slist& list, const std::string& line);

// curl_easy_setopt that throws on a refused option, so a handle is never used half set up.
template <typename T>
void set(CURL* handle, CURLoption option, T value) {
  if (CURLcode code = curl_easy_setopt(handle, option, value); code != CURLE_OK)
    throw bridge::CommandError(std::string("cannot set up the HTTP request: ") +
                               curl_easy_strerror(code));
}

// HTTPS only (redirects too), with the server's certificate and host name always verified
// against the system's certificate store, plus `extra_ca_file` when it is not empty.
void require_verified_https(CURL* handle, std::string_view extra_ca_file);

// The URL as libcurl will request it, or nullopt when libcurl cannot parse it.
std::optional<std::string> normalize_url(std::string_view url);
// `location` (absolute or relative, as in a Location header) resolved against `base`.
std::optional<std::string> resolve_url(std::string_view base, std::string_view location);
// "https://host:port" of a parsed URL (the port only when it is given), or nullopt.
std::optional<std::string> origin_of(std::string_view url);

// libcurl's text for a failed transfer, with the details of its error buffer when it has some.
std::string describe(CURLcode code, const char* error_buffer);

}  // namespace vorna::services::curl
