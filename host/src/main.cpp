#include <pthread.h>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  pthread_setname_np(pthread_self(), "main");
#if defined(__GLIBC__)
  // Answers of a few megabytes (a report's rows) are mapped and given back when freed. With
  // the allocator's own sliding threshold the first such free raised it, and every later
  // large answer stayed in the heap for the rest of the run.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  std::string error;
  auto options = vorna::parse_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vorna-invoice: %s\n", error.c_str());
    return 2;
  }
  if (options->info != vorna::InfoRequest::none) {
    std::fputs(vorna::info_text(options->info).c_str(), stdout);
    return 0;
  }
  return vorna::run(*options, vorna::platform::create_desktop);
}
