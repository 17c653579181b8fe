// The SQL service against real SQLite files in a fresh folder.
#include "services/sql/sql_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/host_env.h"
#include "events/event_hub.h"
#include "runtime/async_runtime.h"
#include "services/sql/statement_cache.h"
#include "sql_harness.h"

namespace vorna {
namespace {

using namespace sql_testing;
namespace fs = std::filesystem;
using bridge::Json;
using namespace std::chrono_literals;

TEST_F(SqlTest, ValuesRoundTripWithTheirTypes) {
  exec("CREATE TABLE v (x)");
  struct Case {
    Json bound;
    Json read;
    const char* type;
  };
  const Case cases[] = {
      {nullptr, nullptr, "null"},
      {42, 42, "integer"},
      {-9007199254740993LL, -9007199254740993LL, "integer"},
      {3.0, 3, "integer"},  // integral numbers from JavaScript compare equal to INTEGER keys
      {2.5, 2.5, "real"},
      {1e300, 1e300, "real"},
      {"سلام، دنیا", "سلام، دنیا", "text"},
      {"", "", "text"},
      {true, 1, "integer"},
      {false, 0, "integer"},
      {Json::array({0, 1, 127, 255}), Json::array({0, 1, 127, 255}), "blob"},
      {Json::array(), Json::array(), "blob"},
  };
  for (const Case& c : cases) {
    exec("DELETE FROM v");
    exec("INSERT INTO v (x) VALUES (?)", Json::array({c.bound}));
    Json got = rows("SELECT x, typeof(x) AS type FROM v");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["x"], c.read) << c.bound.dump();
    EXPECT_EQ(got[0]["type"], c.type) << c.bound.dump();
  }

  // Keys follow the result's order and aliases, not the alphabet.
  Answer ordered = call("select", {{"db", kDb}, {"query", "SELECT 1 AS zeta, 'b' AS alpha, NULL"}});
  ASSERT_TRUE(ordered.ok) << ordered.text;
  EXPECT_EQ(ordered.body, R"([{"zeta":1,"alpha":"b","NULL":null}])");

