// The store, file-system and path services and the per-user protection, through the real
// bridge (permission table and scopes included) on real files in a fresh folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/host_env.h"
#include "app/own_commands.h"
#include "app/services.h"
#include "bridge/bridge.h"
#include "events/event_hub.h"
#include "runtime/async_runtime.h"
#include "services/path/path_text.h"

namespace vorna {
namespace {

namespace fs = std::filesystem;
using bridge::Json;
using namespace std::chrono_literals;

// mkdtemp overwrites the six X characters of its argument in place, so the template has to be a
// mutable string, and that same string then holds the real folder name. Each call gives a new,
// existing folder that the caller must remove.
fs::path make_temp_dir() {
  std::string pattern = (fs::temp_directory_path() / "vorna-storefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A file that cannot be opened reads as an empty string rather than an error, so a test that must
// tell "empty" from "absent" checks fs::exists as well.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void spit(const fs::path& file, std::string_view text) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // bytes are visible to the host's next call. Existing contents are truncated, and a failed write
  // is not reported.
  std::ofstream(file, std::ios::binary) << text;
}

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned: a UTF-8 byte above 127 would otherwise be negative, which
  // std::isalnum does not accept and which would index outside kHex. A slash is 0x2F, so it gives
  // kHex[2] and kHex[15], that is "%2F"; a multi-byte letter becomes one escape for each of its
  // bytes.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Names in a folder that are not the given ones: left-over temporary files.
std::vector<std::string> strays(const fs::path& folder, std::vector<std::string> expected) {
  // Only the folder's direct entries are looked at, and an expected name that is absent is not
  // reported. An empty result therefore means "nothing extra", not "everything is there".
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) found.push_back(name);
  }
  return found;
}

// The outcome of one command. Fields that do not apply stay null or empty: a success has an empty
// text, so searching it for an expected error message also fails when the command wrongly
// succeeded.
struct Answer {
  bool ok;
  Json value;         // the JSON result, when ok and not raw
  std::string bytes;  // the raw result
  std::string text;   // the error text
};

// One run of the host: its services and own commands behind the real bridge.
struct Host {
  // The order of these members matters. The hub and the runtime are handed to env, and env to the
  // bridge, so each must be constructed before the next; destruction then runs the other way
  // round.
  events::EventHub hub;
  runtime::AsyncRuntime runtime;
  HostEnv env;
  bridge::Bridge bridge{env};

  Host(const fs::path& app_dir, const fs::path& local_dir, const fs::path& resource_dir)
      : env{config::app_config(), HostPaths{app_dir, local_dir, resource_dir, resource_dir / "exe"},
            hub, runtime} {
    register_services(bridge, env, Options{});
    bridge.set_own_commands(own_commands());
  }
  // The destructor body runs before any member is destroyed, so the bridge shuts down while env,
  // the runtime and the hub still exist.
  ~Host() { bridge.shutdown(); }

  Answer send(const bridge::Request& request) {
    bridge::Reply reply = bridge.invoke(request);
    // An error body is itself a JSON string, so it is parsed to get the plain message. A raw body
    // is passed on untouched, because file bytes need not be JSON or even valid UTF-8.
    if (!reply.ok) return {false, nullptr, "", Json::parse(reply.body).get<std::string>()};
    if (reply.raw) return {true, nullptr, reply.body, ""};
    return {true, Json::parse(reply.body), "", ""};
  }
  Answer call(const std::string& command, const Json& args) {
    bridge::Request request;
    request.command = command;
    request.body = args.dump();
    return send(request);
  }
  // Sends a raw request: the body carries only the file's bytes, so the path and the options
  // travel as headers. The path is percent-encoded for that, for example "/tmp/a b" becomes
  // "%2Ftmp%2Fa%20b".
  Answer write(const std::string& command, const std::string& path, std::string bytes,
               const Json& options = Json::object()) {
    bridge::Request request;
    request.command = command;
    request.raw = true;
    request.body = std::move(bytes);
    request.headers.emplace("path", percent_encode(path));
    request.headers.emplace("options", options.dump());
    return send(request);
  }
};

class StoreFsTest : public ::testing::Test {
 protected:
  // The root comes first because the other folders are built from it. The constructor creates app
  // and outside but not local, so the host itself has to make that folder when it first stores
  // something there.
  fs::path root = make_temp_dir();
  fs::path app = root / "app";
  fs::path local = root / "local";
  fs::path outside = root / "outside";
  std::unique_ptr<Host> host;

  StoreFsTest() {
    fs::create_directories(app);
    fs::create_directories(outside);
    host = std::make_unique<Host>(app, local, root / "resources");
  }
  ~StoreFsTest() override {
    // The host goes first, because its exit steps may still write unsaved stores into the folder
    // that the next line deletes.
    host.reset();
    fs::remove_all(root);
  }

