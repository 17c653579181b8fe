// What SQL a page may not do, and the limits every statement runs under: refused statements,
// the deadline, closing during a runaway statement, the size limits and links out of the
// application folder.
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "services/sql/statement_cache.h"
#include "sql_harness.h"

namespace vorna {
namespace {

using namespace sql_testing;

// True while a database worker of this process is running (not waiting for work).
bool sql_worker_running() {
  // Linux lists one folder per thread here. The scan is a snapshot: a thread may end between the
  // listing and the reads, which then give empty text that matches nothing.
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name != "sql-worker") continue;
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the parenthesised name.
    auto close = line.rfind(')');
    // In "1234 (sql-worker) R 1" the parenthesis closes at index 16 and the state letter stands at
    // 18. Searching from the right keeps a parenthesis inside the name from shifting it.
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R')
      return true;
  }
  return false;
}

// Polls without a limit of its own, so call it only once a statement that cannot finish by itself
// is on its way.
void wait_for_running_worker() {
  while (!sql_worker_running()) std::this_thread::sleep_for(5ms);
}

// The recursion has no LIMIT, and count(*) gives its row only after the last input row, so this
// statement never answers. Only an interruption from outside ends it.
constexpr const char* kRunaway =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c";

TEST_F(SqlTest, HostileStatementsAreRefusedAndTheServiceGoesOn) {
  // root is the parent of app_dir, so a file here lies beside the application folder, not in it.
  const fs::path outside = root / "outside.db";
  struct Case {
    const char* command;
    std::string query;
    Json values;
    const char* says;
  };
  const Case cases[] = {
      {"select", "SELECT fts3_tokenizer('simple')", Json::array(), "fts3_tokenizer is not allowed"},
      {"select", "SELECT fts3_tokenizer(?, ?)",
       Json::array({"evil", Json::array({1, 2, 3, 4, 5, 6, 7, 8})}),
       "fts3_tokenizer is not allowed"},
      {"select", "SELECT FTS3_Tokenizer('porter')", Json::array(), "fts3_tokenizer is not allowed"},
      {"execute", "CREATE VIRTUAL TABLE v USING fts3(tokenize=evil)", Json::array(),
       "unknown tokenizer"},
      {"execute", "ATTACH DATABASE '" + outside.string() + "' AS x", Json::array(),
       "ATTACH is not allowed"},
      {"execute", "ATTACH DATABASE 'file:" + outside.string() + "?mode=rwc' AS x", Json::array(),
       "ATTACH is not allowed"},
      {"execute", "ATTACH ? AS x", Json::array({outside.string()}), "ATTACH is not allowed"},
      {"execute", "ATTACH ':memory:' AS m", Json::array(), "ATTACH is not allowed"},
      {"execute", "DETACH DATABASE x", Json::array(), "DETACH is not allowed"},
      {"execute", "VACUUM INTO '" + outside.string() + "'", Json::array(),
       "VACUUM INTO is not allowed"},
      {"execute", "VACUUM INTO 'copy.db'", Json::array(), "VACUUM INTO is not allowed"},
      {"select", "SELECT load_extension('/usr/lib/x86_64-linux-gnu/libsqlite3.so.0')",
       Json::array(), "load_extension is not allowed"},
      {"execute", "PRAGMA writable_schema = ON", Json::array(), "writable_schema is not allowed"},
      {"select", "PRAGMA writable_schema", Json::array(), "writable_schema is not allowed"},
      {"execute", "PRAGMA temp_store_directory = '" + outside.parent_path().string() + "'",
       Json::array(), "temp_store_directory is not allowed"},
      {"select", "PRAGMA TEMP_STORE_DIRECTORY", Json::array(),
       "temp_store_directory is not allowed"},
      {"execute", "PRAGMA main.data_store_directory = '/tmp'", Json::array(),
       "data_store_directory is not allowed"},
      {"execute", "PRAGMA journal_mode = DELETE", Json::array(), "cannot be changed"},
      {"execute", "PRAGMA synchronous = OFF", Json::array(), "cannot be changed"},
      {"execute", "BEGIN IMMEDIATE", Json::array(), "transaction statement"},
      {"execute", "SAVEPOINT s", Json::array(), "transaction statement"},
      {"execute", "COMMIT", Json::array(), "transaction statement"},
      {"execute", "RELEASE s", Json::array(), "transaction statement"},
      {"execute", "ROLLBACK", Json::array(), "transaction statement"},
  };
  for (const Case& c : cases) {
    std::string text = error(c.command, {{"db", kDb}, {"query", c.query}, {"values", c.values}});
    EXPECT_NE(text.find(c.says), std::string::npos) << c.query << ": " << text;
    // A plain read after each refusal shows that the connection still answers and that no refused
    // statement left it stuck.
    EXPECT_EQ(rows("SELECT 1 AS alive"), Json::parse(R"([{"alive":1}])")) << c.query;
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(app_dir / "copy.db"));
  // The relative name in VACUUM INTO 'copy.db' would be resolved against the working directory of
  // the process, so that place is checked along with the application folder.
  EXPECT_FALSE(fs::exists("copy.db"));
  // The list has one row per attached database. A single row means main stands alone and no ATTACH
  // got through.
  EXPECT_EQ(rows("PRAGMA database_list").size(), 1u);

  // A view does not carry a refused function past the check: refused when made or when read.
  Answer view =
      call("execute",
           {{"db", kDb}, {"query", "CREATE VIEW leak AS SELECT fts3_tokenizer('simple') AS p"}});
  // If the view could be made, error() also fails the test should the read succeed. Either way the
  // text has to name the function.
  const std::string leak =
      view.ok ? error("select", {{"db", kDb}, {"query", "SELECT p FROM leak"}}) : view.text;
  EXPECT_NE(leak.find("fts3_tokenizer"), std::string::npos) << leak;

  // What the data layer relies on still works: VACUUM, the version number, the pragmas it reads.
  exec("INSERT INTO t (name) VALUES ('kept')");
  exec("VACUUM");
  exec("PRAGMA user_version = 7");
  EXPECT_EQ(rows("PRAGMA user_version")[0]["user_version"], 7);
  // Reading is allowed where setting is not. The values here and on the next line also show that
  // the refused changes to DELETE and OFF had no effect.
  EXPECT_EQ(rows("PRAGMA journal_mode")[0]["journal_mode"], "wal");
  EXPECT_EQ(rows("PRAGMA synchronous")[0]["synchronous"], 2);  // FULL
  EXPECT_EQ(rows("PRAGMA integrity_check")[0]["integrity_check"], "ok");
  EXPECT_EQ(rows("SELECT name FROM t")[0]["name"], "kept");
  // Refusing the fts3_tokenizer function must not take full-text tables away: one with the default
  // tokenizer is created, filled and searched.
  exec("CREATE VIRTUAL TABLE words USING fts4(body)");
  exec("INSERT INTO words (body) VALUES ('quiet text')");
  EXPECT_EQ(rows("SELECT count(*) AS n FROM words WHERE body MATCH 'quiet'")[0]["n"], 1);
}