  struct Bad {
    Json values;
    const char* says;
  };
  const Bad bad[] = {
      {Json::array({Json::object({{"a", 1}})}), "object"},
      {Json::array({Json::array({1, 256})}), "byte values"},
      {Json::array({Json::array({"x"})}), "byte values"},
      {Json::array(), "takes 1 value(s), 0 given"},
      {Json::array({1, 2}), "takes 1 value(s), 2 given"},
  };
  for (const Bad& b : bad) {
    std::string text = error(
        "execute", {{"db", kDb}, {"query", "INSERT INTO v (x) VALUES (?)"}, {"values", b.values}});
    EXPECT_NE(text.find(b.says), std::string::npos) << text;
  }
  EXPECT_EQ(rows("SELECT count(*) AS n FROM v")[0]["n"], 1);
}

// The answer of a select is written as JSON text straight from the rows: every text comes
// back as it was stored, bytes that are not UTF-8 as U+FFFD, and a real that JSON cannot
// hold as null.
TEST_F(SqlTest, SelectWritesEveryTextAndNumberAsJson) {
  exec("CREATE TABLE texts (s)");
  struct Case {
    std::string stored;
    std::string read;
  };
  const Case cases[] = {
      {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
      {"\x01\x1f\t\n\r\b\f\x7f", "\x01\x1f\t\n\r\b\f\x7f"},
      {"فاکتور \xE2\x80\x8C ۱۲ 😀", "فاکتور \xE2\x80\x8C ۱۲ 😀"},
      {"a\xff b \xc3 c", "a\xEF\xBF\xBD b \xEF\xBF\xBD c"},
      {"\xed\xa0\x80!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"},
      {std::string("nul\0inside", 11), std::string("nul\0inside", 11)},
  };
  for (const Case& c : cases) {
    exec("DELETE FROM texts");
    Json bytes = Json::array();
    for (unsigned char b : c.stored) bytes.push_back(static_cast<int>(b));
    exec("INSERT INTO texts (s) VALUES (CAST(? AS TEXT))", Json::array({bytes}));
    Answer a = call("select", {{"db", kDb}, {"query", "SELECT s FROM texts"}});
    ASSERT_TRUE(a.ok) << a.text;
    Json parsed = Json::parse(a.body);  // strict: throws on anything but well-formed JSON
    EXPECT_EQ(parsed[0]["s"].get<std::string>(), c.read) << a.body;
  }

  Answer numbers = call("select", {{"db", kDb},
                                   {"query",
                                    "SELECT 9e999 AS inf, -9e999 AS ninf, 0.1 AS tenth, "
                                    "-0.0 AS z, 9223372036854775807 AS big, 1 AS a, 2 AS a"}});
  ASSERT_TRUE(numbers.ok) << numbers.text;
  Json row = Json::parse(numbers.body)[0];
  EXPECT_TRUE(row["inf"].is_null());
  EXPECT_TRUE(row["ninf"].is_null());
  EXPECT_EQ(row["tenth"].get<double>(), 0.1);
  EXPECT_EQ(row["big"].get<std::int64_t>(), 9223372036854775807LL);
  // A repeated name keeps its first place and its last value, as a page's object would.
  EXPECT_EQ(row["a"], 2);
  EXPECT_EQ(row.size(), 6u);
  EXPECT_EQ(rows("SELECT 1 WHERE 0"), Json::array());
}

TEST_F(SqlTest, ExecuteAnswersRowsAffectedAndLastInsertId) {
  EXPECT_EQ(exec("INSERT INTO t (name) VALUES (?), (?)", Json::array({"a", "b"})),
            Json::array({2, 2}));
  EXPECT_EQ(exec("UPDATE t SET name = name || '!'"), Json::array({2, 2}));
  // A statement that changes no row does not repeat the count of the one before it.
  EXPECT_EQ(exec("CREATE TABLE other (x)")[0], 0);
  EXPECT_EQ(exec("SELECT * FROM t")[0], 0);
}

TEST_F(SqlTest, NewFileIsInWalModeWithForeignKeysAndWaitsForALockedFile) {
  EXPECT_TRUE(fs::exists(app_dir / "test.db"));
  EXPECT_EQ(rows("PRAGMA journal_mode")[0]["journal_mode"], "wal");
  EXPECT_EQ(rows("PRAGMA foreign_keys")[0]["foreign_keys"], 1);
  exec("CREATE TABLE child (id INTEGER PRIMARY KEY, tId INTEGER REFERENCES t(id))");
  EXPECT_EQ(error("execute", {{"db", kDb},
                              {"query", "INSERT INTO child (tId) VALUES (?)"},
                              {"values", Json::array({99})}}),
            "FOREIGN KEY constraint failed");

  // Another process holds the write lock for a moment: the statement waits instead of failing.
  RawDb other(app_dir / "test.db");
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    other.exec("COMMIT");
  });
  Answer waited = call("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('x')"}});
  release.join();
  EXPECT_TRUE(waited.ok) << waited.text;

  // A statement that stays in the cache holds no snapshot: it sees what others commit later.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 1);
  ASSERT_EQ(other.exec("INSERT INTO t (name) VALUES ('y')"), SQLITE_OK);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 2);
}

TEST_F(SqlTest, RefusesNamesOutsideTheApplicationFolder) {
  const char* refused[] = {"sqlite:../outside.db",
                           "sqlite:/tmp/outside.db",
                           "sqlite:a/../../outside.db",
                           "sqlite:sub/../x.db",
                           "sqlite:",
                           "sqlite:sub/",
                           "mysql:outside.db",
                           "outside.db"};
  for (const char* name : refused) {
    std::string text = error("load", {{"db", name}});
    EXPECT_NE(text.find("invalid database"), std::string::npos) << name << ": " << text;
  }
  EXPECT_FALSE(fs::exists(root / "outside.db"));
  EXPECT_FALSE(fs::exists("/tmp/outside.db"));
  // A name with a folder inside the application folder is fine.
  EXPECT_EQ(ok("load", {{"db", "sqlite:data/inner.db"}}), "sqlite:data/inner.db");
  EXPECT_TRUE(fs::exists(app_dir / "data" / "inner.db"));
}