  // Ends this run of the host (its exit steps included) and starts the next one.
  void restart() {
    // The explicit reset is needed: assigning straight away would build the new host while the old
    // one was still running, and the old one's exit writes would come after the new start.
    host.reset();
    host = std::make_unique<Host>(app, local, root / "resources");
  }

  Json ok(const std::string& command, const Json& args) {
    Answer a = host->call(command, args);
    // EXPECT is used instead of ASSERT because the function returns a value, and ASSERT works only
    // in void functions. After a failure the caller goes on with a null result.
    EXPECT_TRUE(a.ok) << command << " " << args.dump() << ": " << a.text;
    return a.value;
  }
  // The counterpart of ok: the command must be refused, and its message is returned for the caller
  // to check. If it succeeds after all, the returned text is empty.
  std::string error(const std::string& command, const Json& args) {
    Answer a = host->call(command, args);
    EXPECT_FALSE(a.ok) << command << " " << args.dump() << " answered " << a.value.dump();
    return a.text;
  }
  Json load(const std::string& path, Json options = Json::object()) {
    return ok("plugin:store|load", {{"path", path}, {"options", options}});
  }
  Json store(const std::string& command, Json args) { return ok("plugin:store|" + command, args); }
};

// Three top-level keys. The counts in the store tests build on this: a file that adds one new key
// gives 4 entries, and a reset brings the number back to 3.
const Json kDefaults = {{"companyName", ""},
                        {"currency", "IRR"},
                        {"autoBackup", {{"enabled", false}, {"intervalMinutes", 15}}}};

// ---- store ---------------------------------------------------------------------------------

TEST_F(StoreFsTest, StoreReadsTheFileOverTheDefaultsAndKeepsOneRidPerPath) {
  spit(app / "user-settings.json", R"({"companyName": "Vorna", "smsSender": "3000"})");
  EXPECT_EQ(ok("plugin:store|get_store", {{"path", "user-settings.json"}}), nullptr);

  Json rid = load("user-settings.json", {{"defaults", kDefaults}, {"autoSave", 100}});
  ASSERT_TRUE(rid.is_number_integer());
  // The same file spelled three ways, plain, with "./" and as an absolute path, must lead to one
  // rid, or two stores would overwrite each other's saves. The repeated loads pass no options, and
  // the defaults given first still hold below.
  EXPECT_EQ(ok("plugin:store|get_store", {{"path", "user-settings.json"}}), rid);
  EXPECT_EQ(load("./user-settings.json"), rid);
  EXPECT_EQ(load((app / "user-settings.json").string()), rid);
  EXPECT_NE(load("items.json"), rid);

  // A get answers a pair of value and found flag, so a missing key (null, false) differs from a
  // key that holds null. The file's "Vorna" wins over the default "", while currency, absent from
  // the file, comes from the defaults.
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "companyName"}}), Json::array({"Vorna", true}));
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "currency"}}), Json::array({"IRR", true}));
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "security"}}), Json::array({nullptr, false}));
  // Three defaults plus smsSender make 4, as companyName is in both the file and the defaults and
  // counts once.
  EXPECT_EQ(store("length", {{"rid", rid}}), 4);
  EXPECT_EQ(store("has", {{"rid", rid}, {"key", "smsSender"}}), true);
  // Keys come back in alphabetical order, not in the order of the file or of the defaults; the
  // check of entries[0] below relies on this too.
  EXPECT_EQ(store("keys", {{"rid", rid}}),
            Json::array({"autoBackup", "companyName", "currency", "smsSender"}));
  Json entries = store("entries", {{"rid", rid}});
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], Json::array({"autoBackup", kDefaults["autoBackup"]}));
  EXPECT_EQ(store("values", {{"rid", rid}}).size(), 4u);
  // Loading touches nothing on disk.
  EXPECT_EQ(slurp(app / "user-settings.json"), R"({"companyName": "Vorna", "smsSender": "3000"})");
}

TEST_F(StoreFsTest, StoreSavesPrettyPrintedWithTwoSpacesAndAtomically) {
  // With automatic saving off, the explicit save below is the only write before the file is
  // compared.
  Json rid = load("user-settings.json", {{"autoSave", false}});
  store("set", {{"rid", rid}, {"key", "companyName"}, {"value", "فروشگاه"}});
  // The outermost braces of the value hold a single object, so this builds an array of one object,
  // as the expected text shows.
  store("set", {{"rid", rid}, {"key", "bankDetails"}, {"value", {{{"id", "1"}, {"card", ""}}}}});
  store("set", {{"rid", rid}, {"key", "empty"}, {"value", Json::object()}});
  store("save", {{"rid", rid}});
  EXPECT_EQ(slurp(app / "user-settings.json"),
            "{\n"
            "  \"bankDetails\": [\n"
            "    {\n"
            "      \"card\": \"\",\n"
            "      \"id\": \"1\"\n"
            "    }\n"
            "  ],\n"
            "  \"companyName\": \"فروشگاه\",\n"
            "  \"empty\": {}\n"
            "}");
  // A temporary file used for the save must have been renamed or removed, leaving only the
  // settings file.
  EXPECT_EQ(strays(app, {"user-settings.json"}), std::vector<std::string>{});
}

