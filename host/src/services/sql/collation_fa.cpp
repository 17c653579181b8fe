#include "services/sql/collation_fa.h"

#include <array>
#include <cstdint>
#include <string>

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

// The alphabet in Persian order; a letter's weight is its place here.
constexpr std::array<char32_t, 33> kAlphabet = {
    U'آ', U'ا', U'ب', U'پ', U'ت', U'ث', U'ج', U'چ', U'ح', U'خ', U'د',
    U'ذ', U'ر', U'ز', U'ژ', U'س', U'ش', U'ص', U'ض', U'ط', U'ظ', U'ع',
    U'غ', U'ف', U'ق', U'ک', U'گ', U'ل', U'م', U'ن', U'و', U'ه', U'ی',
};

// The classes in their order; within a class, the weight decides.
enum class Kind : int { kSpace = 0, kNumber = 1, kLetter = 2, kOther = 3 };

struct Token {
  Kind kind;
  std::uint32_t weight = 0;  // letter place or code point
  std::string_view digits;   // for a number: the run, as bytes
};

// The value of a digit of any of the three scripts, or -1.
int digit_value(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'۰' && c <= U'۹') return static_cast<int>(c - U'۰');
  if (c >= U'٠' && c <= U'٩') return static_cast<int>(c - U'٠');
  return -1;
}

// Decodes one UTF-8 character at `pos`, advancing it. A malformed byte stands for itself,
// above every code point, so malformed texts still order in a fixed way.
char32_t next_char(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || pos + static_cast<std::size_t>(length) > s.size()) {
    ++pos;
    return 0x110000u + lead;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0x110000u + lead;
    }
    c = (c << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(length);
  return c;
}

Token classify(char32_t c) {
  if (c == U' ' || c == U'\u200C') return {Kind::kSpace, 0, {}};
  if (c == U'ك') c = U'ک';
  if (c == U'ي' || c == U'ى') c = U'ی';
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    if (kAlphabet[i] == c) return {Kind::kLetter, static_cast<std::uint32_t>(i) + 1, {}};
  return {Kind::kOther, static_cast<std::uint32_t>(c), {}};
}

// Reads the next token at `pos`: a whole run of digits, or one character.
Token next_token(std::string_view s, std::size_t& pos) {
  const std::size_t start = pos;
  char32_t c = next_char(s, pos);
  if (digit_value(c) < 0) return classify(c);
  std::size_t end = pos;
  while (end < s.size()) {
    std::size_t after = end;
    if (digit_value(next_char(s, after)) < 0) break;
    end = after;
  }
  pos = end;
  return {Kind::kNumber, 0, s.substr(start, end - start)};
}

// Compares two runs of digits by value: leading zeros aside, the longer run is the larger.
int compare_numbers(std::string_view a, std::string_view b) {
  auto values = [](std::string_view run) {
    std::string out;
    std::size_t pos = 0;
    while (pos < run.size())
      out.push_back(static_cast<char>('0' + digit_value(next_char(run, pos))));
    const std::size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? std::string() : out.substr(first);
  };
  const std::string x = values(a), y = values(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

int collate(void*, int a_size, const void* a_data, int b_size, const void* b_data) {
  return compare_persian(
      std::string_view(static_cast<const char*>(a_data), static_cast<std::size_t>(a_size)),
      std::string_view(static_cast<const char*>(b_data), static_cast<std::size_t>(b_size)));
}

}  // namespace

int compare_persian(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const Token x = next_token(a, i), y = next_token(b, j);
    if (x.kind != y.kind) return static_cast<int>(x.kind) < static_cast<int>(y.kind) ? -1 : 1;
    if (x.kind == Kind::kNumber) {
      if (int n = compare_numbers(x.digits, y.digits); n != 0) return n;
      continue;
    }
    if (x.weight != y.weight) return x.weight < y.weight ? -1 : 1;
  }
  if (i < a.size()) return 1;  // the shorter text first
  if (j < b.size()) return -1;
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}

void register_persian_collation(sqlite3* db) {
  if (sqlite3_create_collation_v2(db, kPersianCollation, SQLITE_UTF8, nullptr, &collate, nullptr) !=
      SQLITE_OK)
    throw bridge::CommandError(sqlite3_errmsg(db));
}

}  // namespace vorna::services::sql
