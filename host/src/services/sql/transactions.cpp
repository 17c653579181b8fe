/*
 * Lets callers in one at a time and hands their jobs to post_ while mutex_ is held, so the order
 * of admission is also the order of the queue. open sets owner_; finish, release, close or the
 * watchdog set it back to 0, which lets the front of waiters_ in. Jobs of the transaction are
 * wrapped by tracked, whose count and time stamp tell the watchdog when it is idle. post_ must
 * queue a job and not run it in place, because a tracked job locks mutex_ itself.
 */
#include "services/sql/transactions.h"

#include <algorithm>

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

std::string spoken(Clock::duration d) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace

TransactionGate::TransactionGate(std::string db, TransactionLimits limits, Post post,
                                 OnIdle on_idle)
    : db_(std::move(db)), limits_(limits), post_(std::move(post)), on_idle_(std::move(on_idle)) {
  watchdog_ = std::thread([this] { watch(); });
}

TransactionGate::~TransactionGate() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
  if (watchdog_.joinable()) watchdog_.join();
}

void TransactionGate::unknown(std::int64_t tx) const {
  throw bridge::CommandError("unknown transaction id " + std::to_string(tx));
}

void TransactionGate::wait_turn(std::unique_lock<std::mutex>& lock) {
  if (closed_) throw bridge::CommandError("database " + db_ + " is not loaded");
  const std::uint64_t ticket = next_ticket_++;
  waiters_.push_back(ticket);
  // The predicate is tested once more on timeout, so false means the time ran out and the turn
  // still had not come.
  const bool turn = changed_.wait_until(lock, Clock::now() + limits_.wait, [&] {
    return closed_ || (owner_ == 0 && waiters_.front() == ticket);
  });
  if (!turn || closed_) {
    // A waiter that gives up can stand anywhere in the line. With tickets 4, 5 and 6 waiting, 4
    // giving up makes 5 the front, and 5 must be woken to notice.
    waiters_.erase(std::find(waiters_.begin(), waiters_.end(), ticket));
    changed_.notify_all();
    if (closed_)
      throw bridge::CommandError("database " + db_ + " was closed before the statement could run");
    throw bridge::CommandError("database " + db_ + " is busy: gave up after " +
                               spoken(limits_.wait) + " waiting for an open transaction to finish");
  }
  waiters_.pop_front();
  changed_.notify_all();  // the next waiter checks again once the lock is free
}

void TransactionGate::admit(Job job) {
  std::unique_lock lock(mutex_);
  wait_turn(lock);
  post_(std::move(job));
}

void TransactionGate::open(std::int64_t tx, Job begin) {
  std::unique_lock lock(mutex_);
  wait_turn(lock);
  owner_ = tx;
  // The begin counts as in flight, so a transaction whose begin is still queued is not taken for
  // idle.
  in_flight_ = 1;
  last_activity_ = Clock::now();
  try {
    post_(tracked(tx, std::move(begin)));
  } catch (...) {
    owner_ = 0;
    in_flight_ = 0;
    changed_.notify_all();
    throw;
  }
}

void TransactionGate::within(std::int64_t tx, Job job) {
  std::lock_guard lock(mutex_);
  if (closed_ || owner_ != tx) unknown(tx);
  // Raised before the job is queued: from here the watchdog leaves the transaction alone, however
  // long the job sits behind others.
  ++in_flight_;
  try {
    post_(tracked(tx, std::move(job)));
  } catch (...) {
    --in_flight_;
    throw;
  }
}

void TransactionGate::finish(std::int64_t tx, Job end) {
  {
    std::lock_guard lock(mutex_);
    if (closed_ || owner_ != tx) unknown(tx);
    // Statements of tx queued earlier still run before the end. When they finish they find another
    // owner_ and leave the new count alone.
    owner_ = 0;
    in_flight_ = 0;
    // Queued under the lock: whatever is let in next runs after the end.
    post_(std::move(end));
  }
  changed_.notify_all();
}

void TransactionGate::release(std::int64_t tx) {
  {
    std::lock_guard lock(mutex_);
    if (owner_ != tx) return;
    owner_ = 0;
    in_flight_ = 0;
  }
  changed_.notify_all();
}

void TransactionGate::close(const std::function<Job(std::int64_t tx)>& end) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    if (owner_ != 0) {
      const std::int64_t tx = owner_;
      owner_ = 0;
      in_flight_ = 0;
      post_(end(tx));
    }
  }
  changed_.notify_all();
  // Joined without mutex_, which the watchdog needs in order to see closed_ and return.
  if (watchdog_.joinable()) watchdog_.join();
}

bool TransactionGate::holds(std::int64_t tx) const {
  std::lock_guard lock(mutex_);
  return !closed_ && owner_ == tx;
}

Job TransactionGate::tracked(std::int64_t tx, Job job) {
  return [this, tx, job = std::move(job)] {
    job();
    {
      std::lock_guard lock(mutex_);
      if (owner_ != tx) return;  // ended meanwhile; a later transaction is not ours to count
      --in_flight_;
      last_activity_ = Clock::now();
    }
    changed_.notify_all();
  };
}

void TransactionGate::watch() {
  std::unique_lock lock(mutex_);
  while (!closed_) {
    if (owner_ == 0 || in_flight_ > 0) {
      changed_.wait(lock);
      continue;
    }
    // With an idle limit of 5 s and the last statement done at second 10, the deadline is 15. A
    // statement that finishes at 13 moves it to 18, so the deadline is worked out anew after every
    // wake-up.
    const Clock::time_point deadline = last_activity_ + limits_.idle;
    if (Clock::now() < deadline) {
      changed_.wait_until(lock, deadline);
      continue;
    }
    const std::int64_t tx = owner_;
    owner_ = 0;
    try {
      post_(on_idle_(tx));
    } catch (...) {
      // The worker is stopping; closing rolls back whatever is still open.
    }
    changed_.notify_all();
  }
}

}  // namespace vorna::services::sql