TEST_F(SqlTest, ARunawayStatementEndsAtItsDeadline) {
  // The first pair holds the transaction limits: 1500 ms idle, then 5 s of waiting for a turn. The
  // second part holds the statement limits, left at their defaults except where a test sets one.
  services::sql::Limits limits{{1500ms, 5s}, {}};
  limits.statements.deadline = 300ms;
  // The new service has no database open, so kDb must be loaded again. Table t is already in the
  // file from SetUp.
  sql = make_limited_service(limits);
  ok("load", {{"db", kDb}});
  exec("INSERT INTO t (name) VALUES ('before')");
  struct Case {
    const char* what;
    const char* command;
    Json args;
  };
  // A read, a single write and a batch each run into the deadline. The endless INSERT makes
  // distinct names (n1, n2, ...), so the UNIQUE column cannot end it early, and the batch has
  // finished one insert before its runaway starts.
  const Case cases[] = {
      {"select", "select", {{"db", kDb}, {"query", kRunaway}}},
      {"execute",
       "execute",
       {{"db", kDb},
        {"query",
         "INSERT INTO t (name) WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
         "SELECT 'n' || x FROM c"}}},
      {"batch",
       "batch",
       {{"db", kDb},
        {"statements",
         Json::array({{{"query", "INSERT INTO t (name) VALUES ('b')"}}, {{"query", kRunaway}}})}}},
  };
  for (const Case& c : cases) {
    std::string text = error(c.command, c.args);
    EXPECT_NE(text.find("ran longer than 300 ms"), std::string::npos) << c.what << ": " << text;
    // Nothing of it stays, and the next call answers at once.
    EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 1) << c.what;
  }
  // Inside a transaction only the batch is undone; the transaction goes on.
  const std::int64_t tx = begin();
  exec("INSERT INTO t (name) VALUES ('in tx')", Json::array(), tx);
  std::string text =
      error("batch", {{"db", kDb},
                      {"tx", tx},
                      {"statements", Json::array({{{"query", "INSERT INTO t (name) VALUES ('b')"}},
                                                  {{"query", kRunaway}}})}});
  EXPECT_NE(text.find("ran longer than 300 ms"), std::string::npos) << text;
  // Using the same id after the deadline shows that the transaction is still open and accepts
  // writes. The final list must then lack only the batch's 'b'.
  exec("INSERT INTO t (name) VALUES ('after')", Json::array(), tx);
  ok("commit", {{"tx", tx}});
  EXPECT_EQ(rows("SELECT name FROM t ORDER BY id"),
            Json::parse(R"([{"name":"before"},{"name":"in tx"},{"name":"after"}])"));
}

