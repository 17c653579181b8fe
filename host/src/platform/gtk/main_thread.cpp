#include "platform/gtk/main_thread.h"

#include <glib.h>

#include <memory>

namespace vorna::platform::gtk {
namespace {

using Job = std::function<void()>;

gboolean run_job(gpointer data) {
  (*static_cast<Job*>(data))();
  return G_SOURCE_REMOVE;
}

void free_job(gpointer data) { std::unique_ptr<Job>(static_cast<Job*>(data)); }

}  // namespace

void post_to_main(std::function<void()> job) {
  auto boxed = std::make_unique<Job>(std::move(job));
  // Default priority, above redraws and idle work, so bridge answers are not held back.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_job, boxed.release(), free_job);
}

}  // namespace vorna::platform::gtk