TEST_F(SqlTest, OneStatementPerCallAndAFailingOneAppliesNothing) {
  std::string two =
      error("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('a'); DROP TABLE t"}});
  EXPECT_NE(two.find("only one SQL statement"), std::string::npos) << two;
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  EXPECT_EQ(exec("INSERT INTO t (name) VALUES ('a'); -- the first one")[0], 1);
  EXPECT_EQ(rows("SELECT name FROM t;")[0]["name"], "a");
  EXPECT_NE(error("execute", {{"db", kDb}, {"query", "  "}}).find("no SQL statement"),
            std::string::npos);

  // The second row breaks the unique name: the first row is not kept either.
  EXPECT_EQ(error("execute", {{"db", kDb},
                              {"query", "INSERT INTO t (name) VALUES (?), (?)"},
                              {"values", Json::array({"b", "a"})}}),
            "UNIQUE constraint failed: t.name");
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 1);
  EXPECT_EQ(error("select", {{"db", kDb}, {"query", "SELECT * FROM x"}}), "no such table: x");

  // A transaction statement sent as a query would let other callers' statements into it.
  EXPECT_NE(error("execute", {{"db", kDb}, {"query", "BEGIN"}}).find("plugin:sql|begin"),
            std::string::npos);
  EXPECT_EQ(exec("INSERT INTO t (name) VALUES ('c')")[0], 1);
  RawDb other(app_dir / "test.db");
  EXPECT_EQ(other.count("t"), 2);  // committed, not held in a stray transaction
}

TEST_F(SqlTest, StatementCacheDropsTheLeastRecentlyUsed) {
  RawDb raw(app_dir / "test.db");
  services::sql::StatementCache cache(raw.db, 3);
  for (int i = 0; i < 5; ++i) cache.get("SELECT " + std::to_string(i));
  EXPECT_EQ(cache.size(), 3u);
  sqlite3_stmt* again = cache.get("SELECT 0");  // prepared anew after its eviction
  ASSERT_EQ(sqlite3_step(again), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(again, 0), 0);
  sqlite3_reset(again);
  EXPECT_EQ(cache.get("SELECT 0"), again);
}

TEST_F(SqlTest, CloseAndLoadAgain) {
  exec("INSERT INTO t (name) VALUES ('kept')");
  EXPECT_EQ(ok("close", {{"db", kDb}}), nullptr);
  EXPECT_EQ(error("select", {{"db", kDb}, {"query", "SELECT 1"}}),
            "database sqlite:test.db is not loaded");
  EXPECT_EQ(error("close", {{"db", kDb}}), "database sqlite:test.db is not loaded");
  // Closing the last connection folds the write-ahead log into the file.
  EXPECT_FALSE(fs::exists(app_dir / "test.db-wal"));

  ASSERT_EQ(ok("load", {{"db", kDb}}), kDb);
  EXPECT_EQ(rows("SELECT name FROM t")[0]["name"], "kept");
  ASSERT_EQ(ok("load", {{"db", kDb}}), kDb);  // a second load replaces the connection
  EXPECT_EQ(rows("SELECT name FROM t")[0]["name"], "kept");

  ok("load", {{"db", "sqlite:second.db"}});
  EXPECT_EQ(ok("close", Json::object()), nullptr);  // every database
  EXPECT_NE(error("select", {{"db", "sqlite:second.db"}, {"query", "SELECT 1"}}).find("not loaded"),
            std::string::npos);
  EXPECT_EQ(ok("close", Json::object()), nullptr);  // nothing open: nothing to do

  ok("load", {{"db", kDb}});
  exec("INSERT INTO t (name) VALUES ('at exit')");
  sql->shutdown();
  EXPECT_FALSE(fs::exists(app_dir / "test.db-wal"));
  RawDb raw(app_dir / "test.db");
  EXPECT_EQ(raw.count("t"), 2);
}

