#pragma once
// The one write transaction a database allows at a time. The gate decides what may be handed
// to the database's worker and when: while a transaction is open only its own statements go
// through, and everything else (other statements, other transactions) waits its turn in
// arrival order. A transaction left without a statement for too long is given up, so a page
// closed half-way leaves no lock behind.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "services/sql/worker.h"

namespace vorna::services::sql {

using Clock = std::chrono::steady_clock;

struct TransactionLimits {
  // An open transaction that sees no statement for this long is rolled back.
  Clock::duration idle = std::chrono::seconds(5);
  // A statement or transaction that cannot start within this long fails instead of waiting.
  Clock::duration wait = std::chrono::seconds(30);
};

class TransactionGate {
 public:
  using Post = std::function<void(Job)>;
  // Called with the id of a transaction given up for idleness; must queue its rollback.
  using OnIdle = std::function<Job(std::int64_t tx)>;

  TransactionGate(std::string db, TransactionLimits limits, Post post, OnIdle on_idle);
  ~TransactionGate();
  TransactionGate(const TransactionGate&) = delete;
  TransactionGate& operator=(const TransactionGate&) = delete;

  // A statement outside any transaction: waits until no transaction is open and every earlier
  // waiter has gone, then queues the job.
  void admit(Job job);
  // Waits like admit, then makes `tx` the open transaction and queues `begin`.
  void open(std::int64_t tx, Job begin);
  // Queues a statement of the open transaction `tx`; throws for any other id.
  void within(std::int64_t tx, Job job);
  // Ends the open transaction `tx` (no statement of it is accepted afterwards) and queues
  // `end`, its commit or rollback; throws for any other id.
  void finish(std::int64_t tx, Job end);
  // Lets the next waiter in when the transaction ended by itself (its begin failed, or a
  // statement ended it on the connection). No effect for another id.
  void release(std::int64_t tx);
  // Refuses everything from now on: waiters fail, and an open transaction is ended by the
  // job `end` makes for it.
  void close(const std::function<Job(std::int64_t tx)>& end);

  bool holds(std::int64_t tx) const;

 private:
  [[noreturn]] void unknown(std::int64_t tx) const;
  // Waits for this caller's turn with no transaction open; leaves the turn taken.
  void wait_turn(std::unique_lock<std::mutex>& lock);
  Job tracked(std::int64_t tx, Job job);
  void watch();

  const std::string db_;
  const TransactionLimits limits_;
  const Post post_;
  const OnIdle on_idle_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t owner_ = 0;  // the open transaction, 0 when none
  int in_flight_ = 0;       // jobs of the open transaction queued or running
  Clock::time_point last_activity_{};
  std::deque<std::uint64_t> waiters_;  // arrival order
  std::uint64_t next_ticket_ = 1;
  bool closed_ = false;
  std::thread watchdog_;
};

}  // namespace vorna::services::sql
