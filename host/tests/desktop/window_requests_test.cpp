// What the desktop window's schemes and message channel make of a page's requests, without a
// display: the bridge's key and sender checks, the CORS answers, and the asset scope.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/gtk/asset_lookup.h"
#include "platform/gtk/ipc_exchange.h"

namespace vorna::platform::gtk {
namespace {

using Json = nlohmann::json;
constexpr std::string_view kKey = "0123456789abcdef";

// The defaults stand for a local page sending an empty JSON object. The outcome holds either a
// SchemeAnswer, to be sent back at once, or a bridge::Request that has passed the checks and is
// still to be run.
IpcOutcome send(std::string_view method, std::string_view path, const bridge::Headers& headers,
                std::string body = "{}", bool local = true) {
  return ipc_request(IpcIncoming{method, path, headers, std::move(body), local}, kKey);
}

TEST(IpcScheme, RefusesWithoutTheRightKeyOrMethodAndRunsNothing) {
  struct Case {
    const char* name;
    std::string_view method;
    std::string_view path;
    bridge::Headers headers;
    int status;
  };
  const bridge::Headers keyed{{"X-Invoke-Key", std::string(kKey)}};
  // "0123456789abcdeX" has the right 16 characters but for the last, and "0123" is a true prefix,
  // so the key must match in full. The later rows carry the right key and fail on the method or
  // the name: an escape cut short, a decoded NUL and an empty command each give 400.
  const Case cases[] = {
      {"no key", "POST", "/plugin%3Aapp%7Cversion", {}, 403},
      {"wrong key", "POST", "/plugin%3Aapp%7Cversion", {{"X-Invoke-Key", "0123456789abcdeX"}}, 403},
      {"key prefix", "POST", "/plugin%3Aapp%7Cversion", {{"X-Invoke-Key", "0123"}}, 403},
      {"empty key", "POST", "/plugin%3Aapp%7Cversion", {{"X-Invoke-Key", ""}}, 403},
      {"GET", "GET", "/plugin%3Aapp%7Cversion", keyed, 405},
      {"bad escape", "POST", "/plugin%3Aapp%7", keyed, 400},
      {"NUL", "POST", "/plugin%00", keyed, 400},
      {"no command", "POST", "/", keyed, 400},
  };
  for (const Case& c : cases) {
    IpcOutcome outcome = send(c.method, c.path, c.headers);
    // get_if yields null if the outcome is a bridge::Request, so this also proves that there is
    // nothing to run. ASSERT guards the dereferences below.
    auto* answer = std::get_if<SchemeAnswer>(&outcome);
    ASSERT_NE(answer, nullptr) << c.name;
    EXPECT_EQ(answer->status, c.status) << c.name;
    // Refusals carry the CORS header as well; without it the page would see a bare network error
    // instead of the status.
    EXPECT_EQ(answer->headers.at("Access-Control-Allow-Origin"), "vorna://localhost") << c.name;
  }
}

TEST(IpcScheme, AnswersThePreflightForTheAppOriginOnly) {
  // Sent without a key on purpose: a browser's preflight names the custom headers but does not
  // carry their values, so asking for the key here would block every real call that follows.
  IpcOutcome outcome = send("OPTIONS", "/plugin%3Aapp%7Cversion", {}, "");
  auto& answer = std::get<SchemeAnswer>(outcome);
  EXPECT_EQ(answer.status, 204);
  EXPECT_EQ(answer.headers.at("Access-Control-Allow-Origin"), "vorna://localhost");
  EXPECT_EQ(answer.headers.at("Access-Control-Allow-Methods"), "POST");
  const std::string& allowed = answer.headers.at("Access-Control-Allow-Headers");
  // A header that is not listed makes the browser drop the real request; path and options travel
  // with raw bodies.
  for (const char* name : {"Content-Type", "X-Invoke-Key", "path", "options"})
    EXPECT_NE(allowed.find(name), std::string::npos) << name;
}

TEST(IpcScheme, BuildsTheBridgeRequestFromJsonAndRawBodies) {
  bridge::Headers json_headers{{"x-invoke-key", std::string(kKey)},
                               {"Content-Type", "application/json"}};
  // The query is cut off before the name is decoded. The false flag does not cause a refusal here;
  // it is passed on in the request for the bridge to judge.
  auto json = std::get<bridge::Request>(send("POST", "/plugin%3Asql%7Cexecute?ignored",
                                             json_headers, R"({"db":"sqlite:a.db"})", false));
  EXPECT_EQ(json.command, "plugin:sql|execute");
  EXPECT_EQ(json.body, R"({"db":"sqlite:a.db"})");
  EXPECT_FALSE(json.raw);
  EXPECT_EQ(json.window, "main");
  EXPECT_FALSE(json.local);

  bridge::Headers raw_headers{{"X-Invoke-Key", std::string(kKey)},
                              {"Content-Type", "application/octet-stream"},
                              {"path", "/tmp/%D9%88.png"},
                              {"options", "{}"},
                              {"Cookie", "dropped"}};
  // The explicit length of 6 keeps the NUL in the middle; without it the string would end after
  // "PNG".
  std::string bytes("\x89PNG\0\x01", 6);
  auto raw =
      std::get<bridge::Request>(send("POST", "/plugin%3Afs%7Cwrite_file", raw_headers, bytes));
  EXPECT_TRUE(raw.raw);
  EXPECT_EQ(raw.body, bytes);
  // Header values are handed on still encoded, unlike the command name in the path.
  EXPECT_EQ(raw.headers.at("path"), "/tmp/%D9%88.png");
  EXPECT_EQ(raw.headers.at("options"), "{}");
  // Headers the command has no use for do not reach the bridge.
  EXPECT_EQ(raw.headers.count("Cookie"), 0u);
  EXPECT_TRUE(raw.local);
}

TEST(IpcScheme, AnswersTheReplyWithItsStatusAndType) {
  SchemeAnswer ok = ipc_answer(bridge::Reply::json_text(R"("2.3.9")"));
  EXPECT_EQ(ok.headers.at("X-Ipc-Status"), "ok");
  // Scripts on another origin can read a custom response header only if it is exposed by name.
  EXPECT_EQ(ok.headers.at("Access-Control-Expose-Headers"), "X-Ipc-Status");
  EXPECT_EQ(ok.content_type, "application/json; charset=utf-8");
  EXPECT_EQ(ok.body, R"("2.3.9")");

  SchemeAnswer bytes = ipc_answer(bridge::Reply::bytes("ab"));
  EXPECT_EQ(bytes.content_type, "application/octet-stream");

  SchemeAnswer failed = ipc_answer(bridge::Reply::error("Command x not allowed by ACL"));
  // A failed command is still HTTP 200. The page tells failure from success by X-Ipc-Status, which
  // leaves HTTP errors to requests refused before they ran.
  EXPECT_EQ(failed.status, 200);
  EXPECT_EQ(failed.headers.at("X-Ipc-Status"), "error");
  EXPECT_EQ(Json::parse(failed.body), "Command x not allowed by ACL");
}

TEST(IpcScheme, TellsTheAppsPagesFromOthers) {
  // The Origin header wins over the page address when both are present, and "null" counts as
  // foreign. Without the header the address decides, and the host must end where localhost ends,
  // so localhost.example.com does not pass.
  EXPECT_TRUE(sent_by_app({{"Origin", "vorna://localhost"}}, "https://elsewhere.example/"));
  EXPECT_FALSE(sent_by_app({{"Origin", "https://elsewhere.example"}}, "vorna://localhost/"));
  EXPECT_FALSE(sent_by_app({{"Origin", "null"}}, "vorna://localhost/"));
  EXPECT_TRUE(sent_by_app({}, "vorna://localhost/dashboard/invoices"));
  EXPECT_FALSE(sent_by_app({}, "vorna://localhost.example.com/"));
  EXPECT_FALSE(sent_by_app({}, ""));
}

TEST(MessageChannel, RefusesMalformedOrUnkeyedMessages) {
  const std::string key(kKey);
  struct Case {
    std::string message;
    const char* error;
  };
  // The rows also fix the order of the checks: a missing or empty cmd is malformed even with the
  // right key, then the key is judged, and the arguments come last.
  const Case cases[] = {
      {"not json", "malformed bridge message"},
      {R"(["plugin:app|version"])", "malformed bridge message"},
      {R"({"key":")" + key + R"("})", "malformed bridge message"},
      {R"({"cmd":"","key":")" + key + R"("})", "malformed bridge message"},
      {R"({"cmd":"plugin:app|version"})", "invalid invoke key"},
      {R"({"cmd":"plugin:app|version","key":"wrong"})", "invalid invoke key"},
      {R"({"cmd":"plugin:app|version","key":")" + key + R"(","args":[1]})",
       "bridge arguments must be an object"},
  };
  for (const Case& c : cases) {
    ChannelOutcome outcome = channel_request(c.message, kKey, true);
    // A string outcome is a finished reply for the page; a bridge::Request here would mean the
    // message had been let through.
    auto* reply = std::get_if<std::string>(&outcome);
    ASSERT_NE(reply, nullptr) << c.message;
    EXPECT_EQ(Json::parse(*reply), (Json{{"ok", false}, {"value", c.error}})) << c.message;
  }
}

TEST(MessageChannel, CarriesTheCommandAndAnswersInThePagesForm) {
  std::string message =
      R"({"cmd":"plugin:store|get","key":")" + std::string(kKey) + R"(","args":{"k":"ورنا"}})";
  auto request = std::get<bridge::Request>(channel_request(message, kKey, false));
  EXPECT_EQ(request.command, "plugin:store|get");
  // The args object becomes the request body as JSON text. It is compared after parsing, so
  // spacing and the escaping of non-ASCII letters do not matter.
  EXPECT_EQ(Json::parse(request.body), (Json{{"k", "ورنا"}}));
  EXPECT_FALSE(request.raw);
  EXPECT_FALSE(request.local);

  // A JSON body is embedded as a value and not as a quoted string, so the page gets the object
  // itself.
  EXPECT_EQ(Json::parse(channel_reply(bridge::Reply::json_text(R"({"a":[1,2]})"))),
            (Json{{"ok", true}, {"value", {{"a", {1, 2}}}}}));
  EXPECT_EQ(Json::parse(channel_reply(bridge::Reply::error("no such file"))),
            (Json{{"ok", false}, {"value", "no such file"}}));
  // The channel carries JSON, so raw bytes travel as an array of numbers from 0 to 255 with value
  // set to null. The length of 2 keeps the leading NUL.
  EXPECT_EQ(Json::parse(channel_reply(bridge::Reply::bytes(std::string("\x00\xff", 2)))),
            (Json{{"ok", true}, {"value", nullptr}, {"bytes", {0, 255}}}));
  // Empty text is not valid JSON, so an empty reply has to turn into null.
  EXPECT_EQ(Json::parse(channel_reply(bridge::Reply::json_text(""))),
            (Json{{"ok", true}, {"value", nullptr}}));
}

// Builds a small tree on disk for each test: app, resource and local folders that make up the
// asset directories, and an elsewhere folder that belongs to none of them. The files are chosen so
// that a refusal has one possible cause, either the place or the bytes.
struct AssetScheme : ::testing::Test {
  std::filesystem::path root;
  services::fs_ops::AssetDirs dirs;

  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's tree.
    root =
        std::filesystem::temp_directory_path() / ("vorna-asset-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "app/uploads");
    std::filesystem::create_directories(root / "local");
    std::filesystem::create_directories(root / "resource");
    std::filesystem::create_directories(root / "elsewhere");
    // Eight signature bytes and the five of " rest" make 13, the body size expected later.
    std::ofstream(root / "app/uploads/logo.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n rest", 13);
    std::ofstream(root / "elsewhere/secret.txt") << "secret";
    std::ofstream(root / "elsewhere/image.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n rest", 13);
    // Holds real PNG bytes, so its refusal can come only from the folder it lies in.
    std::ofstream(root / "local/key.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n rest", 13);
    std::ofstream(root / "app/vorna-invoice.db", std::ios::binary) << "SQLite format 3";
    // The reverse case: the right folder and an image name, but the bytes of a page.
    std::ofstream(root / "app/uploads/page.png") << "<script>alert(1)</script>";
    // Both links sit inside the scope and lead to a valid image outside it, one directly and one
    // through a folder, so checking the path text alone would let them pass.
    std::filesystem::create_symlink(root / "elsewhere/image.png", root / "app/uploads/link.png");
    std::filesystem::create_directory_symlink(root / "elsewhere", root / "app/uploads/away");
    dirs = {root / "app", root / "resource", root / "local"};
  }
  // remove_all deletes the links themselves and does not follow them.
  void TearDown() override { std::filesystem::remove_all(root); }

