/*
 * Runs the SQL of one database as jobs on its worker, while the calling thread waits for each
 * result. Statements and batches go through run, which checks the transaction state after the
 * body; begin, commit and rollback go straight to await. The gate is handed each job and posts
 * through the worker. The id in open_tx_ is compared and changed inside the jobs, next to the SQL
 * it describes, so it must follow what SQLite really holds open.
 */
#include "services/sql/database.h"

#include <cstdio>
#include <future>
#include <optional>

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

// Whole seconds are given as seconds, the rest as milliseconds: 5000 ms reads "5 s", 1500 ms reads
// "1500 ms".
std::string spoken(Clock::duration d) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace

Database::Database(std::string name, const std::filesystem::path& file, const Limits& limits)
    : name_(std::move(name)),
      limits_(limits),
      connection_(std::make_unique<Connection>(file, limits.statements)),
      gate_(
          name_, limits.transactions, [this](Job job) { worker_.post(std::move(job)); },
          [this](std::int64_t tx) {
            return rollback_job(tx, "it saw no statement for too long");
          }) {}

Database::~Database() { close(); }

// The mutex keeps close() from destroying the connection during the call; after a close the
// pointer is null and nothing happens.
void Database::stop() {
  std::lock_guard lock(connection_mutex_);
  if (connection_) connection_->stop();
}

void Database::close() {
  // Only the first call goes on, so the destructor may follow an explicit close. The order
  // matters: the running statement is interrupted, the gate gets its rollback jobs, the worker
  // stops, and only then is the connection destroyed, because jobs use it without taking the
  // mutex.
  if (closed_.exchange(true)) return;
  // A statement that would run for ever would otherwise keep the close (and the exit) waiting.
  stop();
  gate_.close([this](std::int64_t tx) { return rollback_job(tx, "its database was closed"); });
  worker_.stop();
  std::lock_guard lock(connection_mutex_);
  connection_.reset();
}

// Caller and worker compete to move the phase on from kWaiting, and exactly one wins. Either the
// body runs and the caller waits for its end, or it never runs at all. The bodies rely on this, as
// they capture the caller's arguments by reference. An exception in the body reaches the caller
// through the future.
template <typename T, typename F>
T Database::await(F&& body, const std::function<void(Job)>& hand_over, bool may_give_up) {
  enum : int { kWaiting, kRunning, kDropped };
  // Task and phase are shared because a dropped job may still sit in the queue after this call has
  // thrown.
  auto task = std::make_shared<std::packaged_task<T()>>(std::forward<F>(body));
  auto phase = std::make_shared<std::atomic<int>>(kWaiting);
  std::future<T> result = task->get_future();
  hand_over([task, phase] {
    int waiting = kWaiting;
    if (phase->compare_exchange_strong(waiting, kRunning)) (*task)();
  });
  if (may_give_up && result.wait_for(limits_.transactions.wait) == std::future_status::timeout) {
    int waiting = kWaiting;
    if (phase->compare_exchange_strong(waiting, kDropped))
      throw bridge::CommandError("database " + name_ + " is busy: gave up after " +
                                 spoken(limits_.transactions.wait) +
                                 " waiting for the statements ahead to finish");
    // Started meanwhile: it ends within its deadline.
  }
  return result.get();
}

// Called inside the job rather than before queueing, since a job ahead may have ended the
// transaction in the meantime.
void Database::expect_open(std::int64_t tx) const {
  if (open_tx_ != tx) throw bridge::CommandError("unknown transaction id " + std::to_string(tx));
}

// Brings the bookkeeping in line with SQLite after a body has run or failed. It returns true only
// when a statement outside any transaction left one open, which is then rolled back.
bool Database::settle(std::int64_t tx) {
  const bool open = connection_->in_transaction();
  if (tx == 0 && open) {
    // A transaction statement sent as a query would let other statements run inside it.
    try {
      connection_->exec("ROLLBACK");
    } catch (const std::exception&) {
    }
    return true;
  }
  if (tx != 0 && !open) {
    // The statement ended the transaction (or SQLite rolled it back after an error).
    open_tx_ = 0;
    gate_.release(tx);
  }
  return false;
}

template <typename T, typename F>
T Database::run(std::int64_t tx, F&& body) {
  if (tx == 0)
    return await<T>(
        [this, body = std::forward<F>(body)]() -> T {
          T result;
          try {
            result = body();
          } catch (...) {
            // The result is ignored here: the body's own error is the one the caller should see.
            settle(0);
            throw;
          }
          if (settle(0))
            throw bridge::CommandError(
                "a statement may not leave a transaction open; use plugin:sql|begin");
          return result;
        },
        [this](Job job) { gate_.admit(std::move(job)); }, true);
  return await<T>(
      [this, tx, body = std::forward<F>(body)]() -> T {
        expect_open(tx);
        try {
          T result = body();
          settle(tx);
          return result;
        } catch (...) {
          settle(tx);
          throw;
        }
      },
      [this, tx](Job job) { gate_.within(tx, std::move(job)); }, true);
}

