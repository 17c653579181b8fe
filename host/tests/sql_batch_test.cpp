// plugin:sql|batch: a list of statements applied as one change, or not at all.
#include <future>

#include "sql_harness.h"

namespace vorna {
namespace {

using namespace sql_testing;

// Builds the `statements` argument, one object with `query` and `values` per pair. A braced list
// such as {"a", "b"} becomes a JSON array, but empty braces would become null, so a statement
// without values is given Json::array().
Json statements(std::initializer_list<std::pair<const char*, Json>> list) {
  Json out = Json::array();
  for (const auto& [query, values] : list) out.push_back({{"query", query}, {"values", values}});
  return out;
}

TEST_F(SqlTest, ABatchAnswersEachStatementsResult) {
  exec("INSERT INTO t (name) VALUES ('old')");
  Json answer =
      ok("batch", {{"db", kDb},
                   {"statements", statements({
                                      {"INSERT INTO t (name) VALUES (?), (?)", {"a", "b"}},
                                      {"UPDATE t SET name = name || '!' WHERE name != ?", {"old"}},
                                      {"SELECT name FROM t ORDER BY id", Json::array()},
                                      {"INSERT INTO t (name) VALUES (?) RETURNING id, name", {"r"}},
                                      {"DELETE FROM t WHERE name = ?", {"nobody"}},
                                      {"CREATE TABLE extra (x)", Json::array()},
                                  })}});
  // 'old' has id 1, so the two inserted rows get 2 and 3. `lastInsertId` carries over statements
  // that insert nothing: it stays 3 through the UPDATE and SELECT, then 4 from the RETURNING
  // insert on. `rowsAffected` must be 0 for the SELECT, although SQLite's own change counter would
  // still hold the 2 of the UPDATE. `rows` appears only for the statements that return columns,
  // the INSERT with RETURNING among them.
  EXPECT_EQ(answer, Json::parse(R"([
    {"rowsAffected": 2, "lastInsertId": 3},
    {"rowsAffected": 2, "lastInsertId": 3},
    {"rowsAffected": 0, "lastInsertId": 3,
     "rows": [{"name": "old"}, {"name": "a!"}, {"name": "b!"}]},
    {"rowsAffected": 1, "lastInsertId": 4, "rows": [{"id": 4, "name": "r"}]},
    {"rowsAffected": 0, "lastInsertId": 4},
    {"rowsAffected": 0, "lastInsertId": 4}
  ])"));
  // Committed: another connection sees it all.
  RawDb other(app_dir / "test.db");
  // Four rows: 'old', 'a!', 'b!' and 'r'.
  EXPECT_EQ(other.count("t"), 4);
  EXPECT_EQ(other.count("extra"), 0);
  // An empty batch is not an error; it answers with an empty list.
  EXPECT_EQ(ok("batch", {{"db", kDb}, {"statements", Json::array()}}), Json::array());
}

TEST_F(SqlTest, AFailingBatchStatementLeavesNothingOfTheBatch) {
  exec("INSERT INTO t (name) VALUES ('taken')");
  struct Case {
    const char* what;
    Json list;
    std::string says;
  };
  // Indexes count from 0, so the third of four is index 2. In each case something has already
  // succeeded when the failure comes, so there is work to undo. An accepted COMMIT would make 'x'
  // permanent, and releasing vorna_batch would take away the point the batch rolls back to; both
  // are refused. Other savepoints are allowed: RELEASE mine only folds its row into the batch, and
  // the later failure at index 3 still removes it.
  const Case cases[] = {
      {"a constraint in the third of four",
       statements({{"INSERT INTO t (name) VALUES (?)", {"one"}},
                   {"UPDATE t SET name = 'renamed' WHERE name = ?", {"taken"}},
                   {"INSERT INTO t (name) VALUES (?)", {"one"}},
                   {"INSERT INTO t (name) VALUES (?)", {"four"}}}),
       "batch statement at index 2 failed: UNIQUE constraint failed: t.name"},
      {"a missing table",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"INSERT INTO nowhere VALUES (1)", Json::array()}}),
       "batch statement at index 1 failed: no such table: nowhere"},
      {"two statements in one entry",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"DELETE FROM t; DROP TABLE t", Json::array()}}),
       "batch statement at index 1 failed: a query may hold only one SQL statement"},
      {"a transaction statement",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"COMMIT", Json::array()},
                   {"INSERT INTO t (name) VALUES ('y')", Json::array()}}),
       "batch statement at index 1 failed: a query may not hold a transaction statement"},
      {"savepoints of its own inside the batch",
       statements({{"SAVEPOINT mine", Json::array()},
                   {"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"RELEASE mine", Json::array()},
                   {"INSERT INTO nowhere VALUES (1)", Json::array()}}),
       "batch statement at index 3 failed: no such table: nowhere"},
      {"the batch's own savepoint",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"RELEASE vorna_batch", Json::array()}}),
       "batch statement at index 1 failed: the savepoint name vorna_batch is the host's own"},
      {"too few values",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"INSERT INTO t (name) VALUES (?)", Json::array()}}),
       "batch statement at index 1 failed: the query takes 1 value(s), 0 given"},
      {"a refused statement",
       statements({{"INSERT INTO t (name) VALUES ('x')", Json::array()},
                   {"ATTACH '/tmp/elsewhere.db' AS e", Json::array()}}),
       "batch statement at index 1 failed: ATTACH is not allowed"},
  };
  for (const Case& c : cases) {
    std::string text = error("batch", {{"db", kDb}, {"statements", c.list}});
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with `says`.
    EXPECT_EQ(text.rfind(c.says, 0), 0u) << c.what << ": " << text;
    EXPECT_NE(text.find("nothing of the batch was applied"), std::string::npos) << c.what;
    // Neither 'x' nor 'renamed' may remain. This also means each case starts from the same single
    // row.
    EXPECT_EQ(rows("SELECT name FROM t"), Json::parse(R"([{"name":"taken"}])")) << c.what;
  }
  RawDb other(app_dir / "test.db");
  EXPECT_EQ(other.count("t"), 1);
  // BEGIN IMMEDIATE asks for the write lock at once, so it would fail here if the host's
  // connection still had a write transaction open. The ROLLBACK after it gives the lock back.
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // no write lock left behind
  other.exec("ROLLBACK");
}