TEST_F(SqlTest, ACallMeetingAReloadWaitsForTheNewConnection) {
  exec("INSERT INTO t (name) VALUES ('kept')");
  std::atomic<bool> done{false};
  std::thread reloading([&] {
    for (int i = 0; i < 100; ++i) invoke(*sql, "load", {{"db", kDb}});
    done = true;
  });
  int reads = 0;
  std::vector<std::string> failures;
  while (!done) {
    Answer a =
        call("select", {{"db", kDb}, {"query", "SELECT name FROM t"}, {"values", Json::array()}});
    ++reads;
    if (!a.ok) failures.push_back(a.text);
  }
  reloading.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_EQ(rows("SELECT name FROM t")[0]["name"], "kept");
}

TEST_F(SqlTest, CommitAppliesTogetherAndRollbackLeavesNothing) {
  const std::int64_t tx = begin();
  exec("INSERT INTO t (name) VALUES ('a')", Json::array(), tx);
  exec("INSERT INTO t (name) VALUES ('b')", Json::array(), tx);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t", Json::array(), tx)[0]["n"], 2);
  RawDb other(app_dir / "test.db");
  EXPECT_EQ(other.count("t"), 0);  // not visible before the commit
  EXPECT_EQ(ok("commit", {{"tx", tx}}), nullptr);
  EXPECT_EQ(other.count("t"), 2);

  const std::int64_t second = begin();
  EXPECT_NE(second, tx);
  exec("INSERT INTO t (name) VALUES ('c')", Json::array(), second);
  exec("DELETE FROM t WHERE name = 'a'", Json::array(), second);
  // A failing statement rejects with SQLite's text and leaves the transaction usable.
  EXPECT_EQ(error("execute", {{"db", kDb},
                              {"query", "INSERT INTO t (name) VALUES ('b')"},
                              {"values", Json::array()},
                              {"tx", second}}),
            "UNIQUE constraint failed: t.name");
  exec("INSERT INTO t (name) VALUES ('d')", Json::array(), second);
  EXPECT_EQ(ok("rollback", {{"tx", second}}), nullptr);
  EXPECT_EQ(rows("SELECT name FROM t ORDER BY name"),
            Json::parse(R"([{"name":"a"},{"name":"b"}])"));

  // A finished or never issued id is refused everywhere.
  for (std::int64_t id : {tx, second, std::int64_t{999}}) {
    const std::string expected = "unknown transaction id " + std::to_string(id);
    EXPECT_EQ(error("commit", {{"tx", id}}), expected);
    EXPECT_EQ(error("rollback", {{"tx", id}}), expected);
    EXPECT_EQ(error("execute", {{"db", kDb}, {"query", "DELETE FROM t"}, {"tx", id}}), expected);
  }
  EXPECT_EQ(other.count("t"), 2);
  EXPECT_NE(error("commit", Json::object()).find("`tx`"), std::string::npos);
}

TEST_F(SqlTest, OthersWaitForTheOpenTransactionThenRunInArrivalOrder) {
  exec("CREATE TABLE log (who TEXT)");
  const std::int64_t tx = begin();
  exec("INSERT INTO log VALUES ('tx 1')", Json::array(), tx);

  auto plain = std::async(std::launch::async, [&] {
    return call("execute", {{"db", kDb}, {"query", "INSERT INTO log VALUES ('plain')"}});
  });
  std::this_thread::sleep_for(50ms);
  auto second = std::async(std::launch::async, [&] { return call("begin", {{"db", kDb}}); });
  auto reader = std::async(std::launch::async, [&] {
    std::this_thread::sleep_for(50ms);
    return call("select", {{"db", kDb}, {"query", "SELECT who FROM log ORDER BY rowid"}});
  });

  std::this_thread::sleep_for(250ms);  // well inside the idle limit
  EXPECT_EQ(plain.wait_for(0s), std::future_status::timeout);
  EXPECT_EQ(second.wait_for(0s), std::future_status::timeout);
  exec("INSERT INTO log VALUES ('tx 2')", Json::array(), tx);  // nothing interleaved before it
  ok("commit", {{"tx", tx}});

  Answer p = plain.get();
  EXPECT_TRUE(p.ok) << p.text;
  Answer b = second.get();
  ASSERT_TRUE(b.ok) << b.text;
  const std::int64_t tx2 = b.value.get<std::int64_t>();
  // The reader queued behind the second transaction, so it waits for that one too.
  exec("INSERT INTO log VALUES ('tx2')", Json::array(), tx2);
  EXPECT_EQ(reader.wait_for(100ms), std::future_status::timeout);
  ok("commit", {{"tx", tx2}});
  Answer r = reader.get();
  ASSERT_TRUE(r.ok) << r.text;
  EXPECT_EQ(r.value,
            Json::parse(R"([{"who":"tx 1"},{"who":"tx 2"},{"who":"plain"},{"who":"tx2"}])"));
}