ExecuteResult Database::execute(const std::string& query, const nlohmann::json& values,
                                std::int64_t tx) {
  return run<ExecuteResult>(tx, [&] { return connection_->execute(query, values); });
}

std::string Database::select(const std::string& query, const nlohmann::json& values,
                             std::int64_t tx) {
  return run<std::string>(tx, [&] { return connection_->select(query, values); });
}

Row Database::batch(const std::vector<Statement>& statements, std::int64_t tx) {
  if (statements.empty()) return Row::array();
  return run<Row>(tx, [&]() -> Row {
    const bool own = tx == 0;
    // Its own transaction takes the write lock at once; inside an open one, a savepoint
    // lets the batch be undone alone.
    connection_->exec(own ? "BEGIN IMMEDIATE" : "SAVEPOINT vorna_batch");
    // Used both when a statement fails and when the final COMMIT or RELEASE does.
    auto undo = [&] {
      if (!connection_->in_transaction()) return;  // SQLite already rolled it all back
      try {
        connection_->exec(own ? "ROLLBACK" : "ROLLBACK TO vorna_batch");
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; the RELEASE
        // removes it, so the outer transaction goes on as it was before the batch.
        if (!own) connection_->exec("RELEASE vorna_batch");
      } catch (const std::exception&) {
      }
    };
    Row answer = Row::array();
    // One budget covers the whole batch. With 100 bytes, if the first statement's rows take 60, a
    // 50-byte row of the second fails and the batch is undone.
    std::size_t answer_left = limits_.statements.answer_bytes;
    for (std::size_t i = 0; i < statements.size(); ++i) {
      try {
        answer.push_back(
            connection_->run_entry(statements[i].query, *statements[i].values, answer_left));
      } catch (const std::exception& e) {
        undo();
        std::string text = "batch statement at index " + std::to_string(i) +
                           " failed: " + e.what() + " (nothing of the batch was applied";
        // Undoing a savepoint leaves the outer transaction open, so finding none here means that
        // SQLite rolled back everything, including work done before the batch.
        if (!own && !connection_->in_transaction()) text += "; its transaction was rolled back";
        throw bridge::CommandError(text + ")");
      }
    }
    try {
      connection_->exec(own ? "COMMIT" : "RELEASE vorna_batch");
    } catch (const std::exception& e) {
      undo();
      throw bridge::CommandError(std::string("the batch could not be committed: ") + e.what() +
                                 " (nothing of it was applied)");
    }
    return answer;
  });
}

void Database::begin(std::int64_t tx) {
  await<void>(
      [this, tx] {
        try {
          // Immediate: the write lock is taken now, so no statement of it can fail later
          // for want of the lock.
          connection_->exec("BEGIN IMMEDIATE");
        } catch (...) {
          // No transaction came into being, so the gate must let go of this id; open_tx_ is set
          // only after BEGIN succeeds.
          gate_.release(tx);
          throw;
        }
        open_tx_ = tx;
      },
      [this, tx](Job job) { gate_.open(tx, std::move(job)); });
}

void Database::commit(std::int64_t tx) {
  await<void>(
      [this, tx] {
        expect_open(tx);
        // Cleared before COMMIT, so the id is spent whatever the outcome: a second commit, or an
        // idle rollback queued behind this job, no longer matches it.
        open_tx_ = 0;
        try {
          connection_->exec("COMMIT");
        } catch (const std::exception& e) {
          // A commit refused (a deferred constraint) would leave the write lock held with
          // nobody to release it.
          if (connection_->in_transaction()) {
            try {
              connection_->exec("ROLLBACK");
            } catch (const std::exception&) {
            }
          }
          throw bridge::CommandError(std::string(e.what()) + " (the transaction was rolled back)");
        }
      },
      [this, tx](Job job) { gate_.finish(tx, std::move(job)); });
}

void Database::rollback(std::int64_t tx) {
  await<void>(
      [this, tx] {
        expect_open(tx);
        open_tx_ = 0;
        // A failure here goes back to the caller, unlike in rollback_job, which can only log it.
        connection_->exec("ROLLBACK");
      },
      [this, tx](Job job) { gate_.finish(tx, std::move(job)); });
}

// The id is compared when the job runs, not when it is made, so a transaction that ended in
// between is left alone. The job keeps only the pointer `why`, so the text must outlive it; the
// callers here pass literals.
Job Database::rollback_job(std::int64_t tx, const char* why) {
  return [this, tx, why] {
    if (open_tx_ != tx) return;
    open_tx_ = 0;
    try {
      connection_->exec("ROLLBACK");
      std::fprintf(stderr, "sql: transaction %lld on %s rolled back: %s\n",
                   static_cast<long long>(tx), name_.c_str(), why);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "sql: rolling back transaction %lld on %s failed: %s\n",
                   static_cast<long long>(tx), name_.c_str(), e.what());
    }
  };
}

}  // namespace vorna::services::sql
