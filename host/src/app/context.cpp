/*
 * Collects pointers to the compiled-in configuration and page tables, checking on the way that the
 * start pages and the permission table are there. The work runs on a separate thread that reports
 * through a Job on the caller's stack; the caller joins it, then either returns the context or
 * ends the process.
 */
#include "app/context.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "acl/permission.hpp"
#include "app/embedded_pages.h"
#include "checks/check_pages.h"
#include "pages/table.h"

namespace vorna {
namespace {

// 8,388,608 bytes; the message for a failed thread creation spells the size out and must follow a
// change.
constexpr std::size_t kContextStack = 8 * 1024 * 1024;

struct Job {
  Context context;
  std::string error;
  bool ok = false;
};

void build(Job& job) {
  // A switch for the tests of the failure path: the process must end with 101 and open no window.
  if (const char* fail = std::getenv("VORNA_FAIL_CONTEXT"); fail && *fail == '1')
    throw std::runtime_error("context creation was made to fail (VORNA_FAIL_CONTEXT=1)");
  job.context.config = &config::app_config();
  job.context.pages = &embedded_pages();
  if (!job.context.pages->find("/index.html"))
    throw std::runtime_error("the embedded page table has no /index.html");
  job.context.check_pages = checks::check_pages();
  // A null check table is accepted; one that is present must contain its index page.
  if (job.context.check_pages && !job.context.check_pages->find("/checks/index.html"))
    throw std::runtime_error("the check page table has no /checks/index.html");
  if (acl::permissions().empty()) throw std::runtime_error("the permission table is empty");
}

void* thread_main(void* arg) {
  auto& job = *static_cast<Job*>(arg);
  pthread_setname_np(pthread_self(), "gen-context");
  try {
    build(job);
    job.ok = true;
  } catch (const std::exception& e) {
    // An exception leaving a thread's start function would terminate the process, so the message
    // travels back in the job.
    job.error = e.what();
  }
  return nullptr;
}

}  // namespace

Context build_context() {
  Job job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextStack);
  pthread_t thread;
  if (pthread_create(&thread, &attr, thread_main, &job) != 0) {
    pthread_attr_destroy(&attr);
    std::fprintf(stderr, "fatal: unable to create thread with 8MiB stack\n");
    std::abort();
  }
  pthread_attr_destroy(&attr);
  // The job lives in this stack frame, so the thread must have ended before it is read or goes out
  // of scope.
  pthread_join(thread, nullptr);
  if (!job.ok) {
    std::fprintf(stderr, "the generated context failed during its creation: %s\n",
                 job.error.c_str());
    std::fflush(stderr);
    // _Exit runs no atexit handlers or static destructors.
    std::_Exit(101);
  }
  return job.context;
}

}  // namespace vorna
