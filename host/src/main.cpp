#include <pthread.h>

#include <cstdio>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  pthread_setname_np(pthread_self(), "main");
  std::string error;
  auto options = vorna::parse_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vorna-invoice: %s\n", error.c_str());
    return 2;
  }
  return vorna::run(*options, vorna::platform::create_desktop);
}
