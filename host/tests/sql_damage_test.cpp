// Damaged database files: refused before SQLite opens them, never written to once SQLite or
// its own check finds damage, by any connection to the file; a new file in its place is sound.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/sql/damage.h"
#include "sql_harness.h"

namespace vorna::sql_testing {
namespace {

using services::sql::header_problem;
using services::sql::kDamagedPrefix;

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool damaged_text(const std::string& text) {
  return text.find(kDamagedPrefix) != std::string::npos;
}

class SqlDamageTest : public SqlTest {
 protected:
  // A closed book of `rows` rows, whole in its file.
  std::string closed_book(int rows) {
    for (int i = 0; i < rows; ++i)
      exec("INSERT INTO t (name) VALUES (?)",
           Json::array({std::to_string(i) + std::string(200, 'x')}));
    ok("close", {{"db", kDb}});
    return bytes_of(app_dir / "test.db");
  }
};

TEST_F(SqlDamageTest, RefusesWhatTheHeaderShowsIsNoSoundDatabase) {
  const std::string sound = closed_book(300);
  std::string smashed = sound;
  for (int i = 0; i < 100; ++i) smashed[i] = static_cast<char>(i * 7);
  std::string bad_page_size = sound;
  bad_page_size[16] = 3;
  const struct {
    const char* kind;
    std::string bytes;
  } cases[] = {
      {"garbage", std::string(8192, 'g')},
      {"shorter than a header", sound.substr(0, 60)},
      {"a smashed header", smashed},
      {"an impossible page size", bad_page_size},
      {"cut in half", sound.substr(0, sound.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    write_bytes(app_dir / "test.db", c.bytes);
    EXPECT_TRUE(header_problem(app_dir / "test.db").has_value());
    EXPECT_TRUE(damaged_text(error("load", {{"db", kDb}})));
    EXPECT_EQ(bytes_of(app_dir / "test.db"), c.bytes);
  }
  fs::remove(app_dir / "test.db");
  fs::create_directory(app_dir / "test.db");
  EXPECT_TRUE(damaged_text(error("load", {{"db", kDb}})));
  fs::remove(app_dir / "test.db");
  // Missing and empty files are new books.
  EXPECT_FALSE(header_problem(app_dir / "test.db").has_value());
  write_bytes(app_dir / "test.db", "");
  EXPECT_FALSE(header_problem(app_dir / "test.db").has_value());
  ok("load", {{"db", kDb}});
  exec("CREATE TABLE fresh (x)");
}

TEST_F(SqlDamageTest, WritesNothingMoreOnceTheCheckFindsDamage) {
  const std::string sound = closed_book(2000);
  std::string damaged = sound;
  const std::size_t page = 4096;
  const std::size_t middle = (damaged.size() / page / 2) * page;
  for (std::size_t i = middle; i < middle + page; ++i) damaged[i] = static_cast<char>(i * 37 + 11);
  write_bytes(app_dir / "test.db", damaged);

  ok("load", {{"db", kDb}});
  constexpr const char* kCheck = "sqlite:./test.db";
  ok("load", {{"db", kCheck}});
  // SQLite's check answers its findings, or fails with the damage it met on the way.
  Answer findings =
      call("select", {{"db", kCheck}, {"query", "PRAGMA quick_check"}, {"values", Json::array()}});
  if (findings.ok)
    ASSERT_FALSE(findings.value.size() == 1 && findings.value[0]["quick_check"] == "ok");
  else
    ASSERT_TRUE(damaged_text(findings.text)) << findings.text;
  // Neither connection writes, nor a batch, nor a connection loaded anew.
  for (const char* db : {kDb, kCheck}) {
    EXPECT_TRUE(damaged_text(error(
        "execute", {{"db", db}, {"query", "CREATE TABLE probe (x)"}, {"values", Json::array()}})));
  }
  EXPECT_TRUE(damaged_text(
      error("batch", {{"db", kDb},
                      {"statements", Json::array({{{"query", "INSERT INTO t (name) VALUES ('y')"},
                                                   {"values", Json::array()}}})}})));
  // Reads of what is sound still answer.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM sqlite_schema WHERE name = 't'")[0]["n"], 1);
  EXPECT_TRUE(damaged_text(error("load", {{"db", kDb}})));
  ok("close", {});
  EXPECT_EQ(bytes_of(app_dir / "test.db"), damaged);

  // A file put in its place starts without the mark.
  fs::rename(app_dir / "test.db", app_dir / "aside.db");
  fs::remove(app_dir / "test.db-wal");
  fs::remove(app_dir / "test.db-shm");
  ok("load", {{"db", kDb}});
  exec("CREATE TABLE fresh (x)");
  EXPECT_EQ(bytes_of(app_dir / "aside.db"), damaged);
}

}  // namespace
}  // namespace vorna::sql_testing
