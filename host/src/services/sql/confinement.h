#pragma once
// What SQL sent by a page may do on a connection. It may reach only its own database file:
// no ATTACH or DETACH, no VACUUM INTO, no extensions, no fts3_tokenizer (which hands out and
// follows raw pointers), no writable schema, no change of the journal or sync mode, and no
// transaction statement (the host runs transactions itself). Every statement has a deadline,
// and a closing connection stops what is running.
#include <sqlite3.h>

#include <atomic>
#include <optional>
#include <string>

#include "services/sql/transactions.h"

namespace vorna::services::sql {

class Confinement {
 public:
  // Installs the authorizer and the progress handler on `db`, which must outlive this.
  Confinement(sqlite3* db, Clock::duration deadline);
  ~Confinement();
  Confinement(const Confinement&) = delete;
  Confinement& operator=(const Confinement&) = delete;

  // While one lives, statements are the host's own (transaction control) and pass.
  class Trusted {
   public:
    explicit Trusted(Confinement& c) : c_(c), was_(c.trusted_) { c_.trusted_ = true; }
    ~Trusted() { c_.trusted_ = was_; }
    Trusted(const Trusted&) = delete;
    Trusted& operator=(const Trusted&) = delete;

   private:
    Confinement& c_;
    bool was_;
  };

  // Around the run of one page statement: from here its deadline counts.
  void start_statement();
  void end_statement();
  // Around sqlite3_step, so statements that SQLite prepares while running one (VACUUM's own
  // temporary database) are told from those a page sends.
  void set_stepping(bool stepping) { stepping_ = stepping; }

  // From any thread while the connection is open: stops the statement running now and every
  // later page statement.
  void stop();

  // The reason to give for a failure with `rc`, when this refused or stopped the statement;
  // forgets it.
  std::optional<std::string> take_reason(int rc);

 private:
  static int authorize(void* self, int action, const char* a, const char* b, const char* db,
                       const char* trigger);
  static int progress(void* self);
  int refuse(std::string why);

  sqlite3* db_;
  const Clock::duration deadline_;
  bool trusted_ = false;
  bool stepping_ = false;
  bool armed_ = false;
  Clock::time_point expires_{};
  std::atomic<bool> stopping_{false};
  std::optional<std::string> reason_;
};

}  // namespace vorna::services::sql