TEST_F(StoreFsTest, AutoSaveWaitsForTheChangesToStop) {
  const fs::path file = app / "user-settings.json";
  Json rid = load("user-settings.json", {{"autoSave", 250}});
  // Changes keep coming for longer than the delay: a timer started by the first change would
  // have written by now, a debounced one has not.
  for (int i = 0; i < 10; ++i) {
    store("set", {{"rid", rid}, {"key", "n"}, {"value", i}});
    std::this_thread::sleep_for(40ms);
  }
  EXPECT_FALSE(fs::exists(file));
  // Polls for at most 100 times 20 ms, about two seconds, so a slow machine does not fail the
  // test. Reading the file as soon as it exists works only because a save gives it its name once
  // it is complete.
  for (int waited = 0; waited < 100 && !fs::exists(file); ++waited)
    std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(Json::parse(slurp(file)), Json({{"n", 9}}));
}

TEST_F(StoreFsTest, FailingSaveRejectsAndMemoryKeepsTheChangeUntilExit) {
  const fs::path file = app / "s.json";
  Json rid = load("s.json", {{"autoSave", false}});
  store("set", {{"rid", rid}, {"key", "companyName"}, {"value", "Vorna"}});
  fs::create_directory(file);  // the file's name is taken by a folder: the rename must fail

  std::string text = error("plugin:store|save", {{"rid", rid}});
  // Renaming a file onto a folder gives EISDIR, and the system's own text for it must reach the
  // caller. The failed save must also clean up its temporary file and leave the value readable in
  // memory.
  EXPECT_NE(text.find(std::strerror(EISDIR)), std::string::npos) << text;
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "companyName"}}), Json::array({"Vorna", true}));
  EXPECT_EQ(strays(app, {"s.json"}), std::vector<std::string>{});

  // The change is still unsaved, so the exit step writes it once it can.
  fs::remove(file);
  // Automatic saving is off, so only the exit steps can write the change. The blocking folder has
  // to be removed before this call, or the write at exit would fail in the same way as the save
  // did.
  restart();
  EXPECT_EQ(Json::parse(slurp(file)), Json({{"companyName", "Vorna"}}));
}

TEST_F(StoreFsTest, DamagedFileFailsTheLoadAndIsNeverOverwritten) {
  // The first text is cut off, the next two are valid JSON but not objects, and the last starts
  // with a complete object followed by more text. A parser that stopped after the first value
  // would accept that last one.
  const char* damaged[] = {"{\"companyName\": \"Vor", "[1, 2]", "\"text\"", "{} trailing"};
  for (const char* content : damaged) {
    SCOPED_TRACE(content);
    const fs::path file = app / "user-settings.json";
    spit(file, content);
    std::string text = error("plugin:store|load", {{"path", "user-settings.json"},
                                                   {"options", {{"defaults", kDefaults}}}});
    // The message names the full path, and the failed load must leave no store registered. A store
    // holding only the defaults would otherwise replace the user's damaged but perhaps recoverable
    // file at a later save.
    EXPECT_NE(text.find(file.string()), std::string::npos) << text;
    EXPECT_EQ(ok("plugin:store|get_store", {{"path", "user-settings.json"}}), nullptr);
    restart();  // nothing is written at exit either
    EXPECT_EQ(slurp(file), content);
  }
}

TEST_F(StoreFsTest, ReloadClearResetAndDelete) {
  const fs::path file = app / "user-settings.json";
  spit(file, R"({"companyName": "A"})");
  Json rid = load("user-settings.json", {{"defaults", kDefaults}, {"autoSave", false}});

  // A delete answers whether the key was there, so the second call gives false. The key came from
  // the defaults, and deleting it does not bring the default back.
  EXPECT_EQ(store("delete", {{"rid", rid}, {"key", "currency"}}), true);
  EXPECT_EQ(store("delete", {{"rid", rid}, {"key", "currency"}}), false);
  // A reset goes back to the defaults and not to the file: companyName becomes "" although the
  // file says "A", and the deleted currency returns, giving 3 entries again.
  store("reset", {{"rid", rid}});
  EXPECT_EQ(store("entries", {{"rid", rid}}).size(), 3u);
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "companyName"}}), Json::array({"", true}));

  // Reload reads the file as it is now (a restore put it there), over the defaults.
  spit(file, R"({"companyName": "B", "locale": "en"})");
  store("reload", {{"rid", rid}});
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "companyName"}}), Json::array({"B", true}));
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "currency"}}), Json::array({"IRR", true}));
  // The three defaults plus the file's new locale key.
  EXPECT_EQ(store("length", {{"rid", rid}}), 4);

  // A damaged file on reload leaves memory as it was.
  spit(file, "{oops");
  EXPECT_NE(error("plugin:store|reload", {{"rid", rid}}).find("not valid JSON"), std::string::npos);
  EXPECT_EQ(store("get", {{"rid", rid}, {"key", "companyName"}}), Json::array({"B", true}));

  // Unlike a reset, a clear drops the defaults as well, so nothing is left.
  store("clear", {{"rid", rid}});
  EXPECT_EQ(store("length", {{"rid", rid}}), 0);
}