  // The address form the pages use: the absolute path percent-encoded after the base.
  static std::string encoded(const std::filesystem::path& path) {
    std::string out = "/";
    // unsigned char matters: a negative char would be undefined for isalnum and would print as
    // more than two hex digits.
    for (unsigned char c : path.string()) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
        out.push_back(static_cast<char>(c));
      } else {
        // Room for the percent sign, two digits and the closing NUL. Slashes are escaped too, so
        // /tmp/a becomes /%2Ftmp%2Fa.
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
      }
    }
    return out;
  }
};

TEST_F(AssetScheme, ServesAFileOfTheScopeWithItsType) {
  SchemeAnswer answer = asset_answer(encoded(root / "app/uploads/logo.png"), dirs);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.content_type, "image/png");
  EXPECT_EQ(answer.body.size(), 13u);
  EXPECT_EQ(answer.headers.at("Access-Control-Allow-Origin"), "vorna://localhost");
  EXPECT_EQ(answer.headers.at("X-Content-Type-Options"), "nosniff");
  // If the address is opened as a document of its own, this policy bars scripts and loading.
  EXPECT_EQ(answer.headers.at("Content-Security-Policy"), "sandbox; default-src 'none'");

  // Inside the scope, a missing file and a folder both give 404; 403 is kept for what the scope or
  // the content rules out.
  EXPECT_EQ(asset_answer(encoded(root / "app/uploads/missing.png"), dirs).status, 404);
  EXPECT_EQ(asset_answer(encoded(root / "app/uploads"), dirs).status, 404);
}

