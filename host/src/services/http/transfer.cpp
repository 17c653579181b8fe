/*
 * Drives one HTTP request through libcurl's multi interface on the thread that is inside `send` or
 * `read`. `send` performs one hop at a time: `start_hop` sets up the handle, `pump` moves it on,
 * and the callbacks fill in status, headers and body buffer. A redirect to be followed is run to
 * its end, checked and started as a new hop; otherwise `send` stops at the complete head and
 * `read` continues the same hop for the body. `send` has to come first, and both hold `drive_`,
 * while `cancel` takes no lock.
 */
#include "services/http/transfer.h"

#include <algorithm>
#include <charconv>

#include "services/http/status_text.h"

namespace vorna::services::http {
namespace {

using bridge::CommandError;

// The longest wait in one poll; network activity or a wakeup ends it sooner.
constexpr int kPollMilliseconds = 1000;
// Bytes already read stay at the front of the buffer until this many have gathered, since erasing
// after each piece would move the rest every time.
constexpr std::size_t kCompactAfter = 1 << 20;

// Other 3xx answers, such as 304, go to the page as final responses.
bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
  return out;
}

// The line end goes too, so the blank line that closes a head becomes empty, which is how
// `on_header` recognises it.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

bool iequals(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

void drop_headers(HeaderList& headers, std::initializer_list<std::string_view> names) {
  std::erase_if(headers, [&](const auto& h) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return iequals(h.first, n); });
  });
}

}  // namespace

// `url_` is taken from `request_`, as `options` has been moved from by then. This relies on
// `request_` being declared before `url_`.
Transfer::Transfer(FetchOptions options, std::shared_ptr<CookieJar> jar, std::string extra_ca_file)
    : request_(std::move(options)),
      jar_(std::move(jar)),
      extra_ca_file_(std::move(extra_ca_file)),
      url_(request_.url),
      multi_(curl::make_multi()),
      easy_(curl::make_easy()) {}

Transfer::~Transfer() { detach(); }

// The easy handle must leave the multi handle before it is cleaned up or set up again. The flag
// makes a repeated call do nothing.
void Transfer::detach() {
  if (!attached_) return;
  curl_multi_remove_handle(multi_.get(), easy_.get());
  attached_ = false;
}

// The flag is set before the wakeup, so the driving thread finds it when its poll returns.
void Transfer::cancel() {
  cancelled_ = true;
  curl_multi_wakeup(multi_.get());
}

void Transfer::check_cancelled() const {
  if (cancelled_) throw CommandError("Request cancelled");
}

void Transfer::fail(const std::string& what) const {
  std::string why = multi_error_.empty() ? curl::describe(result_, error_) : multi_error_;
  throw CommandError(what + ": " + why);
}

