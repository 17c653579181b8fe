/*
 * Checks how page requests are answered from a generated table of compressed files. A request path
 * is normalised, looked up through the table's hash, and sent to a fallback where it has no entry;
 * the bytes are then decompressed, given a content type and, for HTML, a policy that allows the
 * page's scripts. The tests take these steps both singly and through serve. Expected bodies are
 * read from the fixture folder and expected hashes are computed with libsodium, so the generator
 * is not checked against itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "pages/brotli.h"
#include "pages/content_type.h"
#include "pages/hash64.h"
#include "pages/policy.h"
#include "pages/request_path.h"
#include "pages/serve.h"
#include "pages/table.h"
#include "vorna_pages_testing_fixture_site.h"
#include "vorna_pages_testing_fixture_without_index.h"

namespace vorna::pages {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The host's configured policy: four directives, a doubled blank before "data:".
constexpr std::string_view kPolicy =
    "default-src 'self'; connect-src 'self' https://vorna.example ipc: http://ipc.localhost; "
    "img-src 'self' asset: http://asset.localhost https://asset.localhost  data: blob:; "
    "style-src 'self' 'unsafe-inline';";

// Binary mode keeps the bytes exact for the comparisons and hashes. A missing file is recorded as
// a failure but does not end the test; the caller then gets an empty string.
std::string read_fixture(std::string_view relative) {
  std::ifstream in(std::string(VORNA_PAGES_FIXTURE_DIR) + "/" + std::string(relative),
                   std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << relative;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Computed apart from the generator, with libsodium.
std::string policy_hash(std::string_view bytes) {
  // sodium_init returns 1 when the library is already set up, so a repeated call is fine and only
  // a negative result is a failure.
  EXPECT_GE(sodium_init(), 0);
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // The length macro counts the terminating NUL: 32 digest bytes give 44 characters, 45 with the
  // NUL. That NUL is what lets the array be joined to a string below.
  char base64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-"s + base64 + "'";
}

// The sources of the policy's script-src directive.
std::vector<std::string> script_sources(std::string_view policy) {
  std::vector<std::string> sources;
  const std::size_t start = policy.find("script-src");
  if (start == std::string_view::npos) return sources;
  std::string_view rest = policy.substr(start + "script-src"sv.size());
  // Without a semicolon find gives npos and the directive runs to the end of the policy.
  rest = rest.substr(0, rest.find(';'));
  // At the start of each round rest begins with the blank before the next source, which is why one
  // character is dropped first and the blank is kept when moving on. From " 'self' 'x'" the first
  // round takes "'self'" and leaves " 'x'". A doubled blank would yield an empty source.
  while (!rest.empty()) {
    rest.remove_prefix(1);
    const std::size_t blank = rest.find(' ');
    sources.emplace_back(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank);
  }
  return sources;
}

const Table& site() { return testing::fixture_site(); }

TEST(PageTable, FindsEveryFileUnderExactlyItsOwnPath) {
  // A fixture file added or removed changes this count.
  ASSERT_EQ(site().entries.size(), 11u);
  for (const Entry& entry : site().entries) {
    // Compares addresses: the lookup must lead to this very entry, not to one that merely looks
    // the same.
    EXPECT_EQ(site().find(entry.path), &entry) << entry.path;
    const std::string path(entry.path);
    EXPECT_EQ(site().find(path + '\0'), nullptr) << entry.path;
    // The path with a NUL added, one character short and one too long must all miss. A perfect
    // hash gives a slot for unknown keys too, so find has to compare the whole path. This check
    // also relies on no fixture path being another one less its last character.
    EXPECT_EQ(site().find(path.substr(0, path.size() - 1)), nullptr) << entry.path;
    EXPECT_EQ(site().find(path + "x"), nullptr) << entry.path;
  }
  // A NUL inside the key never cuts the comparison short.
  EXPECT_EQ(site().find("/index.html\0.png"sv), nullptr);
  EXPECT_EQ(site().find(""), nullptr);
  EXPECT_EQ(site().find("/INDEX.HTML"), nullptr);

  // A table without slots or entries must give a miss, not an access into empty arrays.
  const Table empty{};
  EXPECT_EQ(empty.find("/index.html"), nullptr);
  // Even the start page is missing here, so there is nothing left to fall back to.
  EXPECT_EQ(serve(empty, "/", kPolicy).status, 500);
}

// The generator (host/tools/phf.mjs) gives these values; its own test checks the same ones.
TEST(PageTable, HashAgreesWithTheGenerator) {
  // Checked while compiling, so a changed hash function stops the build. Tables are laid out with
  // the generator's hash and read with this one; if the two differed, lookups would go to the
  // wrong slots.
  static_assert(phf::hash64(0x766f726e61706773ull, "/index.html") == 0x152c1c0a447a54fbull);
  static_assert(phf::hash64(0x766f726e61706773ull, "") == 0xdc007abbc79d39e3ull);
  static_assert(phf::hash64(1, "/dashboard/sms-panel.html") == 0x4f749b9764278369ull);
  static_assert(phf::hash64(0xffffffffffffffffull, "/a b.txt") == 0xe38117c6d7eb4137ull);
}

TEST(PageTable, ScriptHashesAreTakenOverTheShippedBytes) {
  // The order counts as well: app.js comes before chunk.js, and composed policies list the hashes
  // in this order.
  EXPECT_THAT(site().global_script_hashes,
              ElementsAre(policy_hash(read_fixture("assets/app.js")),
                          policy_hash(read_fixture("assets/chunk.js"))));

  // Only the two real inline scripts of index.html count: not the external one, the empty one,
  // the one in a comment, in <title> or in an attribute.
  const std::string first = "window.__first = \"ورنا فاکتور\";";
  // The line breaks at both ends belong to the script. A browser hashes the exact text between the
  // tags, so trimming it would give a hash that allows nothing.
  const std::string second =
      "\n  // \"</scripts>\" does not end the element; only the real end tag does.\n"
      "  self.__second = [\"</scripts>\", 2];\n";
  const std::string index = read_fixture("index.html");
  // Makes sure that the fixture still holds these exact texts before their hashes are compared.
  // The end tags are in capitals and with a blank on purpose: both forms end a script element.
  ASSERT_THAT(index, HasSubstr(">" + first + "</SCRIPT>"));
  ASSERT_THAT(index, HasSubstr("<script>" + second + "</script >"));
  EXPECT_THAT(site().page_hashes(*site().find("/index.html")),
              ElementsAre(policy_hash(first), policy_hash(second)));

  EXPECT_THAT(site().page_hashes(*site().find("/dashboard/sms-panel.html")),
              ElementsAre(policy_hash("self.__page = \"sms-panel\";")));
  // A script file is covered by the global hashes; hashes of a page's own belong to inline
  // scripts.
  EXPECT_TRUE(site().page_hashes(*site().find("/assets/app.js")).empty());
}

TEST(Serve, RouteIsAnsweredWithItsPageAndAPolicyAllowingItsScripts) {
  const Response r = serve(site(), "/dashboard/sms-panel", kPolicy);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, read_fixture("dashboard/sms-panel.html"));
  EXPECT_EQ(r.content_type, "text/html");
  ASSERT_TRUE(r.policy);
  const std::string own = policy_hash("self.__page = \"sms-panel\";");
  // The configured policy has no script-src, so the directive is built anew: 'self', the two
  // global hashes, then the page's own.
  EXPECT_THAT(script_sources(*r.policy), ElementsAre("'self'", site().global_script_hashes[0],
                                                     site().global_script_hashes[1], own));
  // Another page's inline scripts are not allowed here.
  for (const std::string_view other : site().page_hashes(*site().find("/index.html"))) {
    EXPECT_THAT(*r.policy, Not(HasSubstr(std::string(other))));
  }
}

TEST(Serve, JavaScriptFileHasItsTypeAndNoPolicy) {
  // The query is cut off before the lookup and does not disturb the type, which is found from the
  // file.
  const Response r = serve(site(), "/assets/app.js?v=3", kPolicy);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, read_fixture("assets/app.js"));
  EXPECT_EQ(r.content_type, "text/javascript");
  EXPECT_FALSE(r.policy);
}

TEST(Serve, ResolvesRequestPathsThroughTheFallbacks) {
  struct Case {
    std::string_view request;
    std::string_view file;
    std::string_view type;
  };
  // A route finds its file with ".html" added, so "/dashboard" gives the page although
  // dashboard.txt exists too. The first "?" or "#" ends the path. Escapes are decoded before the
  // lookup, so "%2F" works as a slash. A path without a file gets the start page with the type
  // text/html, even "/missing.css".
  const Case cases[] = {
      {"/", "index.html", "text/html"},
      {"", "index.html", "text/html"},
      {"/index.html", "index.html", "text/html"},
      {"/dashboard", "dashboard.html", "text/html"},
      {"/dashboard/", "dashboard.html", "text/html"},
      {"/dashboard.html", "dashboard.html", "text/html"},
      {"/dashboard?tab=rentals#top", "dashboard.html", "text/html"},
      {"/dashboard#frag?not-a-query", "dashboard.html", "text/html"},
      {"/dashboard/sms-panel/", "dashboard/sms-panel.html", "text/html"},
      {"/dashboard/sms-panel/extra", "index.html", "text/html"},
      {"/no/such/deep/path", "index.html", "text/html"},
      {"/missing.css", "index.html", "text/html"},
      {"/a%20b.txt", "a b.txt", "text/plain"},
      {"/%64ashboard", "dashboard.html", "text/html"},
      {"/dashboard%2Fsms-panel", "dashboard/sms-panel.html", "text/html"},
      {"/dashboard.txt", "dashboard.txt", "text/plain"},
      {"/assets/styles.css", "assets/styles.css", "text/css"},
      {"/data.json", "data.json", "application/json"},
      {"/logo.png", "logo.png", "image/png"},
      {"/assets/font.woff2", "assets/font.woff2", "font/woff2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request));
    const Response r = serve(site(), c.request, kPolicy);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, read_fixture(c.file));
    EXPECT_EQ(r.content_type, c.type);
    // The policy goes with HTML only, the start page sent as a fallback included.
    EXPECT_EQ(r.policy.has_value(), c.type == "text/html");
  }
  // The trailing slash makes no difference, policy included.
  EXPECT_EQ(serve(site(), "/dashboard/", kPolicy).policy,
            serve(site(), "/dashboard", kPolicy).policy);
}

TEST(Serve, DotSegmentsAreOnlyEverTableKeys) {
  // Normalising drops the leading slash and decodes escapes, but leaves dot segments as they are.
  // As no file is opened by this name, "../../etc/passwd" is just a key that the table does not
  // have.
  EXPECT_EQ(normalise_request_path("/assets/../index.html"), "assets/../index.html");
  EXPECT_EQ(normalise_request_path("/%2e%2e/%2E%2E/etc/passwd"), "../../etc/passwd");
  // Never resolved into another file of the table: they fall through to the start page.
  for (const std::string_view request :
       {"/dashboard/../assets/app.js"sv, "/assets/./app.js"sv, "/x/%2e%2e/assets/app.js"sv,
        "/../../../etc/passwd"sv, "/assets/app.js/."sv}) {
    SCOPED_TRACE(std::string(request));
    // The first three requests would reach assets/app.js if dots were resolved, so the start page
    // as the answer shows that they were not.
    const Response r = serve(site(), request, kPolicy);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, read_fixture("index.html"));
  }
}

TEST(Serve, MalformedPathsAreRefusedWithoutALookup) {
  // The sv suffix keeps the whole literal. Without it the length would be taken up to the first
  // NUL, and the last two cases would test shorter, valid paths.
  for (const std::string_view request :
       {"%zz"sv, "/%4"sv, "/a%4"sv, "/%"sv, "/x%g0"sv, "/%00"sv, "/assets/app.js%00.png"sv,
        "/assets/app.js\0.png"sv, "/\0"sv}) {
    // PrintToString makes a NUL visible in the trace.
    SCOPED_TRACE(::testing::PrintToString(std::string(request)));
    // Refused as a whole: neither the part before the bad escape nor the part before the NUL may
    // be looked up by itself.
    EXPECT_EQ(normalise_request_path(request), std::nullopt);
    const Response r = serve(site(), request, kPolicy);
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.content_type, "text/plain");
    EXPECT_EQ(r.body, "malformed request path");
    EXPECT_FALSE(r.policy);
  }
  // A bad escape after the query is never looked at.
  EXPECT_EQ(serve(site(), "/dashboard?q=%zz", kPolicy).status, 200);
}

TEST(Serve, MissingStartPageIsAServerError) {
  const Table& damaged = testing::fixture_without_index();
  // The message names the normalised path without its outer slashes, and index.html where that
  // path is empty.
  for (const auto& [request, body] :
       {std::pair{"/"sv, "asset not found: index.html"sv},
        std::pair{"/dashboard/invoices/"sv, "asset not found: dashboard/invoices"sv}}) {
    const Response r = serve(damaged, request, kPolicy);
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.content_type, "text/plain");
    EXPECT_EQ(r.body, body);
    EXPECT_FALSE(r.policy);
  }
  // Its other files are still served.
  EXPECT_EQ(serve(damaged, "/only.txt", kPolicy).status, 200);
}

TEST(Serve, MissingImagesAreNotFoundRatherThanTheStartPage) {
  // The query is left out of the message. "SCAN.JPG" shows that the extension is recognised in
  // capitals too, while the message keeps the request's spelling.
  for (const auto& [request, body] :
       {std::pair{"/missing.png"sv, "asset not found: missing.png"sv},
        std::pair{"/favicon.ico?v=2"sv, "asset not found: favicon.ico"sv},
        std::pair{"/photos/SCAN.JPG"sv, "asset not found: photos/SCAN.JPG"sv},
        std::pair{"/assets/icon.svg"sv, "asset not found: assets/icon.svg"sv}}) {
    SCOPED_TRACE(std::string(request));
    const Response r = serve(site(), request, kPolicy);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.content_type, "text/plain");
    EXPECT_EQ(r.body, body);
    EXPECT_FALSE(r.policy);
  }
  // Routes keep their fallback, a dot in an earlier segment included; present images are served.
  for (const std::string_view request : {"/no/such/route"sv, "/v1.png/route"sv})
    EXPECT_EQ(serve(site(), request, kPolicy).body, read_fixture("index.html"));
  EXPECT_EQ(serve(site(), "/logo.png", kPolicy).body, read_fixture("logo.png"));
}

TEST(Serve, DamagedEntryIsAServerErrorNotARead) {
  // Four bytes are the whole blob. The first entry below covers 100 bytes from offset 2, so it
  // would end at 102; the second stays inside, but its bytes do not decompress.
  constexpr unsigned char kBlob[] = {0xff, 0xff, 0xff, 0xff};
  const std::uint32_t displacements[] = {0, 0};
  const std::uint32_t slots[] = {0};
  // One-entry tables: an entry pointing past the blob, and one whose stream is not Brotli.
  const Entry past_the_end[] = {{"/index.html", 2, 100, 10, 0, 0}};
  const Entry not_brotli[] = {{"/index.html", 0, 4, 10, 0, 0}};
  for (const std::span<const Entry> entries :
       {std::span<const Entry>(past_the_end), std::span<const Entry>(not_brotli)}) {
    const Table table{.hash_key = 1,
                      .displacements = displacements,
                      .slots = slots,
                      .entries = entries,
                      .global_script_hashes = {},
                      .page_script_hashes = {},
                      .blob = kBlob};
    // The lookup itself must succeed. Otherwise the 500 below could come from a missing start page
    // and say nothing about the damaged entry.
    ASSERT_NE(table.find("/index.html"), nullptr);
    const Response r = serve(table, "/", kPolicy);
    EXPECT_EQ(r.status, 500);
    // The text differs from "asset not found", so a broken table can be told from a missing file.
    EXPECT_EQ(r.body, "asset damaged: /index.html");
  }
}

TEST(Decompress, AcceptsOnlyAStreamOfTheRecordedSize) {
  const Entry& app = *site().find("/assets/app.js");
  const auto packed = site().compressed(app);
  // An empty span would make the refusals below pass for the wrong reason.
  ASSERT_FALSE(packed.empty());
  EXPECT_EQ(decompress(packed, app.size), read_fixture("assets/app.js"));
  // The recorded size must be met exactly. One byte less would overflow the expected output, one
  // more would leave part of it unfilled; both give no result, not a shortened or padded one.
  EXPECT_EQ(decompress(packed, app.size - 1), std::nullopt);
  EXPECT_EQ(decompress(packed, app.size + 1), std::nullopt);
  // With its last byte missing the stream never reaches its end, so it is refused whatever was
  // decoded until then.
  EXPECT_EQ(decompress(packed.first(packed.size() - 1), app.size), std::nullopt);
  // Empty input is not a valid stream, even where zero bytes are expected.
  EXPECT_EQ(decompress({}, 0), std::nullopt);
}

TEST(ContentType, SignatureComesBeforeTheExtension) {
  struct Case {
    std::string_view name;
    std::string_view bytes;
    std::string_view type;
  };
  // "RIFF" alone is not enough: with "WEBP" at offset 8 it is an image, with "WAVE" the extension
  // decides. Three bytes of the PNG signature do not count either, and as ".png" by itself decides
  // nothing, "/short.png" ends at text/html. That is also the type for an unknown extension, an
  // empty one, none, or a dot in an earlier segment. Several signatures contain NULs and need the
  // sv suffix.
  const Case cases[] = {
      {"/logo.png", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
      {"/misnamed.txt", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
      {"/photo.jpg", "\xff\xd8\xff\xe0"sv, "image/jpeg"},
      {"/a.gif", "GIF87a.."sv, "image/gif"},
      {"/b.gif", "GIF89a.."sv, "image/gif"},
      {"/c.webp", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
      {"/sound.txt", "RIFF\x10\0\0\0WAVEfmt "sv, "text/plain"},
      {"/favicon.ico", "\0\0\1\0\1\0"sv, "image/vnd.microsoft.icon"},
      {"/f.woff", "wOFF\0\1\0\0"sv, "font/woff"},
      {"/f.woff2", "wOF2\0\1\0\0"sv, "font/woff2"},
      {"/f.ttf", "\0\1\0\0\0\x10"sv, "font/ttf"},
      {"/f.otf", "OTTO\0\x10"sv, "font/otf"},
      {"/doc.pdf", "%PDF-1.7"sv, "application/pdf"},
      {"/short.png", "\x89PN"sv, "text/html"},
      {"/empty.css", ""sv, "text/css"},
      {"/s.css", "body{}", "text/css"},
      {"/t.csv", "a,b", "text/csv"},
      {"/p.html", "<p>", "text/html"},
      {"/plain.ico", "not an icon", "image/vnd.microsoft.icon"},
      {"/m.js", "x", "text/javascript"},
      {"/m.mjs", "x", "text/javascript"},
      {"/UPPER.JS", "x", "text/javascript"},
      {"/d.json", "{}", "application/json"},
      {"/r.txt", "1:x", "text/plain"},
      {"/i.svg", "<svg/>", "image/svg+xml"},
      {"/readme.md", "# x", "text/html"},
      {"/dashboard/invoices", "<p>", "text/html"},
      {"/v1.2/route", "<p>", "text/html"},
      {"/trailing.", "x", "text/html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(content_type(c.name, c.bytes), c.type) << c.name;
  }
}

TEST(Policy, AddsScriptSourcesAndKeepsTheRest) {
  const std::string_view globals[] = {"'sha256-g1'", "'sha256-g2'"};
  const std::string_view page[] = {"'sha256-p1'"};
  struct Case {
    std::string_view configured;
    std::string_view composed;
  };
  // Additions go to the end of script-src in the order 'self', globals, page, and a source already
  // there is not repeated: with 'sha256-g2' configured, only 'self', g1 and p1 are added. 'SELF'
  // counts as 'self'. Without a script-src one is appended as the last directive. Empty directives
  // and the final semicolon vanish, but the spelling and blanks inside a directive stay.
  const Case cases[] = {
      {kPolicy,
       "default-src 'self'; connect-src 'self' https://vorna.example ipc: http://ipc.localhost; "
       "img-src 'self' asset: http://asset.localhost https://asset.localhost  data: blob:; "
       "style-src 'self' 'unsafe-inline'; script-src 'self' 'sha256-g1' 'sha256-g2' 'sha256-p1'"},
      {"script-src 'self' https://cdn.example; object-src 'none'",
       "script-src 'self' https://cdn.example 'sha256-g1' 'sha256-g2' 'sha256-p1'; "
       "object-src 'none'"},
      {"Script-Src 'SELF'", "Script-Src 'SELF' 'sha256-g1' 'sha256-g2' 'sha256-p1'"},
      {"script-src 'wasm-unsafe-eval'",
       "script-src 'wasm-unsafe-eval' 'self' 'sha256-g1' 'sha256-g2' 'sha256-p1'"},
      {"script-src", "script-src 'self' 'sha256-g1' 'sha256-g2' 'sha256-p1'"},
      {"script-src 'sha256-g2'; default-src 'none';",
       "script-src 'sha256-g2' 'self' 'sha256-g1' 'sha256-p1'; default-src 'none'"},
      {"default-src 'self';;  ",
       "default-src 'self'; script-src 'self' 'sha256-g1' 'sha256-g2' "
       "'sha256-p1'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compose_policy(c.configured, globals, page), c.composed) << c.configured;
  }
  // With no hashes to add, the directive is still written out with 'self'.
  EXPECT_EQ(compose_policy("default-src 'self'", {}, {}), "default-src 'self'; script-src 'self'");
}

TEST(Serve, NoConfiguredPolicyMeansNoPolicyHeader) {
  // An empty or blank text means that no policy is configured, so none is made up just to carry
  // the script hashes.
  EXPECT_FALSE(serve(site(), "/dashboard", "").policy);
  EXPECT_FALSE(serve(site(), "/dashboard", "  ").policy);
  // With value_or a missing policy fails the match with a readable message instead of reading an
  // empty optional.
  EXPECT_THAT(
      serve(site(), "/dashboard", kPolicy).policy.value_or(""),
      AllOf(HasSubstr("img-src 'self' asset: http://asset.localhost https://asset.localhost  "
                      "data: blob:"),
            HasSubstr("script-src 'self' ")));
}

}  // namespace
}  // namespace vorna::pages
