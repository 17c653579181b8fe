/*
 * Turns the JSON description of a request into a FetchOptions, checking each field it reads on the
 * way. parse_fetch_options looks up one field after another through member and hands it to a
 * reader that checks type and content. The first bad value throws through bad or directly, so a
 * caller gets complete options or none. Nothing is sent here, and the addresses of the request and
 * its proxy are not parsed.
 */
#include "services/http/fetch_options.h"

#include <algorithm>
#include <string_view>

namespace vorna::services::http {
namespace {

using bridge::CommandError;
using bridge::Json;

// Being noreturn, it lets callers use a value right after the check that calls it, as in testing
// `url` for null and then dereferencing it.
[[noreturn]] void bad(std::string_view field, std::string_view problem) {
  throw CommandError("invalid clientConfig." + std::string(field) + ": " + std::string(problem));
}

bool is_token_char(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  // Setting bit 0x20 maps upper case onto lower case, 'A' (0x41) to 'a' (0x61). The neighbours
  // stay out: '[' becomes '{', which is above 'z', and '@' becomes a backtick, which is below 'a'.
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_token(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return is_token_char(static_cast<unsigned char>(c));
  });
}

// A member set to null counts as absent, so optional fields may be sent either way. The pointer
// leads into `object` and is valid only while that lives unchanged.
const Json* member(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

std::string text_of(const Json& value, std::string_view field) {
  if (!value.is_string()) bad(field, "must be a text");
  return value.get<std::string>();
}

std::optional<std::int64_t> non_negative(const Json& object, const char* key) {
  const Json* value = member(object, key);
  if (!value) return std::nullopt;
  // Refuses fractions and also 10.0, which JSON parsing stores as a floating-point number.
  if (!value->is_number_integer() && !value->is_number_unsigned())
    bad(key, "must be a whole number");
  // An unsigned value of 2^63 or more turns negative in this conversion, 18446744073709551615 into
  // -1, and is then refused by the sign check.
  auto n = value->get<std::int64_t>();
  if (n < 0) bad(key, "must not be negative");
  return n;
}

HeaderList read_headers(const Json& value) {
  HeaderList headers;
  if (!value.is_array()) bad("headers", "must be an array of [name, value] pairs");
  // The pairs go into a list in the order given, so a name that appears twice stays as two
  // headers.
  for (const Json& pair : value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      bad("headers", "must be an array of [name, value] pairs");
    std::string name = pair[0].get<std::string>();
    std::string text = pair[1].get<std::string>();
    if (!is_token(name)) bad("headers", "\"" + name + "\" is not a valid header name");
    // The length 3 is spelled out because the set itself holds a NUL, at which a plain literal
    // would end.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      bad("headers", "the value of " + name + " holds a line break or a NUL character");
    headers.emplace_back(std::move(name), std::move(text));
  }
  return headers;
}

std::string read_body(const Json& value) {
  if (!value.is_array()) bad("data", "must be an array of byte values");
  std::string bytes;
  bytes.reserve(value.size());
  for (const Json& b : value) {
    if (!b.is_number_integer() && !b.is_number_unsigned())
      bad("data", "holds a value that is not a byte");
    auto n = b.get<std::int64_t>();
    // The range is checked while the number is still 64 bits wide; after the cast to char, 256
    // would pass as 0.
    if (n < 0 || n > 255) bad("data", "holds a value that is not a byte");
    bytes.push_back(static_cast<char>(n));
  }
  return bytes;
}

ProxySettings read_proxy_entry(const Json& entry, std::string_view field) {
  ProxySettings proxy;
  if (entry.is_string()) {
    proxy.url = entry.get<std::string>();
  } else if (entry.is_object()) {
    const Json* url = member(entry, "url");
    if (!url) bad(field, "needs a url");
    proxy.url = text_of(*url, field);
    if (const Json* auth = member(entry, "basicAuth")) {
      if (!auth->is_object()) bad(field, "basicAuth must be {username, password}");
      const Json* user = member(*auth, "username");
      const Json* pass = member(*auth, "password");
      // The credentials come as a pair: a user name without a password is an error. An empty
      // string counts as given, since only null and absent are treated as missing.
      if (!user || !pass) bad(field, "basicAuth must be {username, password}");
      proxy.username = text_of(*user, field);
      proxy.password = text_of(*pass, field);
    }
    if (const Json* no_proxy = member(entry, "noProxy")) proxy.no_proxy = text_of(*no_proxy, field);
  } else {
    bad(field, "must be a proxy address or {url, basicAuth, noProxy}");
  }
  // Stands after both branches, so it covers the plain string form as well as the object form.
  if (proxy.url.empty()) bad(field, "needs a url");
  return proxy;
}

// Every request of this client is HTTPS, so the https entry applies, else the one for all.
std::optional<ProxySettings> read_proxy(const Json& value) {
  if (!value.is_object()) bad("proxy", "must be an object");
  // A malformed `https` entry throws rather than falling back to `all`. An object with neither
  // entry gives no proxy settings.
  if (const Json* https = member(value, "https")) return read_proxy_entry(*https, "proxy.https");
  if (const Json* all = member(value, "all")) return read_proxy_entry(*all, "proxy.all");
  return std::nullopt;
}

void refuse_danger(const Json& value) {
  if (!value.is_object()) bad("danger", "must be an object");
  for (const char* key : {"acceptInvalidCerts", "acceptInvalidHostnames"}) {
    const Json* flag = member(value, key);
    if (!flag) continue;
    if (!flag->is_boolean()) bad(std::string("danger.") + key, "must be true or false");
    // False asks for nothing and passes. True is refused with an error rather than ignored, so a
    // page cannot go on believing that the checks are off.
    if (flag->get<bool>())
      throw CommandError(std::string("clientConfig.danger.") + key +
                         " is not supported: certificates and host names are always verified");
  }
}

}  // namespace

FetchOptions parse_fetch_options(const Json& config) {
  if (!config.is_object()) throw CommandError("clientConfig must be an object");
  FetchOptions options;
  if (const Json* method = member(config, "method")) {
    options.method = text_of(*method, "method");
    if (!is_token(options.method)) bad("method", "\"" + options.method + "\" is not a method name");
    // Shifts ASCII letters only, whatever the locale: 'g' (103) becomes 'G' (71). The token check
    // before it has already ruled out characters beyond ASCII.
    std::transform(options.method.begin(), options.method.end(), options.method.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; });
    // Compared after the upper-casing, so "connect" is caught too.
    if (options.method == "CONNECT") bad("method", "CONNECT is not supported");
  }
  const Json* url = member(config, "url");
  if (!url) bad("url", "is required");
  options.url = text_of(*url, "url");
  if (const Json* headers = member(config, "headers")) options.headers = read_headers(*headers);
  // An absent `data` leaves the body unset, while an empty array gives a body that is present with
  // zero bytes.
  if (const Json* data = member(config, "data")) options.body = read_body(*data);
  options.max_redirections = non_negative(config, "maxRedirections");
  options.connect_timeout_ms = non_negative(config, "connectTimeout");
  if (const Json* proxy = member(config, "proxy")) options.proxy = read_proxy(*proxy);
  if (const Json* danger = member(config, "danger")) refuse_danger(*danger);
  return options;
}

}  // namespace vorna::services::http