// Builds a hop from `request_` and `url_`, which a redirect has changed beforehand. The reset
// clears the options of the previous hop, such as a custom method or a body that is no longer
// sent. `body_` needs no clearing, because a followed redirect adds nothing to it.
void Transfer::start_hop() {
  detach();
  CURL* h = easy_.get();
  curl_easy_reset(h);
  error_[0] = '\0';
  status_ = 0;
  reason_.clear();
  headers_.clear();
  head_complete_ = following_ = hop_done_ = false;
  result_ = CURLE_OK;

  // Has to come after the reset, which puts options back to libcurl's defaults.
  curl::require_verified_https(h, extra_ca_file_);
  jar_->attach(h);
  curl::set(h, CURLOPT_ERRORBUFFER, error_);
  curl::set(h, CURLOPT_URL, url_.c_str());
  curl::set(h, CURLOPT_FOLLOWLOCATION, 0L);  // followed here, so every hop is checked
  // A proxy's answer to CONNECT also starts with "HTTP/" and ends in a blank line, so `on_header`
  // would take it for the response head.
  curl::set(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl::set(h, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
  curl::set(h, CURLOPT_HEADERDATA, this);
  curl::set(h, CURLOPT_WRITEFUNCTION, &Transfer::on_write);
  curl::set(h, CURLOPT_WRITEDATA, this);
  // libcurl calls the progress function only with this switched off; `on_progress` is what stops a
  // transfer while no data arrives.
  curl::set(h, CURLOPT_NOPROGRESS, 0L);
  curl::set(h, CURLOPT_XFERINFOFUNCTION, &Transfer::on_progress);
  curl::set(h, CURLOPT_XFERINFODATA, this);
  if (request_.connect_timeout_ms)
    curl::set(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(*request_.connect_timeout_ms));
  if (request_.proxy) {
    const ProxySettings& proxy = *request_.proxy;
    curl::set(h, CURLOPT_PROXY, proxy.url.c_str());
    if (proxy.username) curl::set(h, CURLOPT_PROXYUSERNAME, proxy.username->c_str());
    if (proxy.password) curl::set(h, CURLOPT_PROXYPASSWORD, proxy.password->c_str());
    if (proxy.no_proxy) curl::set(h, CURLOPT_NOPROXY, proxy.no_proxy->c_str());
  }

  const std::string& method = request_.method;
  const bool sends_body = request_.body || method == "POST" || method == "PUT" || method == "PATCH";
  if (method == "HEAD") {
    // With NOBODY libcurl expects no body after the head; just renaming a GET to HEAD would leave
    // it waiting for one.
    curl::set(h, CURLOPT_NOBODY, 1L);
  } else if (sends_body) {
    const std::string& body = request_.body ? *request_.body : std::string();
    // The size goes first because COPYPOSTFIELDS copies at once and uses it. Without it the copy
    // would end at the first zero byte of the body.
    curl::set(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl::set(h, CURLOPT_COPYPOSTFIELDS, body.data());
    // The POST options decide how the body is sent; this changes only the method name on the
    // request line.
    if (method != "POST") curl::set(h, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else {
    curl::set(h, CURLOPT_HTTPGET, 1L);
    if (method != "GET") curl::set(h, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  curl::Slist lines;
  bool has_type = false;
  for (const auto& [name, value] : request_.headers) {
    // The framing follows the body that is sent, never a length the page states.
    if (iequals(name, "content-length") || iequals(name, "transfer-encoding")) continue;
    // "Name;" is libcurl's form of a header with an empty value ("Name:" would remove it).
    curl::append(lines, value.empty() ? name + ";" : name + ": " + value);
    has_type = has_type || iequals(name, "content-type");
  }
  // The body is sent as the page gave it: no form content type added, no 100-continue wait.
  if (sends_body && !has_type) curl::append(lines, "Content-Type:");
  curl::append(lines, "Expect:");
  curl::set(h, CURLOPT_HTTPHEADER, lines.get());
  // libcurl keeps a pointer to the list and does not copy it, so the list must live as long as the
  // hop. The previous hop's list is released here, when the handle already points to the new one.
  header_lines_ = std::move(lines);

  if (CURLMcode code = curl_multi_add_handle(multi_.get(), h); code != CURLM_OK)
    throw CommandError(std::string("cannot start the HTTP request: ") + curl_multi_strerror(code));
  attached_ = true;
}

// One step of the transfer: libcurl works and runs the callbacks, a finished result is collected,
// and then the thread waits for activity. Callers loop over it and test the state between steps.
// It returns without waiting once the hop is done or cancelled.
void Transfer::pump() {
  int running = 0;
  if (CURLMcode code = curl_multi_perform(multi_.get(), &running); code != CURLM_OK) {
    // A failure here is recorded as a finished hop, so the loops in `send` and `read` end and
    // `fail` reports this text.
    multi_error_ = curl_multi_strerror(code);
    result_ = CURLE_RECV_ERROR;
    hop_done_ = true;
    return;
  }
  int left = 0;
  // Only one easy handle is ever attached, so a DONE message belongs to the current hop.
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    if (message->msg == CURLMSG_DONE) {
      hop_done_ = true;
      result_ = message->data.result;
    }
  }
  if (hop_done_ || cancelled_) return;
  curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
}

// Finds the first match. `on_header` stores names in lower case, so a name asked for in capitals
// would not be found.
std::optional<std::string> Transfer::header(std::string_view lower_name) const {
  for (const auto& [name, value] : headers_)
    if (name == lower_name) return value;
  return std::nullopt;
}

// With a limit of 0 the redirect itself becomes the final response instead of an error.
bool Transfer::should_follow() const {
  return is_redirect(status_) && header("location") &&
         request_.max_redirections.value_or(kDefaultRedirections) != 0;
}

// Must run while `url_` still names the old hop, as the origins are compared here. The changes are
// made to `request_` and last: credentials dropped once stay dropped even if a later hop returns
// to the first origin.
void Transfer::adapt_for_redirect(const std::string& next) {
  // As browsers do: 301 and 302 turn a POST into a GET, 303 turns everything but HEAD into a
  // GET, and the body goes; 307 and 308 repeat the request as it was.
  const std::string& method = request_.method;
  if (((status_ == 301 || status_ == 302) && method == "POST") ||
      (status_ == 303 && method != "HEAD" && method != "GET")) {
    request_.method = "GET";
    request_.body.reset();
    drop_headers(request_.headers,
                 {"content-type", "content-length", "content-encoding", "transfer-encoding"});
  }
  // Credentials the page set for one origin are not handed to another.
  if (curl::origin_of(next) != curl::origin_of(url_))
    drop_headers(request_.headers, {"authorization", "cookie", "proxy-authorization"});
}

ResponseHead Transfer::send(const UrlCheck& allowed) {
  std::lock_guard drive(drive_);
  if (sent_) throw CommandError("this request was already sent");
  // Set before anything can fail, so a request that failed or was cancelled cannot be sent again.
  sent_ = true;
  check_cancelled();

  // Cookies set on the way (redirects included) are kept whatever the outcome.
  struct SaveCookies {
    CookieJar& jar;
    ~SaveCookies() { jar.save(); }
  } save_cookies{*jar_};

  const std::int64_t limit = request_.max_redirections.value_or(kDefaultRedirections);
  std::int64_t hops = 0;
  for (;;) {
    start_hop();
    while (!head_complete_ && !hop_done_) {
      check_cancelled();
      pump();
    }
    check_cancelled();
    // Reached when the hop ended without a complete head. An error after the head is left for
    // `read` to report.
    if (!head_complete_) fail("error sending request for url (" + url_ + ")");
    if (!following_) break;

    // The redirect's body is received to its end and dropped, which leaves the connection usable
    // for the next hop.
    while (!hop_done_) {
      check_cancelled();
      pump();
    }
    if (result_ != CURLE_OK) fail("error sending request for url (" + url_ + ")");
    // With a limit of 2 the first two redirects raise `hops` to 1 and 2 and go on; the third makes
    // it 3 and throws.
    if (++hops > limit)
      throw CommandError("too many redirects (more than " + std::to_string(limit) + ") for url (" +
                         request_.url + ")");
    // `following_` is set only when this header is present, so there is a value to take.
    const std::string location = *header("location");
    auto next = curl::resolve_url(url_, location);
    if (!next) throw CommandError("invalid redirect location \"" + location + "\" from " + url_);
    if (!allowed(*next)) throw CommandError("url not allowed on the configured scope: " + *next);
    adapt_for_redirect(*next);
    url_ = *next;
  }

  ResponseHead head;
  head.status = status_;
  // HTTP/2 sends no reason text, so the standard phrase comes first and the received one serves
  // codes without a phrase.
  std::string_view reason = canonical_reason(status_);
  head.status_text = reason.empty() ? reason_ : std::string(reason);
  char* effective = nullptr;
  head.url =
      (curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
          ? effective
          : url_;
  head.headers = headers_;
  return head;
}

// Buffered bytes go out before `result_` is looked at, so a body that breaks off still delivers
// what arrived, and a later call fails. The network is driven only while the buffer is empty,
// which limits what gathers in memory.
std::optional<std::string> Transfer::read(std::size_t max_bytes) {
  std::lock_guard drive(drive_);
  if (!sent_) throw CommandError("this request was not sent");
  for (;;) {
    if (body_offset_ < body_.size()) {
      std::size_t n = std::min(max_bytes, body_.size() - body_offset_);
      std::string piece = body_.substr(body_offset_, n);
      body_offset_ += n;
      if (body_offset_ == body_.size()) {
        body_.clear();
        body_offset_ = 0;
      } else if (body_offset_ >= kCompactAfter) {
        // With pieces of 65536 bytes this happens after the sixteenth, when the offset reaches
        // 1048576 and more bytes remain.
        body_.erase(0, body_offset_);
        body_offset_ = 0;
      }
      return piece;
    }
    if (hop_done_) break;
    check_cancelled();
    pump();
  }
  if (result_ != CURLE_OK) fail("error reading the response body of " + url_);
  return std::nullopt;
}

// libcurl calls this once for each header line. Returning anything but the line's length makes it
// abort the transfer, which is how a cancel takes effect here.
std::size_t Transfer::on_header(char* data, std::size_t size, std::size_t count, void* self) {
  auto& t = *static_cast<Transfer*>(self);
  const std::size_t length = size * count;
  if (t.cancelled_) return 0;
  std::string_view line(data, length);

  if (line.starts_with("HTTP/")) {
    // A new response begins (after a 1xx, or the first one).
    t.headers_.clear();
    t.head_complete_ = false;
    // "HTTP/1.1 404 Not Found" leaves "404 Not Found", giving the code 404 and the reason "Not
    // Found". A line without a space leaves nothing to parse, and the code is then asked of
    // libcurl.
    std::string_view rest =
        line.substr(line.find(' ') == std::string_view::npos ? line.size() : line.find(' ') + 1);
    long code = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), code);
    if (ec != std::errc()) curl_easy_getinfo(t.easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    t.status_ = code;
    t.reason_ = std::string(trim(std::string_view(end, rest.data() + rest.size() - end)));
    return length;
  }
  if (t.head_complete_) return length;  // trailers of a chunked body
  std::string_view content = trim(line);
  if (content.empty()) {
    if (t.status_ >= 100 && t.status_ < 200) return length;  // the real head follows
    t.head_complete_ = true;
    // Decided at the blank line, before the first body bytes reach `on_write`, which relies on it.
    t.following_ = t.should_follow();
    return length;
  }
  // Tests the untrimmed line, since the leading blank is the mark of folding: "X-A: one" followed
  // by " two" gives "one two".
  if ((line.front() == ' ' || line.front() == '\t') && !t.headers_.empty()) {
    t.headers_.back().second += " " + std::string(content);  // an obsolete folded line
    return length;
  }
  std::size_t colon = content.find(':');
  if (colon == std::string_view::npos) return length;
  // Only the first colon separates, so "X-Time: 10:20" becomes `x-time` with the value "10:20".
  t.headers_.emplace_back(lower(trim(content.substr(0, colon))),
                          std::string(trim(content.substr(colon + 1))));
  return length;
}

std::size_t Transfer::on_write(char* data, std::size_t size, std::size_t count, void* self) {
  auto& t = *static_cast<Transfer*>(self);
  const std::size_t length = size * count;
  if (t.cancelled_) return 0;
  // The bytes of a followed redirect are reported as taken though they are dropped; a smaller
  // count would abort the hop.
  if (!t.following_) t.body_.append(data, length);
  return length;
}

// A result other than 0 makes libcurl abort the transfer.
int Transfer::on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(self)->cancelled_ ? 1 : 0;
}

}  // namespace vorna::services::http
