#include "services/sql/confinement.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vorna::services::sql {

namespace {

// SQLite asks for the progress check every this many virtual-machine steps: often enough to
// stop within a moment, rarely enough to cost nothing measurable.
constexpr int kProgressSteps = 4096;

bool same_name(const char* given, std::string_view name) {
  if (!given) return false;
  const std::string_view text(given);
  return std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::string spoken(Clock::duration d) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

constexpr const char* kClosing = "the statement was stopped: its database is closing";

}  // namespace

Confinement::Confinement(sqlite3* db, Clock::duration deadline) : db_(db), deadline_(deadline) {
  sqlite3_set_authorizer(db_, &Confinement::authorize, this);
  sqlite3_progress_handler(db_, kProgressSteps, &Confinement::progress, this);
}

Confinement::~Confinement() {
  sqlite3_progress_handler(db_, 0, nullptr, nullptr);
  sqlite3_set_authorizer(db_, nullptr, nullptr);
}

void Confinement::start_statement() {
  reason_.reset();
  expires_ = Clock::now() + deadline_;
  armed_ = true;
}

void Confinement::end_statement() {
  armed_ = false;
  stepping_ = false;
}

void Confinement::stop() {
  stopping_ = true;
  sqlite3_interrupt(db_);
}

std::optional<std::string> Confinement::take_reason(int rc) {
  std::optional<std::string> reason;
  reason.swap(reason_);
  // A stop that lands while the statement is still being prepared fails the prepare, not a step.
  if (!reason && stopping_ && ((rc & 0xff) == SQLITE_INTERRUPT || rc == SQLITE_AUTH))
    reason = kClosing;
  return reason;
}

int Confinement::refuse(std::string why) {
  if (!reason_) reason_ = std::move(why);
  return SQLITE_DENY;
}

int Confinement::authorize(void* self, int action, const char* a, const char* b, const char*,
                           const char*) {
  auto& c = *static_cast<Confinement*>(self);
  if (c.trusted_) return SQLITE_OK;
  switch (action) {
    case SQLITE_ATTACH:
      // VACUUM rebuilds the file through a private temporary database ("") of its own.
      if (c.stepping_ && a && *a == '\0') return SQLITE_OK;
      if (c.stepping_)
        return c.refuse(
            "VACUUM INTO is not allowed: a database is copied only by the host, inside the "
            "application folder");
      return c.refuse("ATTACH is not allowed: a query reaches only its own database file");
    case SQLITE_DETACH:
      return c.refuse("DETACH is not allowed: a query reaches only its own database file");
    case SQLITE_FUNCTION:
      if (same_name(b, "fts3_tokenizer"))
        return c.refuse("the function fts3_tokenizer is not allowed: it reaches program memory");
      if (same_name(b, "load_extension"))
        return c.refuse("the function load_extension is not allowed: no extension is loaded");
      return SQLITE_OK;
    case SQLITE_PRAGMA:
      if (same_name(a, "writable_schema"))
        return c.refuse("PRAGMA writable_schema is not allowed: the schema is changed by SQL only");
      for (const char* folder : {"temp_store_directory", "data_store_directory"})
        if (same_name(a, folder))
          return c.refuse(std::string("PRAGMA ") + folder +
                          " is not allowed: the database's files stay where the host keeps them");
      if (b && (same_name(a, "journal_mode") || same_name(a, "synchronous")))
        return c.refuse(
            "PRAGMA " + std::string(a) +
            " cannot be changed: the host keeps the write-ahead log with synchronous FULL");
      return SQLITE_OK;
    case SQLITE_SAVEPOINT:
      // A savepoint inside an open transaction only marks a part of it that may be undone
      // alone; outside one it would open a transaction of its own.
      // The batch's own savepoint is the host's: a page's RELEASE or ROLLBACK TO of it would
      // break the batch's all or nothing.
      if (same_name(b, "vorna_batch"))
        return c.refuse("the savepoint name vorna_batch is the host's own");
      if (!sqlite3_get_autocommit(c.db_)) return SQLITE_OK;
      [[fallthrough]];
    case SQLITE_TRANSACTION:
      // SQLite's own statements inside a running one (VACUUM) are not a page's.
      if (c.stepping_) return SQLITE_OK;
      return c.refuse("a query may not hold a transaction statement (" + std::string(a ? a : "") +
                      "); use plugin:sql|begin or plugin:sql|batch");
    default:
      return SQLITE_OK;
  }
}

int Confinement::progress(void* self) {
  auto& c = *static_cast<Confinement*>(self);
  if (!c.armed_) return 0;
  if (c.stopping_) {
    if (!c.reason_) c.reason_ = kClosing;
    return 1;
  }
  if (Clock::now() < c.expires_) return 0;
  if (!c.reason_)
    c.reason_ = "the statement ran longer than " + spoken(c.deadline_) + " and was stopped";
  return 1;
}

}  // namespace vorna::services::sql