TEST_F(SqlTest, MalformedBatchArgumentsAreRefusedBeforeAnythingRuns) {
  struct Case {
    const char* what;
    Json args;
    const char* says;
  };
  // The first entry of "an entry without a query" has no `values` and passes, so `values` may be
  // left out; the error names index 1. The bad `tx` values and the unloaded database come with an
  // empty list, so they are refused even when there is nothing to run. 1e300 is a number far
  // outside 64 bits, and converting it to an integer unchecked would be undefined in C++.
  const Case cases[] = {
      {"no statements", {{"db", kDb}}, "`statements`"},
      {"statements not a list", {{"db", kDb}, {"statements", "INSERT"}}, "expected an array"},
      {"an entry not an object",
       {{"db", kDb}, {"statements", {"DELETE FROM t"}}},
       "the entry at index 0 must be an object"},
      {"an entry without a query",
       {{"db", kDb},
        {"statements", Json::array({{{"query", "SELECT 1"}}, {{"values", Json::array()}}})}},
       "the entry at index 1 needs `query`"},
      {"values not a list",
       {{"db", kDb}, {"statements", Json::array({{{"query", "SELECT ?"}, {"values", 1}}})}},
       "`values` that is not an array"},
      {"a bad transaction id", {{"db", kDb}, {"statements", Json::array()}, {"tx", -1}}, "`tx`"},
      {"a fractional transaction id",
       {{"db", kDb}, {"statements", Json::array()}, {"tx", 1.5}},
       "`tx`"},
      {"a huge transaction id",
       {{"db", kDb}, {"statements", Json::array()}, {"tx", 1e300}},
       "`tx`"},
      {"an unknown transaction",
       {{"db", kDb}, {"statements", statements({{"DELETE FROM t", Json::array()}})}, {"tx", 999}},
       "unknown transaction id 999"},
      {"an unloaded database",
       {{"db", "sqlite:other.db"}, {"statements", Json::array()}},
       "not loaded"},
  };
  exec("INSERT INTO t (name) VALUES ('kept')");
  for (const Case& c : cases) {
    std::string text = error("batch", c.args);
    // Looks for the text anywhere in the message, unlike the batch failures above, which must
    // start with it.
    EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
  }
  // Two of the cases carry DELETE FROM t, so the row 'kept' would be gone if either had run.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 1);
}

TEST_F(SqlTest, ABatchInsideATransactionJoinsIt) {
  const std::int64_t tx = begin();
  exec("INSERT INTO t (name) VALUES ('first')", Json::array(), tx);
  Json answer =
      ok("batch", {{"db", kDb},
                   {"tx", tx},
                   {"statements", statements({{"INSERT INTO t (name) VALUES (?)", {"second"}},
                                              {"SELECT count(*) AS n FROM t", Json::array()}})}});
  // The count is 2 because the batch sees both the uncommitted 'first' of its transaction and its
  // own 'second'.
  EXPECT_EQ(answer[1]["rows"], Json::parse(R"([{"n":2}])"));
  RawDb other(app_dir / "test.db");
  EXPECT_EQ(other.count("t"), 0);  // not committed by the batch

  // A failing batch inside it undoes only itself; the transaction goes on.
  std::string text = error(
      "batch", {{"db", kDb},
                {"tx", tx},
                {"statements", statements({{"INSERT INTO t (name) VALUES (?)", {"third"}},
                                           {"INSERT INTO t (name) VALUES (?)", {"first"}}})}});
  // 'third' was already inserted when 'first' broke the UNIQUE rule, so the batch has one row of
  // its own to take back.
  EXPECT_EQ(text.rfind("batch statement at index 1 failed: UNIQUE constraint failed: t.name", 0),
            0u)
      << text;
  // Read with `tx`, since the rows are not committed yet. 'third' is gone, while 'first' and
  // 'second', written before the failed batch, are kept.
  EXPECT_EQ(rows("SELECT name FROM t ORDER BY id", Json::array(), tx),
            Json::parse(R"([{"name":"first"},{"name":"second"}])"));
  ok("commit", {{"tx", tx}});
  EXPECT_EQ(other.count("t"), 2);

  // A plain batch waits for an open transaction like any other statement.
  const std::int64_t holder = begin();
  // The call blocks until the holder's transaction ends, so on this thread the commit below would
  // never be reached. launch::async forces a real thread; a deferred task would not start before
  // get(). The holder is opened first, so the batch has to wait whether it arrives before or after
  // the insert.
  auto waiting = std::async(std::launch::async, [&] {
    return call("batch",
                {{"db", kDb}, {"statements", statements({{"DELETE FROM t", Json::array()}})}});
  });
  exec("INSERT INTO t (name) VALUES ('holder')", Json::array(), holder);
  ok("commit", {{"tx", holder}});
  Answer deleted = waiting.get();
  ASSERT_TRUE(deleted.ok) << deleted.text;
  // Three rows are 'first', 'second' and 'holder'. Had the batch run before the holder's insert,
  // it would have deleted only two.
  EXPECT_EQ(deleted.value[0]["rowsAffected"], 3);  // ran after the commit, not inside
}

}  // namespace
}  // namespace vorna
