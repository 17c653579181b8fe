/*
 * Runs jobs on a single thread fed from jobs_, with mutex_ guarding the queue and stopping_. Since
 * post checks the flag under the same lock, no job can slip in after the loop has drained the
 * queue and returned.
 */
#include "services/sql/worker.h"

#include <pthread.h>

#include <stdexcept>

namespace vorna::services::sql {

Worker::Worker() : thread_([this] { loop(); }) {}

Worker::~Worker() { stop(); }

void Worker::post(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) throw std::runtime_error("the database connection is closed");
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Joins the thread, so a job must not call this.
  if (thread_.joinable()) thread_.join();
}

void Worker::loop() {
  pthread_setname_np(pthread_self(), "sql-worker");  // seen in a debugger and in /proc
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and everything queued has run
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, so others can queue meanwhile.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace vorna::services::sql
