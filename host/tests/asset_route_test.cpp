// The pure parts of the image route: which bytes count as an image, how the route's target is
// split into the path and the token, and which file names count as an interrupted run's
// leftovers.
#include <gtest/gtest.h>

#include <string>

#include "headless/asset_token.h"
#include "pages/content_type.h"
#include "services/fs/leftovers.h"

namespace vorna {
namespace {

using namespace std::string_literals;

TEST(ImageSignature, KnowsImagesByTheirBytesAlone) {
  // The s suffix keeps the embedded NULs, which a plain C string would end at. The two letters and
  // 12 zero bytes fill the 14-byte file header; the next field is the little-endian header size,
  // 0x28 = 40.
  const std::string bmp_header = "BM"s + std::string(12, '\0') + "\x28\0\0\0"s;
  // The third pair of bytes is the image count, here 1. The case "an icon with no images" has 0
  // there and is refused.
  const std::string ico_header = "\0\0\1\0\1\0"s + std::string(16, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    const char* type;  // nullptr: not an image
  };
  // Near misses matter as much as the hits: a RIFF container must also say WEBP, "BM" alone does
  // not make a bitmap, and a PNG signature cut after four bytes does not count. SVG is refused
  // although it is an image format, since it can carry script.
  const Case cases[] = {
      {"png", "\x89PNG\r\n\x1a\n rest"s, "image/png"},
      {"jpeg", "\xff\xd8\xff\xe0 rest"s, "image/jpeg"},
      {"gif87", "GIF87a rest", "image/gif"},
      {"gif89", "GIF89a rest", "image/gif"},
      {"webp", "RIFF\1\2\3\4WEBPVP8 ", "image/webp"},
      {"bmp", bmp_header + "rest", "image/bmp"},
      {"ico", ico_header, "image/vnd.microsoft.icon"},
      {"a database", "SQLite format 3\0"s + std::string(32, '\0'), nullptr},
      {"a page", "<!doctype html><script>alert(1)</script>", nullptr},
      {"an svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><script/></svg>", nullptr},
      {"json", "{\"companyName\": \"x\"}", nullptr},
      {"a pdf", "%PDF-1.7", nullptr},
      {"a font", "wOFF rest", nullptr},
      {"BM and nothing like a bitmap", "BM<script>alert(1)</script>", nullptr},
      {"a cut-off png", "\x89PNG", nullptr},
      {"a riff that is not webp", "RIFF\1\2\3\4WAVEfmt ", nullptr},
      {"an icon with no images", "\0\0\1\0\0\0"s + std::string(16, '\0'), nullptr},
      {"nothing", "", nullptr},
  };
  for (const Case& c : cases) {
    auto type = pages::image_type_from_signature(c.bytes);
    if (c.type) {
      // ASSERT leaves the test here, so the next line never reads an empty optional.
      ASSERT_TRUE(type.has_value()) << c.name;
      EXPECT_EQ(*type, c.type) << c.name;
    } else {
      EXPECT_FALSE(type.has_value()) << c.name;
    }
  }
}

TEST(AssetTarget, SplitsThePathFromItsToken) {
  struct Case {
    std::string_view rest;
    std::string_view path;
    std::string_view token;
  };
  // The path comes back still encoded. The token is found at any position in the query but needs
  // its exact name, so "tokens=abc" gives none, and text after # belongs to neither part. A
  // missing token is an empty view, not an error.
  const Case cases[] = {
      {"%2Fa%2Fb.png?token=abc", "%2Fa%2Fb.png", "abc"},
      {"%2Fa%2Fb.png", "%2Fa%2Fb.png", ""},
      {"%2Fa.png?x=1&token=abc&y=2", "%2Fa.png", "abc"},
      {"%2Fa.png?tokens=abc", "%2Fa.png", ""},
      {"%2Fa.png#token=abc", "%2Fa.png", ""},
      {"%2Fa.png?token=abc#frag", "%2Fa.png", "abc"},
      {"?token=abc", "", "abc"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    auto target = headless::split_asset_target(c.rest);
    EXPECT_EQ(target.encoded_path, c.path) << c.rest;
    EXPECT_EQ(target.token, c.token) << c.rest;
  }
}

TEST(AssetToken, DependsOnTheKeyAndShowsNothingOfIt) {
  const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef";
  const std::string token = headless::asset_token(key);
  // 64 lower-case hex digits, which fit into a query string without escaping.
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The same key must give the same token again, while one more character in the key must change
  // it.
  EXPECT_EQ(token, headless::asset_token(key));
  EXPECT_NE(token, headless::asset_token(key + "0"));
  // The first eight characters of the key, "01234567", must not show up anywhere in the token.
  EXPECT_EQ(token.find(key.substr(0, 8)), std::string::npos);
}

TEST(Leftovers, KnowsTheProgramsOwnTemporaryFilesOnly) {
  struct Case {
    std::string_view name;
    bool leftover;
  };
  // A temporary file needs the leading dot, a name before ".tmp-" and 16 lower-case hex digits. A
  // restore copy needs a numeric stamp, a UUID and .db, with an optional -wal or -shm. The false
  // rows guard real data: a looser match would take vorna-invoice.db or its -wal file for a
  // leftover.
  const Case cases[] = {
      {".user-settings.json.tmp-0123456789abcdef", true},
      {".logo_1.png.tmp-ffffffffffffffff", true},
      {"vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db", true},
      {"vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db-wal", true},
      {"vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db-shm", true},
      {"user-settings.json", false},
      {"vorna-invoice.db", false},
      {"vorna-invoice.db-wal", false},
      {".user-settings.json.tmp-0123", false},
      {".user-settings.json.tmp-0123456789ABCDEF", false},
      {"user-settings.json.tmp-0123456789abcdef", false},
      {".tmp-0123456789abcdef", false},
      {"vorna-restore-notes.db", false},
      {"vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.png", false},
      {"vorna-restore-17x0-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db", false},
      {"vorna-invoice.db.before-restore-1700000000000", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(services::fs_ops::is_leftover_name(c.name), c.leftover) << c.name;
}

}  // namespace
}  // namespace vorna
