#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "acl/check.hpp"
#include "acl/scope.hpp"

namespace {

using vorna::acl::Permission;
using vorna::acl::ScopeDirs;
using vorna::acl::ScopeKind;
using vorna::acl::Sender;
namespace fs = std::filesystem;
using namespace std::string_literals;

const Sender kMain{"main", true};

const Permission& permitted(std::string_view command) {
  const auto result = vorna::acl::check(command, kMain);
  if (const auto* refusal = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << *refusal;
    static const Permission kNothing{};
    return kNothing;
  }
  return *std::get<const Permission*>(result);
}

std::string service_of(std::string_view command) {
  const auto colon = command.find(':');
  return std::string(command.substr(colon + 1, command.find('|') - colon - 1));
}

std::set<std::string> commands_of(std::string_view service) {
  std::set<std::string> names;
  for (const auto& entry : vorna::acl::permissions()) {
    if (service_of(entry.command) == service) {
      names.emplace(entry.command.substr(entry.command.find('|') + 1));
    }
  }
  return names;
}

std::vector<std::string> patterns_of(const Permission& permission) {
  return {permission.scope.patterns.begin(), permission.scope.patterns.end()};
}

// --- the table ---

TEST(PermissionTable, HoldsTheRowsOfEveryService) {
  const std::map<std::string, int> expected = {
      {"app", 8},   {"dialog", 3}, {"event", 4}, {"fs", 13},     {"http", 5},    {"image", 5},
      {"menu", 22}, {"opener", 2}, {"path", 8},  {"print", 1},   {"process", 2}, {"resources", 1},
      {"sql", 8},   {"store", 14}, {"tray", 12}, {"updater", 4}, {"webview", 4}, {"window", 28}};
  std::map<std::string, int> counted;
  for (const auto& entry : vorna::acl::permissions()) {
    ASSERT_TRUE(entry.command.starts_with("plugin:")) << entry.command;
    ++counted[service_of(entry.command)];
  }
  EXPECT_EQ(counted, expected);
}

TEST(PermissionTable, SqlAndWindowRowsAreExactlyTheGrantedCommands) {
  EXPECT_EQ(commands_of("sql"), (std::set<std::string>{"batch", "begin", "close", "commit",
                                                       "execute", "load", "rollback", "select"}));
  EXPECT_EQ(
      commands_of("window"),
      (std::set<std::string>{
          "activity_name",      "available_monitors", "current_monitor", "cursor_position",
          "get_all_windows",    "inner_position",     "inner_size",      "internal_toggle_maximize",
          "is_always_on_top",   "is_closable",        "is_decorated",    "is_enabled",
          "is_focused",         "is_fullscreen",      "is_maximizable",  "is_maximized",
          "is_minimizable",     "is_minimized",       "is_resizable",    "is_visible",
          "monitor_from_point", "outer_position",     "outer_size",      "primary_monitor",
          "scale_factor",       "scene_identifier",   "theme",           "title"}));
  EXPECT_EQ(commands_of("print"), (std::set<std::string>{"page_setup"}));
  EXPECT_EQ(commands_of("app"),
            (std::set<std::string>{"bundle_type", "identifier", "name", "register_listener",
                                   "remove_listener", "shell_version", "supports_multiple_windows",
                                   "version"}));
}

TEST(PermissionTable, EveryEntryIsForLocalPagesOfTheMainWindow) {
  for (const auto& entry : vorna::acl::permissions()) {
    SCOPED_TRACE(entry.command);
    EXPECT_TRUE(entry.local_only);
    EXPECT_EQ(std::vector<std::string_view>(entry.windows.begin(), entry.windows.end()),
              std::vector<std::string_view>{"main"});
  }
}

TEST(PermissionTable, ScopesBelongToTheHttpAndFileCommandsOnly) {
  const std::vector<std::string> http = {VORNA_TEST_ORIGIN_MESSENGER "/*",
                                         VORNA_TEST_ORIGIN_MAKER "/*", VORNA_TEST_ORIGIN_SMS "/*"};
  const std::vector<std::string> app_folder = {"$APPDATA/**"};
  const std::vector<std::string> any_path = {"**"};
  const std::map<std::string, std::pair<ScopeKind, std::vector<std::string>>> expected = {
      {"plugin:http|fetch", {ScopeKind::url, http}},
      {"plugin:http|fetch_cancel", {ScopeKind::url, http}},
      {"plugin:http|fetch_cancel_body", {ScopeKind::url, http}},
      {"plugin:http|fetch_read_body", {ScopeKind::url, http}},
      {"plugin:http|fetch_send", {ScopeKind::url, http}},
      {"plugin:fs|read_text_file", {ScopeKind::path, app_folder}},
      {"plugin:fs|write_text_file", {ScopeKind::path, app_folder}},
      {"plugin:fs|rename", {ScopeKind::path, app_folder}},
      {"plugin:fs|read_file", {ScopeKind::path, any_path}},
      {"plugin:fs|open", {ScopeKind::path, any_path}},
      {"plugin:fs|write", {ScopeKind::path, any_path}},
      {"plugin:fs|write_file", {ScopeKind::path, any_path}},
      {"plugin:fs|mkdir", {ScopeKind::path, any_path}},
      {"plugin:fs|remove", {ScopeKind::path, any_path}},
      {"plugin:fs|exists", {ScopeKind::path, any_path}},
      {"plugin:fs|stat", {ScopeKind::path, any_path}},
      {"plugin:fs|read_dir", {ScopeKind::path, any_path}},
      {"plugin:fs|copy_file", {ScopeKind::path, any_path}},
  };
  for (const auto& entry : vorna::acl::permissions()) {
    SCOPED_TRACE(entry.command);
    const auto found = expected.find(std::string(entry.command));
    if (found == expected.end()) {
      EXPECT_EQ(entry.scope.kind, ScopeKind::none);
      EXPECT_TRUE(entry.scope.patterns.empty());
    } else {
      EXPECT_EQ(entry.scope.kind, found->second.first);
      EXPECT_EQ(patterns_of(entry), found->second.second);
    }
  }
}

// --- the check ---

TEST(PermissionCheck, PassesPermittedCommandsAndRefusesTheRestWithTheAclText) {
  struct Case {
    std::string_view command;
    Sender sender;
    bool allowed;
  };
  const Case cases[] = {
      {"plugin:sql|select", kMain, true},
      {"plugin:sql|batch", kMain, true},
      {"plugin:sql|begin", kMain, true},
      {"plugin:sql|rollback", kMain, true},
      {"plugin:app|version", kMain, true},
      {"plugin:app|shell_version", kMain, true},
      {"plugin:window|internal_toggle_maximize", kMain, true},
      {"plugin:opener|open_url", kMain, true},
      {"plugin:dialog|confirm", kMain, false},
      {"plugin:dialog|ask", kMain, false},
      {"plugin:window|close", kMain, false},
      {"plugin:window|set_position", kMain, false},
      {"plugin:window|set_size", kMain, false},
      {"plugin:window|create", kMain, false},
      {"plugin:shell|execute", kMain, false},
      {"plugin:sql|drop", kMain, false},
      {"plugin:sql|", kMain, false},
      {"plugin:sql", kMain, false},
      {"plugin:SQL|select", kMain, false},
      {"plugin:sql|select ", kMain, false},
      {"sql|select", kMain, false},
      {"", kMain, false},
      {"greet", kMain, false},  // the bridge routes the host's own commands before asking
      {"plugin:sql|select", {"main", false}, false},
      {"plugin:sql|select", {"settings", true}, false},
      {"plugin:sql|select", {"Main", true}, false},
      {"plugin:sql|select", {"", true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.command << "' from '" << c.sender.window
                                    << "' local=" << c.sender.local);
    const auto result = vorna::acl::check(c.command, c.sender);
    if (c.allowed) {
      ASSERT_TRUE(std::holds_alternative<const Permission*>(result));
      const Permission* permission = std::get<const Permission*>(result);
      ASSERT_NE(permission, nullptr);
      EXPECT_EQ(permission->command, c.command);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(result));
      EXPECT_EQ(std::get<std::string>(result),
                "Command " + std::string(c.command) + " not allowed by ACL");
    }
  }
}

TEST(PermissionCheck, FindsEveryEntryOfTheTable) {
  for (const auto& entry : vorna::acl::permissions()) {
    const auto result = vorna::acl::check(entry.command, kMain);
    ASSERT_TRUE(std::holds_alternative<const Permission*>(result)) << entry.command;
    EXPECT_EQ(std::get<const Permission*>(result), &entry);
  }
}

// --- URL scopes ---

TEST(UrlScope, HttpReachesOnlyTheThreeOrigins) {
  const std::string sms = VORNA_TEST_ORIGIN_SMS;
  const std::string host = sms.substr(std::string("https://").size());
  std::string upper_host;
  for (char c : host) upper_host += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const struct {
    std::string url;
    bool allowed;
  } cases[] = {
      {sms + "/api/SendSMS/SendSMS", true},
      {sms + "/", true},
      {sms, true},
      {sms + "?username=a&to=0912", true},
      {"HTTPS://" + upper_host + "/api/SendSMS", true},
      {VORNA_TEST_ORIGIN_MESSENGER "/bot123:abc/sendMessage", true},
      {VORNA_TEST_ORIGIN_MAKER "/update.json", true},
      {"https://example.com/", false},
      {"http://" + host + "/api", false},
      {sms + ":8443/api", false},
      {sms + ".evil.example/api", false},
      {"https://evil.example/" + sms, false},
      {"https://evil.example/?" + sms + "/", false},
      {sms + "@evil.example/api", false},
      {"https://user:pass@" + host + "/api", false},
      {sms + "\\@evil.example/api", false},
      {" " + sms + "/api", false},
      {sms + "/api two", false},
      {sms + "/api\n", false},
      {sms + "/api\t", false},
      {"", false},
  };
  const Permission& fetch = permitted("plugin:http|fetch");
  const Permission& send = permitted("plugin:http|fetch_send");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(vorna::acl::url_in_scope(fetch, c.url), c.allowed);
    EXPECT_EQ(vorna::acl::url_in_scope(send, c.url), c.allowed);
  }
}

TEST(UrlScope, CommandsWithoutAUrlScopeAllowNoUrl) {
  EXPECT_FALSE(vorna::acl::url_in_scope(permitted("plugin:fs|read_file"), "https://example.com/"));
  EXPECT_FALSE(vorna::acl::url_in_scope(permitted("plugin:opener|open_url"), "https://a.example/"));
}

TEST(UrlScope, OpenerOpensMailTelAndWebAddressesOnly) {
  const struct {
    std::string url;
    bool allowed;
  } cases[] = {
      {"mailto:info@example.com", true},
      {"MAILTO:Info@Example.com?subject=%D8%B3%D9%84%D8%A7%D9%85", true},
      {"mailto:info@example.com?subject=سلام", true},
      {"tel:+989121234567", true},
      {"http://example.com/", true},
      {"https://example.com/help?q=1#top", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"https:example.com", false},
      {"mailto", false},
      {"://example.com", false},
      {"https://good.example@evil.example/", false},
      {"https://good.example:443@evil.example/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\xc2\x85", false},       // NEL, a C1 control
      {"https://example.com/\xc2\xa0x", false},      // no-break space
      {"https://example.com/\xe2\x80\xa8x", false},  // line separator
      {"https://example.com/\xe3\x80\x80x", false},  // ideographic space
      {"https://example.com/\xc0\xafx", false},      // overlong "/"
      {"https://example.com/\xed\xa0\x80", false},   // a surrogate
      {"https://example.com/\xe2\x80", false},       // truncated
      {"https://example.com/\0x"s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(vorna::acl::opener_allows(c.url), c.allowed);
  }
}

TEST(UrlScope, StarMatchesAnySequenceAndTheRestLiterally) {
  const struct {
    std::string_view pattern;
    std::string_view url;
    bool matches;
  } cases[] = {
      {"https://*", "https://a.example/x/y", true},
      {"https://a.example/*", "https://a.example/", true},
      {"https://a.example/*/v1", "https://a.example/x/y/v1", true},
      {"https://a.example/*/v1", "https://a.example/x/y/v2", false},
      {"https://A.Example/*", "https://a.EXAMPLE/x", true},
      {"https://a.example/Path", "https://a.example/path", false},  // only scheme and host fold
      {"https://a.example/x", "https://a.example/x/", false},
      {"https://*.example/*", "https://a.b.example/", true},
      {"https://*.example/*", "https://a.example.evil/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " ~ " << c.url);
    EXPECT_EQ(vorna::acl::url_matches_pattern(c.pattern, c.url), c.matches);
  }
}

// --- path scopes ---

class PathScope : public testing::Test {
 protected:
  const ScopeDirs dirs_{"/home/ana/.config/com.tomri.vorna-invoice-desktop",
                        "/home/ana/.local/share/com.tomri.vorna-invoice-desktop",
                        "/usr/lib/vorna-invoice"};
  const std::string app_ = dirs_.app_data.string();

  bool allowed(std::string_view command, const fs::path& path) const {
    return vorna::acl::path_in_scope(permitted(command), path, dirs_);
  }
};

TEST_F(PathScope, TextFilesOnlyBelowTheAppFolderOtherFilesAnywhere) {
  const struct {
    std::string path;
    bool text_allowed;  // read_text_file, write_text_file, rename
    bool any_allowed;   // read_file, write_file, exists, ...
  } cases[] = {
      {app_ + "/settings.json", true, true},
      {app_ + "/backups/2024/backup.vorna", true, true},
      {app_ + "/./uploads//logo.png", true, true},
      {app_ + "/uploads/../settings.json", true, true},
      {app_ + "/uploads/", true, true},
      {"/home/ana/Documents/invoice-1001.pdf", false, true},
      {"/etc/passwd", false, true},
      {app_ + "/../x", false, true},
      {app_ + "/a/../../com.tomri.vorna-invoice-desktop-evil/x", false, true},
      {app_ + "/../../../../../../etc/passwd", false, true},
      {app_ + "-evil/settings.json", false, true},
      {"/home/ana/.config", false, true},
      {"/", false, true},
      {"settings.json", false, true},  // relative: never below an absolute folder
      {"../settings.json", false, true},
      {"", false, false},
      {"/etc/passwd\0/../../"s + app_.substr(1) + "/x", false, false},
  };
  const char* text_commands[] = {"plugin:fs|read_text_file", "plugin:fs|write_text_file",
                                 "plugin:fs|rename"};
  const char* any_commands[] = {
      "plugin:fs|read_file", "plugin:fs|write_file", "plugin:fs|open",   "plugin:fs|write",
      "plugin:fs|mkdir",     "plugin:fs|remove",     "plugin:fs|exists", "plugin:fs|read_dir",
      "plugin:fs|copy_file", "plugin:fs|stat"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (const char* command : text_commands) EXPECT_EQ(allowed(command, c.path), c.text_allowed);
    for (const char* command : any_commands) EXPECT_EQ(allowed(command, c.path), c.any_allowed);
  }
}

TEST_F(PathScope, LegacyFileRenamesWithinTheAppFolder) {
  EXPECT_TRUE(allowed("plugin:fs|rename", dirs_.app_data / "items.json"));
  EXPECT_TRUE(allowed("plugin:fs|rename", dirs_.app_data / "items.json.bak"));
  EXPECT_FALSE(allowed("plugin:fs|rename", "/tmp/items.json.bak"));
}

TEST_F(PathScope, CommandsWithoutAPathScopeAllowNoPath) {
  EXPECT_FALSE(allowed("plugin:sql|load", dirs_.app_data / "vorna.db"));
  EXPECT_FALSE(allowed("plugin:http|fetch", dirs_.app_data / "vorna.db"));
}

TEST(PathScopeDirs, FoldersAreComparedWholeAndTakenLiterally) {
  const struct {
    std::string app_data;
    std::string path;
    bool allowed;
  } cases[] = {
      {"/appdata", "/appdata/x", true},
      {"/appdata", "/appdata-evil/x", false},
      {"/appdata", "/appdatax", false},
      {"/appdata/", "/appdata/x", true},
      {"/srv/../appdata", "/appdata/x", true},
      {"/srv/../appdata", "/srv/appdata/x", false},
      {"/data/a*b", "/data/a*b/x", true},
      {"/data/a*b", "/data/aXb/x", false},
      {"", "/x", false},
      {"", "x", false},
      {"relative/app", "relative/app/x", false},
  };
  const Permission& read_text = permitted("plugin:fs|read_text_file");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.app_data << " : " << c.path);
    const ScopeDirs dirs{c.app_data, "/local", "/resource"};
    EXPECT_EQ(vorna::acl::path_in_scope(read_text, c.path, dirs), c.allowed);
  }
}

