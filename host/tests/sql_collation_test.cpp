// The Persian collation "fa", on every connection, against the shared list of names in the
// order a Persian reader expects.
#include <algorithm>
#include <fstream>
#include <random>

#include "services/sql/collation_fa.h"
#include "sql_harness.h"

namespace vorna {
namespace {

using namespace sql_testing;
using services::sql::compare_persian;

std::vector<std::string> expected_order() {
  std::ifstream in(fs::path(__FILE__).parent_path() / "fixtures" / "persian-order.json");
  Json doc = Json::parse(in);
  return doc.at("names").get<std::vector<std::string>>();
}

int sign(int n) { return (n > 0) - (n < 0); }

TEST(PersianCollation, ComparesByTheRulesOfTheAlphabet) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // -1: a first
  };
  const Case cases[] = {
      {"آب", "اب", -1},  // آ before ا
      {"ب", "پ", -1},    // پ after ب, though its code point is far above
      {"پ", "ت", -1},
      {"ز", "ژ", -1},
      {"ژ", "س", -1},
      {"ق", "ک", -1},
      {"ک", "گ", -1},
      {"گ", "ن", -1},
      {"ن", "ه", -1},
      {"ه", "ی", -1},
      {"كتاب", "کتاب", -1},       // the same letters; the bytes decide, never 0
      {"كتاب", "کتابها", -1},     // ك is ک
      {"علي", "علیرضا", -1},      // ي is ی
      {"موسى", "موسیقی", -1},     // ى is ی
      {"کالا ۹", "کالا ۱۰", -1},  // numbers by value
      {"کالا 9", "کالا ۱۰", -1},
      {"کالا ٩", "کالا 10", -1},
      {"کالا ۰۱۰", "کالا 9", 1},  // leading zeros do not count
      {"کالا 2", "کالا ۲", -1},   // the same value: the bytes decide
      {"ردیف ۱۲ب", "ردیف ۱۲الف", 1},
      {"کتاب\u200cها", "کتاب ها", 1},    // U+200C orders like a space; the bytes decide
      {"کتاب\u200cها", "کتابخانه", -1},  // a space before any letter
      {"کتاب فروشی", "کتاب\u200cها", -1},
      {"۱۲", "الف", -1},  // numbers before letters
      {"abc", "الف", 1},  // other characters after the alphabet
      {"", "ا", -1},
      {"", "", 0},
      {"ا", "ا", 0},
      {"\xff", "\xfe", 1},  // malformed bytes still order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(compare_persian(c.a, c.b)), c.order) << c.a << " | " << c.b;
    EXPECT_EQ(sign(compare_persian(c.b, c.a)), -c.order) << c.b << " | " << c.a;
  }
}

TEST_F(SqlTest, NamesSortAsAPersianReaderExpects) {
  const std::vector<std::string> names = expected_order();
  ASSERT_EQ(names.size(), 20u);
  std::vector<std::string> shuffled = names;
  std::mt19937 random(1403);
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  exec("CREATE TABLE people (name TEXT)");
  exec("CREATE INDEX people_name_fa ON people (name COLLATE fa)");
  for (const std::string& name : shuffled)
    exec("INSERT INTO people VALUES (?)", Json::array({name}));

  Json expected = Json::array();
  for (const std::string& name : names) expected.push_back({{"name", name}});
  EXPECT_EQ(rows("SELECT name FROM people ORDER BY name COLLATE fa"), expected);

  // Every connection has it: a new load, and an index made earlier still answers in order.
  ok("load", {{"db", kDb}});
  EXPECT_EQ(rows("SELECT name FROM people ORDER BY name COLLATE fa"), expected);
  EXPECT_EQ(rows("PRAGMA integrity_check")[0]["integrity_check"], "ok");
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(rows("SELECT name FROM people ORDER BY name COLLATE fa DESC"), expected);
}

}  // namespace
}  // namespace vorna
