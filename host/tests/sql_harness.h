/*
 * Gives SQL tests a temporary folder, a live service and helpers that turn a command into a
 * checked result. ok() and error() pass through call() to invoke(), which runs the request and
 * folds a reply or an exception into one Answer; exec(), rows() and begin() build on ok(). SetUp
 * loads kDb and creates table t. A test that replaces the service must load kDb again, while the
 * table stays in the file. RawDb reaches the file through plain SQLite, past the service.
 */
#pragma once
// Running the SQL service as the bridge does, on real SQLite files in a fresh folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/host_env.h"
#include "events/event_hub.h"
#include "runtime/async_runtime.h"
#include "services/sql/sql_service.h"

namespace vorna::sql_testing {

namespace fs = std::filesystem;
using bridge::Json;
using namespace std::chrono_literals;

constexpr const char* kDb = "sqlite:test.db";

inline fs::path make_temp_dir() {
  std::string pattern = (fs::temp_directory_path() / "vorna-sql-XXXXXX").string();
  // mkdtemp overwrites the six X in place and creates the folder, so it needs the string's own
  // writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A second, independent connection to the same file: what another process would see.
struct RawDb {
  sqlite3* db = nullptr;
  explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
  ~RawDb() { sqlite3_close(db); }
  int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  // The name is pasted into the SQL, so pass plain table names. Returns -1 when no row comes back,
  // which no real count can equal.
  std::int64_t count(const char* table) {
    sqlite3_stmt* stmt = nullptr;
    std::string sql = std::string("SELECT count(*) FROM ") + table;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    std::int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
  }
};

struct Answer {
  bool ok;
  Json value;        // the result, when ok
  std::string text;  // the error text, when not
  std::string body;  // the answer as sent
};

class SqlTest : public ::testing::Test {
 protected:
  fs::path root = make_temp_dir();
  fs::path app_dir = root / "app";
  events::EventHub hub;
  runtime::AsyncRuntime runtime;
  HostEnv env{config::app_config(), HostPaths{app_dir, root / "local", root, root / "exe"}, hub,
              runtime};
  // Declared last because make_service() uses env, which in turn needs the paths, hub and runtime
  // above it.
  std::unique_ptr<services::SqlService> sql = make_service();

  ~SqlTest() override {
    // Members are destroyed only after this body, so the service is ended by hand before its files
    // are deleted.
    sql.reset();
    fs::remove_all(root);
  }

  // Shorter limits than the program's, so the tests need not wait for them.
  std::unique_ptr<services::SqlService> make_service(services::sql::TransactionLimits limits = {
                                                         1500ms, 5s}) {
    return std::make_unique<services::SqlService>(env, limits);
  }
  std::unique_ptr<services::SqlService> make_limited_service(services::sql::Limits limits) {
    return std::make_unique<services::SqlService>(env, limits);
  }

  // As the bridge runs a command: a thrown failure becomes the rejection text.
  Answer invoke(services::SqlService& service, std::string_view command, Json args) {
    bridge::Request request;
    request.command = "plugin:sql|" + std::string(command);
    bridge::Args reader(command, args);
    try {
      bridge::Reply reply = service.call(command, bridge::Call{request, reader, nullptr, env});
      Json body = Json::parse(reply.body);
      if (reply.ok) return {true, body, "", reply.body};
      // A refusal's body is a JSON string, so it is unpacked to plain text for comparing.
      return {false, nullptr, body.get<std::string>(), reply.body};
    } catch (const std::exception& e) {
      return {false, nullptr, e.what(), ""};
    }
  }
  Answer call(std::string_view command, Json args) { return invoke(*sql, command, args); }
  Json ok(std::string_view command, Json args) {
    // A failed expectation does not stop the test here; the caller then gets a null value.
    Answer a = call(command, args);
    EXPECT_TRUE(a.ok) << command << " " << args.dump() << ": " << a.text;
    return a.value;
  }
  std::string error(std::string_view command, Json args) {
    Answer a = call(command, args);
    EXPECT_FALSE(a.ok) << command << " " << args.dump() << " answered " << a.value.dump();
    return a.text;
  }
  Json exec(std::string query, Json values = Json::array(), std::int64_t tx = 0) {
    Json args = {{"db", kDb}, {"query", query}, {"values", values}};
    // 0 stands for no transaction: the key is left out and the statement runs on its own.
    if (tx) args["tx"] = tx;
    return ok("execute", args);
  }
  Json rows(std::string query, Json values = Json::array(), std::int64_t tx = 0) {
    Json args = {{"db", kDb}, {"query", query}, {"values", values}};
    if (tx) args["tx"] = tx;
    return ok("select", args);
  }
  std::int64_t begin() { return ok("begin", {{"db", kDb}}).get<std::int64_t>(); }

  void SetUp() override {
    ASSERT_EQ(ok("load", {{"db", kDb}}), Json(kDb));
    exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
  }
};

}  // namespace vorna::sql_testing