TEST(PathPattern, DoubleStarSpansSegmentsSingleStarStaysInOne) {
  const ScopeDirs dirs{"/app", "/local", "/res"};
  const struct {
    std::string_view pattern;
    std::string_view path;
    bool matches;
  } cases[] = {
      {"$APPDATA/*.json", "/app/settings.json", true},
      {"$APPDATA/*.json", "/app/sub/settings.json", false},
      {"$APPDATA/*.json", "/app/settings.json.bak", false},
      {"$APPDATA/**/*.png", "/app/logo.png", true},
      {"$APPDATA/**/*.png", "/app/uploads/2024/logo.png", true},
      {"$APPDATA/**/*.png", "/other/logo.png", false},
      {"$APPDATA/uploads/**", "/app/uploads", true},
      {"$APPDATA/uploads/**", "/app/uploads-old/x", false},
      {"/data/*", "/data/a", true},
      {"/data/*", "/data/a/b", false},
      {"/*", "/", false},
      {"*", "/x", false},  // a relative pattern never matches the root
      {"*", "x", true},
      {"**", "/x/y", true},
      {"**", "relative/y", true},
      {"$UNKNOWN/**", "/app/x", false},
      {"$APPDATAX/**", "/app/x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " ~ " << c.path);
    EXPECT_EQ(vorna::acl::path_matches_pattern(c.pattern, c.path, dirs), c.matches);
  }
}

TEST_F(PathScope, AssetsComeOnlyFromTheThreeFolders) {
  const struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {app_ + "/uploads/logo-1700000000000.png", true},
      {dirs_.app_local_data.string() + "/cache/a.png", true},
      {dirs_.resource.string() + "/icons/32x32.png", true},
      {"/home/ana/Pictures/logo.png", false},
      {app_ + "/../../../.ssh/id_ed25519", false},
      {app_ + "-evil/logo.png", false},
      {"/usr/lib/vorna-invoice-other/x.png", false},
      {"uploads/logo.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(vorna::acl::asset_allowed(c.path, dirs_), c.allowed);
  }
}

}  // namespace