TEST_F(AssetScheme, RefusesPathsOutsideTheScopeOrMalformed) {
  struct Case {
    std::string path;
    int status;
  };
  // A target that cannot be decoded to a usable path, such as a cut escape, a NUL or nothing at
  // all, gives 400. One that decodes but is not allowed gives 403. The "app/.." row starts with an
  // allowed folder as text, so it is refused only if the path is resolved before the comparison.
  const Case cases[] = {
      {encoded(root / "elsewhere/secret.txt"), 403},
      {encoded(root / "app/../elsewhere/secret.txt"), 403},
      {"/" + (root / "elsewhere/secret.txt").string(), 403},  // unencoded: read as given
      {encoded("app/uploads/logo.png"), 403},                 // relative
      {"/%2Ftmp%2", 400},
      {"/%2Ftmp%00x", 400},
      {"/", 400},
      // The local data folder holds the per-user key: never served, whatever its bytes.
      {encoded(root / "local/key.png"), 403},
      // Files of the application folder that are not images, whatever they are called.
      {encoded(root / "app/vorna-invoice.db"), 403},
      {encoded(root / "app/uploads/page.png"), 403},
      // Links that lead out of the scope.
      {encoded(root / "app/uploads/link.png"), 403},
      {encoded(root / "app/uploads/away/image.png"), 403},
  };
  for (const Case& c : cases) {
    SchemeAnswer refusal = asset_answer(c.path, dirs);
    EXPECT_EQ(refusal.status, c.status) << c.path;
    // Refusals are plain text, even where the requested name ends in .png.
    EXPECT_EQ(refusal.content_type, "text/plain; charset=utf-8") << c.path;
    EXPECT_EQ(refusal.headers.at("X-Content-Type-Options"), "nosniff") << c.path;
  }
}

}  // namespace
}  // namespace vorna::platform::gtk