TEST_F(SqlTest, ClosingOrEndingStopsARunawayStatement) {
  // The built-in deadline is far away: only the close may end the statement.
  struct Case {
    const char* what;
    // Takes the service as an argument because the loop below builds a new one for each case,
    // after this table has been filled.
    std::function<void(services::SqlService&)> end;
  };
  const Case cases[] = {
      {"close",
       [this](services::SqlService& s) {
         invoke(s, "close", {{"db", kDb}});
       }},
      {"exit requested", [](services::SqlService& s) { s.stop_statements(); }},
      {"exit steps", [](services::SqlService& s) { s.shutdown(); }},
  };
  for (const Case& c : cases) {
    sql = make_limited_service(services::sql::Limits{});
    ok("load", {{"db", kDb}});
    // The call blocks until its statement ends, so it runs on a thread of its own. It uses the sql
    // member, so its result must be collected before the next round replaces the service.
    auto runaway = std::async(std::launch::async, [&] {
      return call("select", {{"db", kDb}, {"query", kRunaway}});
    });
    // Without this wait the end could come before the statement has started, and the case would
    // not test an interruption.
    wait_for_running_worker();
    c.end(*sql);
    Answer a = runaway.get();
    EXPECT_FALSE(a.ok) << c.what;
    EXPECT_NE(a.text.find("stopped"), std::string::npos) << c.what << ": " << a.text;
    // stop_statements() is followed by a shutdown here so that the connection closes in that case
    // too. After the "exit steps" case this is a second shutdown, which must do no harm.
    sql->shutdown();
    EXPECT_FALSE(fs::exists(app_dir / "test.db-wal")) << c.what;  // closed in order
  }
}

TEST_F(SqlTest, ACallerGivesUpWhenTheStatementsAheadTakeTooLong) {
  // The idle limit is far off and the wait limit short, so the 200 ms wait is what ends the second
  // call.
  services::sql::Limits limits{{std::chrono::seconds(60), 200ms}, {}};
  sql = make_limited_service(limits);
  ok("load", {{"db", kDb}});
  auto runaway = std::async(std::launch::async, [&] {
    return call("select", {{"db", kDb}, {"query", kRunaway}});
  });
  wait_for_running_worker();
  std::string text =
      error("execute", {{"db", kDb}, {"query", "INSERT INTO t (name) VALUES ('late')"}});
  EXPECT_NE(text.find("gave up after 200 ms"), std::string::npos) << text;
  // The close must come before runaway.get(), since nothing else here ends that statement soon and
  // get() would block on it.
  ok("close", {{"db", kDb}});
  EXPECT_FALSE(runaway.get().ok);
  // The one that gave up never ran.
  ok("load", {{"db", kDb}});
  // The close ended the runaway and freed the queue. A count of 0 shows that the late INSERT was
  // not run even then.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
}