TEST_F(SqlTest, AnIdleTransactionIsRolledBackAndItsIdForgotten) {
  sql = make_service({300ms, 5s});
  ok("load", {{"db", kDb}});
  const std::int64_t tx = begin();
  exec("INSERT INTO t (name) VALUES ('half done')", Json::array(), tx);
  // This caller waits behind the abandoned transaction and gets in once it is given up.
  Answer waited = call("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('next')"}});
  EXPECT_TRUE(waited.ok) << waited.text;
  EXPECT_EQ(error("execute", {{"db", kDb}, {"query", "DELETE FROM t"}, {"tx", tx}}),
            "unknown transaction id " + std::to_string(tx));
  EXPECT_EQ(error("commit", {{"tx", tx}}), "unknown transaction id " + std::to_string(tx));
  EXPECT_EQ(rows("SELECT name FROM t"), Json::parse(R"([{"name":"next"}])"));

  // A transaction kept busy is not idle, however long it lasts in all.
  const std::int64_t busy = begin();
  for (int i = 0; i < 6; ++i) {
    std::this_thread::sleep_for(100ms);
    exec("INSERT INTO t (name) VALUES (?)", Json::array({"n" + std::to_string(i)}), busy);
  }
  EXPECT_EQ(ok("commit", {{"tx", busy}}), nullptr);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 7);
}

TEST_F(SqlTest, ClosingRollsBackTheOpenTransactionAndFailsItsWaiters) {
  const std::int64_t tx = begin();
  exec("INSERT INTO t (name) VALUES ('lost')", Json::array(), tx);
  auto waiter = std::async(std::launch::async, [&] {
    return call("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('w')"}});
  });
  std::this_thread::sleep_for(100ms);
  ok("close", {{"db", kDb}});
  Answer w = waiter.get();
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.text.find("closed"), std::string::npos) << w.text;
  EXPECT_EQ(error("commit", {{"tx", tx}}), "unknown transaction id " + std::to_string(tx));

  ok("load", {{"db", kDb}});
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  // A load of the same name also ends the transaction of the connection it replaces.
  const std::int64_t again = begin();
  exec("INSERT INTO t (name) VALUES ('lost too')", Json::array(), again);
  ok("load", {{"db", kDb}});
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  EXPECT_EQ(error("rollback", {{"tx", again}}), "unknown transaction id " + std::to_string(again));
}

TEST_F(SqlTest, AWaiterGivesUpAfterTheWaitLimit) {
  sql = make_service({std::chrono::seconds(60), 300ms});
  ok("load", {{"db", kDb}});
  const std::int64_t tx = begin();
  const auto start = std::chrono::steady_clock::now();
  std::string text =
      error("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('x')"}});
  EXPECT_NE(text.find("gave up after 300 ms"), std::string::npos) << text;
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_NE(error("begin", {{"db", kDb}}).find("busy"), std::string::npos);
  // The ones that gave up left their place: the transaction and later callers go on normally.
  exec("INSERT INTO t (name) VALUES ('tx')", Json::array(), tx);
  ok("commit", {{"tx", tx}});
  exec("INSERT INTO t (name) VALUES ('after')");
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 2);
}

}  // namespace
}  // namespace vorna
