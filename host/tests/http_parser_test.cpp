/*
 * Feeds literal wire text to the request parser and checks the status, the parsed fields and the
 * number of bytes consumed. A parse ends as complete, incomplete or an error with an HTTP status,
 * and the consumed count is what lets a caller find the next request in the same buffer.
 * parse_head is tested apart from parse_request, since it must finish before the body has arrived.
 * The percent decoding used on command names is checked at the end.
 */
#include "headless/http_parser.h"

#include <gtest/gtest.h>

#include "util/percent.h"

namespace vorna::headless {
namespace {

TEST(HttpParser, ParsesARequestWithBodyAndLeavesTheNextOne) {
  std::string wire =
      "POST /ipc/plugin%3Aapp%7Cversion HTTP/1.1\r\nHost: x\r\nX-Invoke-Key: k\r\n"
      "Content-Length: 2\r\n\r\n{}GET / HTTP/1.1\r\n\r\n";
  HttpRequest r;
  auto p = parse_request(wire, r);
  ASSERT_EQ(p.status, ParseStatus::kComplete);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/ipc/plugin%3Aapp%7Cversion");
  EXPECT_EQ(r.body, "{}");
  EXPECT_EQ(r.headers.at("x-invoke-key"), "k");  // names compare case-insensitively
  // No Connection header was sent, and HTTP/1.1 connections persist by default.
  EXPECT_TRUE(r.keep_alive);
  HttpRequest next;
  // This works only if consumed covers the head and exactly the two body bytes; one more or less
  // would spoil the next request line.
  auto q = parse_request(std::string_view(wire).substr(p.consumed), next);
  ASSERT_EQ(q.status, ParseStatus::kComplete);
  EXPECT_EQ(next.target, "/");
}

// The first text lacks the blank line that ends the head; the second has a whole head but two of
// its five body bytes. Neither is an error yet.
TEST(HttpParser, WaitsForMoreBytes) {
  for (std::string partial :
       {"GET / HTTP/1.1\r\n", "POST /ipc/x HTTP/1.1\r\nContent-Length: 5\r\n\r\nab"}) {
    HttpRequest r;
    EXPECT_EQ(parse_request(partial, r).status, ParseStatus::kIncomplete) << partial;
  }
}

TEST(HttpParser, RefusesMalformedRequests) {
  struct Case {
    std::string wire;
    int status;
  };
  const Case cases[] = {
      {"GET\r\n\r\n", 400},
      {"GET  / HTTP/1.1\r\n\r\n", 400},
      {"GET relative HTTP/1.1\r\n\r\n", 400},
      {"GET / HTTP/2\r\n\r\n", 505},
      {"GET / HTTP/1.1\r\nNoColon\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nBad Name: x\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
      {"GET /a\x01 HTTP/1.1\r\n\r\n", 400},
      // Lines that end in a bare LF are refused at once, finished or not.
      {"GET / HTTP/1.1\n\n", 400},
      {"GET / HTTP/1.1\n", 400},
      {"GET / HTTP/1.1\r\nHost: x\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: x\nX-A: b\r\n\r\n", 400},
      {"\n", 400},
  };
  for (const auto& c : cases) {
    HttpRequest r;
    auto p = parse_request(c.wire, r);
    EXPECT_EQ(p.status, ParseStatus::kError) << c.wire;
    EXPECT_EQ(p.error_status, c.status) << c.wire;
  }
}

TEST(HttpParser, LimitsHeaderAndBodySizes) {
  HttpRequest r;
  ParseLimits small{.max_header_bytes = 64, .max_body_bytes = 4};
  // No line has ended here, yet 100 bytes already exceed the 64 allowed, so the parser must refuse
  // instead of waiting for more.
  EXPECT_EQ(parse_request(std::string(100, 'a'), r, small).error_status, 431);
  // The head is 38 bytes and fits. The declared length of 5 is over the limit of 4, and the
  // refusal comes before a body byte is there.
  EXPECT_EQ(parse_request("POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\n", r, small).error_status,
            413);
}

TEST(HttpParser, ReadsTheHeadBeforeAnyOfTheBody) {
  struct Case {
    std::string wire;
    std::size_t length;
  };
  const Case cases[] = {
      {"POST /ipc/x HTTP/1.1\r\nContent-Length: 524288000\r\n\r\n", 524288000},
      {"POST /ipc/x HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", 5},
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 0},
  };
  for (const auto& c : cases) {
    HttpRequest r;
    auto p = parse_head(c.wire, r);
    ASSERT_EQ(p.status, ParseStatus::kComplete) << c.wire;
    EXPECT_EQ(r.content_length, c.length) << c.wire;
    // Only the head is consumed: in the second case the "ab" behind it stays in the buffer for
    // whoever reads the body.
    EXPECT_EQ(p.consumed, c.wire.find("\r\n\r\n") + 4) << c.wire;
    EXPECT_TRUE(r.body.empty()) << c.wire;
  }
}

TEST(PercentDecode, DecodesAndRefusesMalformedEscapes) {
  std::string out;
  EXPECT_TRUE(util::percent_decode("plugin%3Asql%7Cload", out));
  EXPECT_EQ(out, "plugin:sql|load");
  // The same string is used again, so the result must replace the old text, not follow it. The two
  // escapes become raw bytes, here one UTF-8 character.
  EXPECT_TRUE(util::percent_decode("%D9%88", out));
  EXPECT_EQ(out, "\xD9\x88");
  // The first two escapes are cut short, the other two hold characters that are not hexadecimal
  // digits.
  for (std::string bad : {"%", "%4", "%zz", "a%g1"})
    EXPECT_FALSE(util::percent_decode(bad, out)) << bad;
}

}  // namespace
}  // namespace vorna::headless
