#pragma once
// The one thread on which a database's statements run, one job at a time, in the order they
// were handed over.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vorna::services::sql {

using Job = std::function<void()>;

class Worker {
 public:
  Worker();
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Queues a job behind every job queued before it. Jobs must not throw.
  // Throws once the worker has been stopped.
  void post(Job job);
  // Runs every job already queued, then ends the thread. Later posts are refused.
  void stop();

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vorna::services::sql