TEST_F(StoreFsTest, FactoryResetLeavesNoSettingsFileBehind) {
  // The reset's steps: clear and save the store, delete its file, then the program ends.
  const fs::path file = app / "user-settings.json";
  Json rid = load("user-settings.json", {{"defaults", kDefaults}, {"autoSave", 100}});
  store("set", {{"rid", rid}, {"key", "companyName"}, {"value", "Vorna"}});
  store("clear", {{"rid", rid}});
  // This explicit save leaves no unsaved change. If one remained, the automatic save or the exit
  // steps would create the file again after it is removed below.
  store("save", {{"rid", rid}});
  EXPECT_EQ(slurp(file), "{}");
  // Base directory 14 is the application folder, as the path test further down shows. The file is
  // removed through the file-system command, so the store, still loaded, is not told about it.
  ok("plugin:fs|remove", {{"path", "user-settings.json"}, {"options", {{"baseDir", 14}}}});
  std::this_thread::sleep_for(200ms);  // past the automatic save
  restart();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreFsTest, StoreRefusesBadArguments) {
  Json rid = load("user-settings.json");
  struct Case {
    std::string command;
    Json args;
    std::string expected;
  };
  // The expected texts are fragments that name the argument at fault. An absolute path outside the
  // application folder gets the same refusal as one with "..", and the unknown command is stopped
  // by the permission table, before any store code sees it.
  const Case cases[] = {
      {"get", {{"rid", 999}, {"key", "a"}}, "no store is loaded under rid 999"},
      {"get", {{"rid", "one"}, {"key", "a"}}, "`rid`"},
      {"get", {{"rid", rid}}, "`key`"},
      {"load", {{"path", "../elsewhere.json"}}, "leaves its base folder"},
      {"load", {{"path", "/etc/passwd"}}, "leaves its base folder"},
      {"load", {{"path", "x.json"}, {"options", {{"autoSave", "soon"}}}}, "`autoSave`"},
      {"load", {{"path", "x.json"}, {"options", {{"defaults", Json::array()}}}}, "`defaults`"},
      {"frobnicate", {{"rid", rid}}, "not allowed by ACL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.args.dump());
    std::string text = error("plugin:store|" + c.command, c.args);
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  EXPECT_FALSE(fs::exists(app / "x.json"));
}

// ---- file system ---------------------------------------------------------------------------

TEST_F(StoreFsTest, FileCommandsKeepToTheirScopesAndBaseFolders) {
  spit(app / "items.json", R"({"list": []})");
  spit(outside / "secret.txt", "outside");
  const std::string away = (outside / "secret.txt").string();
  struct Case {
    std::string command;
    Json args;
    std::string expected;  // empty: allowed
  };
  const Json app_base = {{"baseDir", 14}};
  // The rows share one folder, so their order counts: the allowed rename takes items.json away and
  // must follow the rows that use it. The same outside file is forbidden to read_text_file but
  // open to read_file, since each command has its own scope. A rename is checked at both ends, so
  // neither the source nor the target may lie outside.
  const Case cases[] = {
      {"read_text_file", {{"path", "items.json"}, {"options", app_base}}, ""},
      {"read_text_file", {{"path", away}}, "forbidden path: " + away},
      {"read_file", {{"path", away}}, ""},
      {"read_text_file",
       {{"path", "../outside/secret.txt"}, {"options", app_base}},
       "leaves its base folder"},
      {"read_file", {{"path", "items.json"}}, "must be absolute"},
      {"read_file",
       {{"path", "items.json"}, {"options", {{"baseDir", 99}}}},
       "unknown base directory 99"},
      {"read_file", {{"path", ""}}, "the path is empty"},
      {"exists", {{"path", "items.json"}, {"options", {{"baseDir", "AppData"}}}}, "`baseDir`"},
      {"rename",
       {{"oldPath", "items.json"}, {"newPath", away}, {"options", {{"oldPathBaseDir", 14}}}},
       "forbidden path: " + away},
      {"rename",
       {{"oldPath", away}, {"newPath", "stolen.txt"}, {"options", {{"newPathBaseDir", 14}}}},
       "forbidden path: " + away},
      {"rename",
       {{"oldPath", "items.json"},
        {"newPath", "items.json.bak"},
        {"options", {{"oldPathBaseDir", 14}, {"newPathBaseDir", 14}}}},
       ""},
      {"open", {{"path", away}}, "not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.args.dump());
    Answer a = host->call("plugin:fs|" + c.command, c.args);
    if (c.expected.empty()) {
      EXPECT_TRUE(a.ok) << a.text;
    } else {
      EXPECT_FALSE(a.ok);
      EXPECT_NE(a.text.find(c.expected), std::string::npos) << a.text;
    }
  }
  // A refusal must come before any change on disk: the outside file keeps its contents and nothing
  // was moved in from there.
  EXPECT_EQ(slurp(outside / "secret.txt"), "outside");
  EXPECT_TRUE(fs::exists(app / "items.json.bak"));
  EXPECT_FALSE(fs::exists(app / "items.json"));
  EXPECT_FALSE(fs::exists(app / "stolen.txt"));

  // The text-writing command is limited to the application folder; the byte one is not.
  Answer text = host->write("plugin:fs|write_text_file", (outside / "w.txt").string(), "x");
  EXPECT_EQ(text.text, "forbidden path: " + (outside / "w.txt").string());
  EXPECT_TRUE(host->write("plugin:fs|write_file", (outside / "w.bin").string(), "x").ok);
  EXPECT_FALSE(fs::exists(outside / "w.txt"));
}

TEST_F(StoreFsTest, MissingFilesRejectWithTheSystemsErrorText) {
  const std::string missing = (app / "nope.png").string();
  const std::string enoent = std::strerror(ENOENT);
  struct Case {
    std::string command;
    Json args;
  };
  // For the commands with two paths it is the source that is missing, so the message must name
  // nope.png and not the target.
  const Case cases[] = {
      {"read_file", {{"path", missing}}},
      {"read_text_file", {{"path", "nope.png"}, {"options", {{"baseDir", 14}}}}},
      {"read_dir", {{"path", missing}}},
      {"remove", {{"path", missing}}},
      {"copy_file", {{"fromPath", missing}, {"toPath", (app / "copy.png").string()}}},
      {"rename",
       {{"oldPath", "nope.png"},
        {"newPath", "new.png"},
        {"options", {{"oldPathBaseDir", 14}, {"newPathBaseDir", 14}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string text = error("plugin:fs|" + c.command, c.args);
    EXPECT_NE(text.find(enoent), std::string::npos) << text;
    EXPECT_NE(text.find("nope.png"), std::string::npos) << text;
  }
  // A missing file is an ordinary answer for exists, not an error. A write, in contrast, does not
  // create missing parent folders and fails with ENOENT.
  EXPECT_EQ(ok("plugin:fs|exists", {{"path", missing}}), false);
  std::string into_missing_folder =
      host->write("plugin:fs|write_file", (app / "no-folder" / "a.bin").string(), "x").text;
  EXPECT_NE(into_missing_folder.find(enoent), std::string::npos) << into_missing_folder;
}

TEST_F(StoreFsTest, WholeFileWritesReplaceTheFileAtomically) {
  const fs::path file = app / "vorna-invoice.db";
  spit(file, "old contents");
  // A reader that has the old file open keeps reading the old file: the new bytes went to a new
  // file that took the name, not into the old one (which a crash could leave half-written).
  int reader = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);

  // The length is given because the text contains a zero byte, at which a plain literal would end:
  // 3 letters, the zero, 5 letters and 0xFF make 10. Together they show that no text conversion
  // touches the bytes.
  const std::string bytes("new\0bytes\xff", 10);
  Answer written =
      host->write("plugin:fs|write_file", "vorna-invoice.db", bytes, {{"baseDir", 14}});
  ASSERT_TRUE(written.ok) << written.text;
  char buffer[32] = {};
  // The descriptor opened before the write must still see the 12 bytes of "old contents". Had the
  // host truncated and refilled the same file, this read would return the 10 new bytes.
  ASSERT_EQ(::pread(reader, buffer, sizeof buffer, 0), 12);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, 12), "old contents");
  EXPECT_EQ(slurp(file), bytes);
  Answer read = host->call("plugin:fs|read_file", {{"path", file.string()}});
  EXPECT_EQ(read.bytes, bytes);

  // A write that fails leaves the folder as it was, with no temporary file.
  fs::create_directory(app / "uploads");
  Answer onto_folder = host->write("plugin:fs|write_file", "uploads", "x", {{"baseDir", 14}});
  EXPECT_NE(onto_folder.text.find(std::strerror(EISDIR)), std::string::npos) << onto_folder.text;
  EXPECT_EQ(strays(app, {"vorna-invoice.db", "uploads"}), std::vector<std::string>{});
}

TEST_F(StoreFsTest, WriteOptionsAppendCreateAndCreateNew) {
  const std::string log = (app / "log.txt").string();
  struct Case {
    Json options;
    std::string expected_text;  // empty: allowed
    std::string contents;       // the file afterwards ("-" for none)
  };
  // Each row works on the file the previous row left. Without create a missing file is an error;
  // append makes the file and then adds to it ("a", "aa"); createNew refuses an existing one; no
  // options replace the contents ("a"); and an option of the wrong type is refused before anything
  // is written.
  const Case cases[] = {
      {{{"create", false}}, std::strerror(ENOENT), "-"},
      {{{"append", true}}, "", "a"},
      {{{"append", true}}, "", "aa"},
      {{{"createNew", true}}, std::strerror(EEXIST), "aa"},
      {Json::object(), "", "a"},
      {{{"append", "yes"}}, "`append`", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.dump());
    Answer a = host->write("plugin:fs|write_text_file", log, "a", c.options);
    if (c.expected_text.empty())
      EXPECT_TRUE(a.ok) << a.text;
    else
      EXPECT_NE(a.text.find(c.expected_text), std::string::npos) << a.text;
    EXPECT_EQ(fs::exists(log) ? slurp(log) : "-", c.contents);
  }
  // The path header is percent-encoded; a malformed one is refused.
  bridge::Request bad;
  bad.command = "plugin:fs|write_file";
  bad.raw = true;
  bad.headers.emplace("path", "%zz");
  EXPECT_NE(host->send(bad).text.find("percent-encoded"), std::string::npos);
  Answer spaced = host->write("plugin:fs|write_file", (app / "نام با فاصله.png").string(), "p");
  EXPECT_TRUE(spaced.ok) << spaced.text;
  EXPECT_EQ(slurp(app / "نام با فاصله.png"), "p");
}

TEST_F(StoreFsTest, LargeFilesAreReadInPiecesAndMeasured) {
  std::string bytes;
  // The value wraps at 256, and as 7 is odd the pattern repeats only every 256 bytes. A piece read
  // from a slightly wrong offset therefore differs from the expected one.
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<char>(i * 7));
  spit(app / "archive.zip", bytes);
  const Json app_base = {{"baseDir", 14}};

  struct Case {
    Json range;                 // offset and length
    std::string expected;       // the bytes answered
    std::string expected_text;  // an error's text (empty: allowed)
  };
  // A range needs both offset and length. At offset 990 only 10 of the 100 requested bytes exist
  // and those are answered; at or past the end the answer is empty, not an error, so a reader can
  // stop on it. A length one byte above 64 MiB is refused.
  const Case cases[] = {
      {{{"offset", 0}, {"length", 10}}, bytes.substr(0, 10), ""},
      {{{"offset", 990}, {"length", 100}}, bytes.substr(990), ""},  // fewer at the end
      {{{"offset", 1000}, {"length", 5}}, "", ""},                  // none past it
      {{{"offset", 5000}, {"length", 5}}, "", ""},
      {{{"offset", 3}, {"length", 0}}, "", ""},
      {{{"offset", -1}, {"length", 5}}, "", "`offset`"},
      {{{"offset", 0}}, "", "`length`"},
      {{{"length", 4}}, "", "`offset`"},
      {{{"offset", 0}, {"length", 64 * 1024 * 1024 + 1}}, "", "`length`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.dump());
    Json options = app_base;
    // Merges the range into a copy of the base options, so one row's offset or length does not
    // carry over to the next.
    options.update(c.range);
    Answer a = host->call("plugin:fs|read_file", {{"path", "archive.zip"}, {"options", options}});
    if (c.expected_text.empty()) {
      ASSERT_TRUE(a.ok) << a.text;
      EXPECT_EQ(a.bytes, c.expected);
    } else {
      EXPECT_NE(a.text.find(c.expected_text), std::string::npos) << a.text;
    }
  }
  // The pieces in order make the whole file.
  std::string joined;
  // The reads start at 0, 300, 600 and 900, and the last one brings only the remaining 100 bytes.
  for (int at = 0; at < 1000; at += 300) {
    Json options = app_base;
    options.update(Json{{"offset", at}, {"length", 300}});
    joined +=
        host->call("plugin:fs|read_file", {{"path", "archive.zip"}, {"options", options}}).bytes;
  }
  EXPECT_EQ(joined, bytes);

  const Json info = ok("plugin:fs|stat", {{"path", "archive.zip"}, {"options", app_base}});
  EXPECT_EQ(info["size"], 1000);
  EXPECT_EQ(info["isFile"], true);
  EXPECT_EQ(info["isDirectory"], false);
  EXPECT_EQ(info["isSymlink"], false);
  EXPECT_TRUE(info["mtime"].is_number_integer());
  fs::create_directory(app / "uploads");
  EXPECT_EQ(ok("plugin:fs|stat", {{"path", (app / "uploads").string()}})["isDirectory"], true);
  EXPECT_NE(error("plugin:fs|stat", {{"path", "gone.zip"}, {"options", app_base}})
                .find(std::strerror(ENOENT)),
            std::string::npos);
  // Opening a folder for reading can succeed on POSIX systems, so the failure has to be reported
  // from the read itself, also when a range is given.
  Json folder = app_base;
  folder.update(Json{{"offset", 0}, {"length", 4}});
  EXPECT_NE(error("plugin:fs|read_file", {{"path", "uploads"}, {"options", folder}})
                .find(std::strerror(EISDIR)),
            std::string::npos);
}

TEST_F(StoreFsTest, FoldersAreMadeListedAndRemovedWithTheirContents) {
  const Json app_base = {{"baseDir", 14}};
  EXPECT_NE(error("plugin:fs|mkdir", {{"path", "uploads/2024"}, {"options", app_base}})
                .find(std::strerror(ENOENT)),
            std::string::npos);
  ok("plugin:fs|mkdir",
     {{"path", "uploads/2024"}, {"options", {{"baseDir", 14}, {"recursive", true}}}});
  // The repeat is deliberate: with recursive set, a folder that already exists is not an error.
  ok("plugin:fs|mkdir",
     {{"path", "uploads/2024"}, {"options", {{"baseDir", 14}, {"recursive", true}}}});
  spit(app / "uploads" / "logo.png", "png");
  spit(outside / "keep.txt", "keep");
  // A link leading out of the application folder tests two things: the listing must describe the
  // link itself, and the recursive removal must not follow it.
  fs::create_directory_symlink(outside, app / "uploads" / "link");

  Json entries = ok("plugin:fs|read_dir", {{"path", "uploads"}, {"options", app_base}});
  // Entries are compared in order, so the listing has to be sorted by name. The link is neither a
  // file nor a directory here, although it points to a directory.
  EXPECT_EQ(entries, Json::parse(R"([
    {"name": "2024", "isDirectory": true, "isFile": false, "isSymlink": false},
    {"name": "link", "isDirectory": false, "isFile": false, "isSymlink": true},
    {"name": "logo.png", "isDirectory": false, "isFile": true, "isSymlink": false}])"));
  EXPECT_EQ(ok("plugin:fs|exists", {{"path", "uploads/logo.png"}, {"options", app_base}}), true);

  // Without recursive, a folder with contents is refused and stays whole, which the removal after
  // it depends on.
  std::string not_empty = error("plugin:fs|remove", {{"path", "uploads"}, {"options", app_base}});
  EXPECT_NE(not_empty.find(std::strerror(ENOTEMPTY)), std::string::npos) << not_empty;
  ok("plugin:fs|remove",
     {{"path", "uploads"}, {"options", {{"baseDir", 14}, {"recursive", true}}}});
  EXPECT_FALSE(fs::exists(app / "uploads"));
  // The link went, not what it pointed to.
  EXPECT_EQ(slurp(outside / "keep.txt"), "keep");

  spit(app / "a.png", "a");
  ok("plugin:fs|copy_file",
     {{"fromPath", (app / "a.png").string()}, {"toPath", (app / "b.png").string()}});
  EXPECT_EQ(slurp(app / "b.png"), "a");
}

// ---- path ----------------------------------------------------------------------------------

TEST_F(StoreFsTest, PathCommandsAnswerTheApplicationFolderAndPathTexts) {
  // These two numbers must lead to the folders given to the host at its start: 14 to the
  // application folder and 15 to the local one.
  EXPECT_EQ(ok("plugin:path|resolve_directory", {{"directory", 14}}), app.string());
  EXPECT_EQ(ok("plugin:path|resolve_directory", {{"directory", 15}}), local.string());
  EXPECT_NE(
      error("plugin:path|resolve_directory", {{"directory", 99}}).find("unknown base directory"),
      std::string::npos);
  EXPECT_EQ(ok("plugin:path|join", {{"paths", {app.string(), "uploads/logo.png"}}}),
            (app / "uploads/logo.png").string());
  EXPECT_NE(error("plugin:path|join", {{"paths", {1, 2}}}).find("`paths`"), std::string::npos);
  EXPECT_EQ(ok("plugin:path|basename", {{"path", "/a/b.txt"}, {"ext", ".txt"}}), "b");
  EXPECT_NE(error("plugin:path|extname", {{"path", "/a/.hidden"}}).find("no extension"),
            std::string::npos);
}

TEST(PathText, PosixForms) {
  using namespace services::path_ops;
  struct Case {
    std::string path, normalized, folder, name, ext;
  };
  // Normalizing drops empty and "." parts and lets ".." cancel the part before it: in "a/../../b"
  // the first ".." removes a, and the second has nothing left to remove and stays. At the root
  // ".." vanishes. The folder column is cut from the text as given, so it keeps "/a//b/./c/.."
  // unchanged.
  const Case cases[] = {
      {"/a/b/c.txt", "/a/b/c.txt", "/a/b", "c.txt", "txt"},
      {"/a//b/./c/../d/", "/a/b/d", "/a//b/./c/..", "d", ""},
      {"a/../../b", "../b", "a/../..", "b", ""},
      {"/..", "/", "/", "..", ""},
      {"file", "file", ".", "file", ""},
      {".hidden", ".hidden", ".", ".hidden", ""},
      {"/", "/", "/", "", ""},
      {"", ".", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(normalize(c.path), c.normalized);
    // An absent part is compared as an empty string, so the table does not tell "no value" from an
    // empty value.
    EXPECT_EQ(dirname(c.path).value_or(""), c.folder);
    EXPECT_EQ(basename(c.path).value_or(""), c.name);
    EXPECT_EQ(extname(c.path).value_or(""), c.ext);
  }
  // The empty part is skipped and the joined text is normalized, so "x/../y" shrinks to "y".
  const std::vector<std::string> parts{"/base", "", "x/../y", "z.png"};
  EXPECT_EQ(join(parts), "/base/y/z.png");
  EXPECT_EQ(join(std::vector<std::string>{}), ".");
  // The last absolute part wins: "/root" discards "a" before it, and the working folder is used
  // only when no part is absolute, as in the next check.
  EXPECT_EQ(resolve(std::vector<std::string>{"a", "/root", "b"}, "/cwd"), "/root/b");
  EXPECT_EQ(resolve(std::vector<std::string>{"a"}, "/cwd"), "/cwd/a");
  EXPECT_EQ(basename("/x/report.pdf", ".pdf"), "report");
  // The extension is not removed when it is the whole name, since nothing would remain.
  EXPECT_EQ(basename("/x/.pdf", ".pdf"), ".pdf");
}

// ---- per-user protection -------------------------------------------------------------------

TEST_F(StoreFsTest, ProtectedTextsRoundTripForTheUserOnly) {
  const std::string password = "رمز-sms 123";
  Json first = ok("protect_text", {{"text", password}});
  Json second = ok("protect_text", {{"text", password}});
  ASSERT_TRUE(first.is_string());
  EXPECT_TRUE(first.get<std::string>().starts_with("v1:"));
  EXPECT_EQ(first.get<std::string>().find(password), std::string::npos);
  EXPECT_NE(first, second);  // a fresh nonce every time
  EXPECT_EQ(ok("unprotect_text", {{"text", first}}), password);
  EXPECT_EQ(ok("unprotect_text", {{"text", ok("protect_text", {{"text", ""}})}}), "");

  // The key lives outside the application folder, readable by the user alone.
  struct stat info {};
  ASSERT_EQ(::stat((local / "user-secret.key").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Checks names only, at any depth: no file whose name contains "key" may appear in the
  // application folder.
  for (const auto& entry : fs::recursive_directory_iterator(app))
    EXPECT_EQ(entry.path().filename().string().find("key"), std::string::npos);

  // Garbage and altered texts are refused; the refusal never echoes the text.
  std::string altered = first.get<std::string>();
  // Index 10 lies behind the three characters of "v1:", so the encoded part is changed and not the
  // prefix. Swapping between A and B guarantees a different character that still decodes, so the
  // text gets past the format check and must fail when it is opened.
  altered[10] = altered[10] == 'A' ? 'B' : 'A';
  const std::pair<std::string, std::string> refused[] = {
      {"plain text", "not a protected text"},
      {"v1:!!!", "not a protected text"},
      {"v1:", "not a protected text"},
      {altered, "another user"},
  };
  for (const auto& [text, expected] : refused) {
    SCOPED_TRACE(text);
    std::string message = error("unprotect_text", {{"text", text}});
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    EXPECT_EQ(message.find(text), std::string::npos);
  }

  // Another user (another local folder) cannot read it, and trying makes no key for them.
  Host other(app, root / "other-user", root / "resources");
  Answer foreign = other.call("unprotect_text", {{"text", first}});
  EXPECT_FALSE(foreign.ok);
  EXPECT_NE(foreign.text.find("another user"), std::string::npos) << foreign.text;
  // Has to be checked before protect_text below, which does create a key for this user.
  EXPECT_FALSE(fs::exists(root / "other-user" / "user-secret.key"));
  Json theirs = other.call("protect_text", {{"text", password}}).value;
  EXPECT_NE(error("unprotect_text", {{"text", theirs}}).find("another user"), std::string::npos);
}

TEST_F(StoreFsTest, ConcurrentFirstUsesAgreeOnOneKey) {
  // No key exists yet, so the eight threads race to create it. Should the test stop early,
  // destroying these futures waits for their threads, and the host outlives every call.
  std::vector<std::future<Answer>> runs;
  for (int i = 0; i < 8; ++i)
    runs.push_back(std::async(std::launch::async, [this, i] {
      return host->call("protect_text", {{"text", "t" + std::to_string(i)}});
    }));
  for (int i = 0; i < 8; ++i) {
    Answer protectedText = runs[i].get();
    ASSERT_TRUE(protectedText.ok) << protectedText.text;
    // If two threads had each made a key, texts protected with the losing one could no longer be
    // opened.
    EXPECT_EQ(ok("unprotect_text", {{"text", protectedText.value}}), "t" + std::to_string(i));
  }
  EXPECT_EQ(strays(local, {"user-secret.key"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorna
