/*
 * Parses an HTTP request from the start of a buffer that may hold only part of it. No state is
 * kept between calls, so while the answer is kIncomplete the caller adds bytes and passes the
 * whole buffer again. parse_head checks the request line and headers and finds the body's length;
 * parse_request builds on it and copies the body out. An error carries the HTTP status to answer
 * with, and the consumed count is filled in only on completion.
 */
#include "headless/http_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vorna::headless {
namespace {

ParseResult fail(int status, std::string message) {
  ParseResult r;
  r.status = ParseStatus::kError;
  r.error_status = status;
  r.error = std::move(message);
  return r;
}

// The characters HTTP allows in a token, used here for methods and header names. The cast is
// needed because isalnum is undefined for negative values other than EOF.
bool is_token_char(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The first LF of the head that no CR goes before, or npos.
std::size_t bare_line_feed(std::string_view head) {
  for (std::size_t at = head.find('\n'); at != std::string_view::npos; at = head.find('\n', at + 1))
    if (at == 0 || head[at - 1] != '\r') return at;
  return std::string_view::npos;
}

}  // namespace

ParseResult parse_head(std::string_view buffer, HttpRequest& out, const ParseLimits& limits) {
  auto head_end = buffer.find("\r\n\r\n");
  // A client that ends its lines in a bare LF would otherwise wait for an answer for ever.
  const std::string_view scanned =
      head_end == std::string_view::npos ? buffer : buffer.substr(0, head_end + 4);
  // The scan ends at the blank line because a body may hold any bytes, bare line feeds among them.
  if (auto lf = bare_line_feed(scanned); lf != std::string_view::npos) {
    // No earlier LF means the bad one ends the request line: "GET / HTTP/1.1\n" is a malformed
    // request line, "GET / HTTP/1.1\r\nHost: a\n" a malformed header line.
    const bool in_request_line = scanned.substr(0, lf).find('\n') == std::string_view::npos;
    return fail(400, in_request_line ? "malformed request line" : "malformed header line");
  }
  if (head_end == std::string_view::npos) {
    // Without this test a head that never ends would be answered as incomplete for ever, and the
    // caller's buffer would keep growing.
    if (buffer.size() > limits.max_header_bytes) return fail(431, "request headers too large");
    return {};
  }
  if (head_end > limits.max_header_bytes) return fail(431, "request headers too large");
  std::string_view head = buffer.substr(0, head_end);

  auto line_end = head.find("\r\n");
  std::string_view request_line = head.substr(0, line_end);
  auto sp1 = request_line.find(' ');
  // Exactly two spaces are accepted. A missing first space is caught here because npos + 1 would
  // wrap to 0 and start the search over.
  auto sp2 = sp1 == std::string_view::npos ? sp1 : request_line.find(' ', sp1 + 1);
  if (sp1 == std::string_view::npos || sp2 == std::string_view::npos ||
      request_line.find(' ', sp2 + 1) != std::string_view::npos)
    return fail(400, "malformed request line");
  std::string_view method = request_line.substr(0, sp1);
  std::string_view target = request_line.substr(sp1 + 1, sp2 - sp1 - 1);
  std::string_view version = request_line.substr(sp2 + 1);
  if (method.empty() || !std::all_of(method.begin(), method.end(), is_token_char))
    return fail(400, "malformed method");
  if (target.empty() || target.front() != '/') return fail(400, "malformed target");
  // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
  // refuse them as control characters.
  for (char c : target)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return fail(400, "malformed target");
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return fail(505, "unsupported HTTP version");

  // Failures above leave the caller's request untouched, while a bad header below leaves it partly
  // filled, so it is meaningful only on kComplete.
  out = HttpRequest{};
  out.method = method;
  out.target = target;
  out.version = version;
  // HTTP/1.1 connections persist by default and HTTP/1.0 ones do not; a Connection header below
  // can turn either round.
  out.keep_alive = version == "HTTP/1.1";

  std::size_t content_length = 0;
  bool has_length = false;
  std::string_view rest =
      line_end == std::string_view::npos ? std::string_view{} : head.substr(line_end + 2);
  while (!rest.empty()) {
    auto eol = rest.find("\r\n");
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 2);
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return fail(400, "malformed header");
    std::string_view name = line.substr(0, colon);
    // A space is no token character, so "Host : a" is refused, as is a header line that begins
    // with a space.
    if (!std::all_of(name.begin(), name.end(), is_token_char)) return fail(400, "malformed header");
    std::string_view value = trim(line.substr(colon + 1));
    for (char c : value)
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
        return fail(400, "malformed header value");
    if (iequals(name, "Content-Length")) {
      std::size_t n = 0;
      // from_chars reports overflow through ec and takes no sign for an unsigned type; the test of
      // ptr refuses "12x" and "5, 5".
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || ptr != value.data() + value.size() || value.empty())
        return fail(400, "malformed Content-Length");
      // A repeated equal length passes, but 5 followed by 6 is refused, since it would be unclear
      // where the body ends.
      if (has_length && n != content_length) return fail(400, "conflicting Content-Length");
      content_length = n;
      has_length = true;
    } else if (iequals(name, "Transfer-Encoding")) {
      // Were it ignored, a chunked body without a Content-Length would count as empty and its
      // bytes would be taken for the next request.
      return fail(501, "chunked request bodies are not supported");
    } else if (iequals(name, "Connection")) {
      if (iequals(value, "close")) out.keep_alive = false;
      if (iequals(value, "keep-alive")) out.keep_alive = true;
    }
    auto [it, inserted] = out.headers.emplace(std::string(name), std::string(value));
    // Repeated headers are joined in order of arrival: "Accept: a" and "Accept: b" are stored as
    // "a, b".
    if (!inserted) it->second += ", " + std::string(value);
  }

  out.content_length = content_length;
  ParseResult r;
  r.status = ParseStatus::kComplete;
  // The 4 covers the closing CRLF CRLF: for "GET / HTTP/1.1\r\n\r\n" head_end is 14 and 18 bytes
  // are consumed.
  r.consumed = head_end + 4;
  return r;
}

ParseResult parse_request(std::string_view buffer, HttpRequest& out, const ParseLimits& limits) {
  ParseResult head = parse_head(buffer, out, limits);
  if (head.status != ParseStatus::kComplete) return head;
  // Judged by the announced length, so an oversized request is refused before its body has
  // arrived.
  if (out.content_length > limits.max_body_bytes) return fail(413, "request body too large");
  // The subtraction cannot wrap, because the consumed head lies within the buffer. The next call
  // parses the head anew.
  if (buffer.size() - head.consumed < out.content_length) return {};
  out.body = std::string(buffer.substr(head.consumed, out.content_length));
  // Bytes after this point are left to the caller, as they may begin the next request on the
  // connection.
  head.consumed += out.content_length;
  return head;
}

}  // namespace vorna::headless
