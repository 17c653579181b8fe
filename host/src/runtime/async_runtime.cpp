/*
 * Runs jobs from one queue on threads that are started on demand and kept until shutdown. The
 * queue, the idle count and the stop flag change only under the mutex.
 */
#include "runtime/async_runtime.h"

#include <cstdio>
#include <exception>

namespace vorna::runtime {

AsyncRuntime::AsyncRuntime(std::size_t max_workers) : max_workers_(max_workers) {}

AsyncRuntime::~AsyncRuntime() { shutdown(); }

void AsyncRuntime::shutdown() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Taken out so that joining happens without the mutex, which the workers need to finish. A
    // second call finds no threads to join.
    workers.swap(workers_);
  }
  wake_.notify_all();
  for (auto& t : workers) t.join();
}

void AsyncRuntime::spawn(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back(std::move(job));
  // Idle workers may already be due for queued jobs: with one idle and two jobs queued, another
  // thread is needed.
  if (idle_ < jobs_.size() && workers_.size() < max_workers_)
    workers_.emplace_back([this] { work(); });
  else
    wake_.notify_one();
}

void AsyncRuntime::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (jobs_.empty()) return;  // stopping, nothing left
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "background job failed: %s\n", e.what());
    }
    lock.lock();
  }
}

}  // namespace vorna::runtime
