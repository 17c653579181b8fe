#pragma once
// The Persian collation "fa": names ordered as a Persian reader expects. The Persian alphabet
// in its own order (آ before ا, پ after ب, ژ after ز, ک گ after ق, ی last), with the Arabic
// forms ك as ک and ي, ى as ی; a run of digits (Latin, Persian or Arabic-Indic, mixed as they
// come) compared by its numeric value; U+200C ordered like a space. Spaces come first, then
// numbers, then the alphabet, then every other character by code point. Texts that are equal
// by these rules are ordered by their bytes, so the order is total and repeatable.
#include <sqlite3.h>

#include <string_view>

namespace vorna::services::sql {

inline constexpr const char* kPersianCollation = "fa";

// Negative, zero or positive as `a` sorts before, with or after `b` (both UTF-8).
int compare_persian(std::string_view a, std::string_view b);

// Registers the collation on the connection; throws with SQLite's text on failure.
void register_persian_collation(sqlite3* db);

}  // namespace vorna::services::sql