TEST_F(SqlTest, SizesAreBounded) {
  services::sql::Limits limits{{1500ms, 5s}, {}};
  limits.statements.sql_bytes = 2000;
  limits.statements.value_bytes = 1000;
  limits.statements.answer_bytes = 10000;
  sql = make_limited_service(limits);
  ok("load", {{"db", kDb}});
  exec("CREATE TABLE pad (x TEXT)");
  // 11 characters before the padding, 3000 of it and 2 after make 3013 bytes, over the limit of
  // 2000. The comment only adds length; the statement itself is trivial.
  const std::string long_query = "SELECT 1 /*" + std::string(3000, 'x') + "*/";
  const std::string too_long = "the query is " + std::to_string(long_query.size()) +
                               " bytes long; a query may be at most 2000 bytes";
  // hex() turns 50 zero bytes into 100 characters, and 500 such rows make 50000, five times the
  // answer limit. Each value stays below 1000 bytes, so the value limit is not what refuses it.
  const std::string hundred_wide =
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 500) "
      "SELECT hex(zeroblob(50)) AS p FROM c";
  struct Case {
    const char* what;
    const char* command;
    Json args;
    std::string says;
  };
  // Each case goes over one limit and stays under the others. Batch positions count from 0, so the
  // second statement is reported as index 1.
  const Case cases[] = {
      {"a long query", "select", {{"db", kDb}, {"query", long_query}}, too_long},
      {"a long query in a batch",
       "batch",
       {{"db", kDb},
        {"statements", Json::array({{{"query", "SELECT 1"}}, {{"query", long_query}}})}},
       "batch statement at index 1: " + too_long},
      {"a long value",
       "execute",
       {{"db", kDb}, {"query", "INSERT INTO pad VALUES (?)"}, {"values", {std::string(1500, 'v')}}},
       "too big"},
      {"a long answer",
       "select",
       {{"db", kDb}, {"query", hundred_wide}},
       "the answer would be larger than 10000 bytes"},
      {"a long answer in a batch",
       "batch",
       {{"db", kDb},
        {"statements",
         Json::array({{{"query", "INSERT INTO pad VALUES ('row')"}}, {{"query", hundred_wide}}})}},
       "the answer would be larger than 10000 bytes"},
  };
  for (const Case& c : cases) {
    std::string text = error(c.command, c.args);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
  }
  // Still empty: the long value was not stored, and 'row' was undone when the later statement of
  // its batch gave too large an answer.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM pad")[0]["n"], 0);
  // Just under every limit is fine.
  exec("INSERT INTO pad VALUES (?)", Json::array({std::string(900, 'v')}));
  // This query is 11 + 1900 + 9 = 1920 bytes, inside the limit of 2000, as the value of 900 is
  // inside 1000.
  EXPECT_EQ(rows("SELECT 1 /*" + std::string(1900, 'x') + "*/ AS one")[0]["one"], 1);
}

TEST_F(SqlTest, OnlyShortQueriesStayInTheStatementCache) {
  RawDb raw(app_dir / "test.db");
  // Room for 10 statements of at most 64 bytes; the long query has 113. The cache is declared
  // after raw, so it is destroyed before the connection closes.
  services::sql::StatementCache cache(raw.db, 10, 64);
  const std::string long_query = "SELECT 2 /*" + std::string(100, 'x') + "*/";
  // The long query must give the right row in each round although it is not kept.
  for (int round = 0; round < 3; ++round) {
    sqlite3_stmt* stmt = cache.get(long_query);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    cache.release();
    cache.get("SELECT 1");
  }
  EXPECT_EQ(cache.size(), 1u);  // only the short one
}

TEST_F(SqlTest, ALinkedNameIsResolvedAndRefusedWhenItLeadsOut) {
  fs::create_directories(root / "elsewhere");
  { std::ofstream(root / "existing.db"); }
  fs::create_symlink(root / "existing.db", app_dir / "out.db");
  fs::create_directory_symlink(root / "elsewhere", app_dir / "outdir");
  // Opening through this link could create missing.db in the outside folder, so a target that does
  // not exist has to be refused too.
  fs::create_symlink(root / "elsewhere" / "missing.db", app_dir / "dangling.db");
  fs::create_symlink(app_dir / "test.db", app_dir / "alias.db");
  struct Case {
    const char* db;
    const char* says;  // null: loads
  };
  // The link may be the file itself or a folder on the way to it; x.db need not exist for the name
  // to be refused.
  const Case cases[] = {
      {"sqlite:out.db", "leads out of the application folder"},
      {"sqlite:outdir/x.db", "leads out of the application folder"},
      {"sqlite:dangling.db", "a link that leads nowhere"},
      {"sqlite:alias.db", nullptr},
  };
  for (const Case& c : cases) {
    Answer a = call("load", {{"db", c.db}});
    if (!c.says) {
      EXPECT_TRUE(a.ok) << c.db << ": " << a.text;
      continue;
    }
    EXPECT_FALSE(a.ok) << c.db;
    EXPECT_NE(a.text.find(c.says), std::string::npos) << c.db << ": " << a.text;
  }
  // Neither x.db nor missing.db was created. The size of 0 and the absent log below show that the
  // linked file was not set up as a database either.
  EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
  EXPECT_EQ(fs::file_size(root / "existing.db"), 0u);
  EXPECT_FALSE(fs::exists(root / "existing.db-wal"));
  // The link inside the folder reaches the same file as its target.
  exec("INSERT INTO t (name) VALUES ('through the alias')");
  // The row was written through kDb and is read here through the connection loaded as alias.db.
  EXPECT_EQ(ok("select", {{"db", "sqlite:alias.db"}, {"query", "SELECT name FROM t"}}),
            Json::parse(R"([{"name":"through the alias"}])"));
}

}  // namespace
}  // namespace vorna
