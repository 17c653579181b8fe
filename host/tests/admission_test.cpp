/*
 * Feeds hand-built request heads to admit_request under one fixed rule set and compares the
 * verdict with an expected status and body limit. Status 0 stands for an admitted request, whose
 * limit depends on the command or route; a refusal has an HTTP status, a limit of 0, a message and
 * the CORS origin header. The last test covers percent_decode by itself, with command names in the
 * encoded form that the /ipc/ targets use.
 */
#include "headless/admission.h"

#include <gtest/gtest.h>

#include "util/percent.h"

namespace vorna::headless {
namespace {

const AdmissionRules kRules{"the-key", "the-token", 4321, "http://127.0.0.1:4321"};

HttpRequest head(std::string method, std::string target, bridge::Headers headers) {
  HttpRequest r;
  r.method = std::move(method);
  r.target = std::move(target);
  r.headers = std::move(headers);
  return r;
}

TEST(Admission, JudgesAHeadByHostKeyCommandAndToken) {
  const bridge::Headers ok_host{{"Host", "127.0.0.1:4321"}};
  const bridge::Headers keyed{{"host", "localhost:4321"}, {"x-invoke-key", "the-key"}};
  struct Case {
    const char* name;
    HttpRequest request;
    int status;
    std::size_t max_body;
  };
  // The two wrong keys differ from "the-key" in the last letter and by one extra letter, so
  // neither a prefix match nor a comparison of lengths is enough. The invoke key is refused as an
  // image token: the two secrets are not interchangeable.
  const Case cases[] = {
      {"a page", head("GET", "/index.html", ok_host), 0, kOtherBody},
      {"another host", head("GET", "/", {{"Host", "evil.example:4321"}}), 403, 0},
      {"no host", head("GET", "/", {}), 403, 0},
      {"another port", head("GET", "/", {{"Host", "127.0.0.1:4322"}}), 403, 0},
      {"a command without the key", head("POST", "/ipc/plugin%3Aapp%7Cversion", ok_host), 403, 0},
      {"a command with a wrong key",
       head("POST", "/ipc/x", {{"Host", "127.0.0.1:4321"}, {"X-Invoke-Key", "the-kez"}}), 403, 0},
      {"a command with a longer key",
       head("POST", "/ipc/x", {{"Host", "127.0.0.1:4321"}, {"X-Invoke-Key", "the-key2"}}), 403, 0},
      {"a command sent with GET", head("GET", "/ipc/plugin%3Aapp%7Cversion", keyed), 405, 0},
      {"a malformed command name", head("POST", "/ipc/plugin%3", keyed), 400, 0},
      {"an empty command name", head("POST", "/ipc/", keyed), 400, 0},
      {"an ordinary command", head("POST", "/ipc/plugin%3Aapp%7Cversion", keyed), 0, kCommandBody},
      {"a SQL command", head("POST", "/ipc/plugin%3Asql%7Cexecute", keyed), 0, kSqlBody},
      {"a file write", head("POST", "/ipc/plugin%3Afs%7Cwrite_file", keyed), 0, kFileBody},
      {"a text file write", head("POST", "/ipc/plugin%3Afs%7Cwrite_text_file", keyed), 0,
       kFileBody},
      {"the event stream without the key", head("GET", "/events", ok_host), 403, 0},
      {"the event stream", head("GET", "/events", keyed), 0, kOtherBody},
      {"an image without a token", head("GET", "/asset/%2Fa.png", ok_host), 403, 0},
      {"an image with the key for a token", head("GET", "/asset/%2Fa.png?token=the-key", ok_host),
       403, 0},
      {"an image with its token", head("GET", "/asset/%2Fa.png?token=the-token", ok_host), 0,
       kOtherBody},
  };
  for (const auto& c : cases) {
    const Admission a = admit_request(c.request, kRules);
    EXPECT_EQ(a.status, c.status) << c.name;
    EXPECT_EQ(a.max_body, c.max_body) << c.name;
    if (a.status != 0) {
      // at() throws when the header is absent, so a refusal without it fails the test too.
      EXPECT_EQ(a.headers.at("Access-Control-Allow-Origin"), kRules.origin) << c.name;
      EXPECT_FALSE(a.message.empty()) << c.name;
    }
  }
}

TEST(Admission, RefusesAnImageWithTheImageHeaders) {
  const Admission a =
      admit_request(head("GET", "/asset/x?token=no", {{"Host", "127.0.0.1:4321"}}), kRules);
  EXPECT_EQ(a.status, 403);
  EXPECT_EQ(a.headers.at("X-Content-Type-Options"), "nosniff");
}

TEST(PercentDecode, DecodesAndRefusesMalformedEscapes) {
  std::string out;
  EXPECT_TRUE(util::percent_decode("plugin%3Asql%7Cload", out));
  EXPECT_EQ(out, "plugin:sql|load");
  // Two escapes give the two UTF-8 bytes of one letter: decoding works on bytes, not characters.
  EXPECT_TRUE(util::percent_decode("%D9%88", out));
  EXPECT_EQ(out, "\xD9\x88");
  // A cut-off escape or a non-hex digit fails the whole decode, even after good text as in "a%g1".
  for (std::string bad : {"%", "%4", "%zz", "a%g1"})
    EXPECT_FALSE(util::percent_decode(bad, out)) << bad;
}

}  // namespace
}  // namespace vorna::headless
