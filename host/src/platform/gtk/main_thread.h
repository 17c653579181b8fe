#pragma once
// Hands work to the main thread, the only one that may touch the window and the web view.
#include <functional>

namespace vorna::platform::gtk {

// Queues the job on the main thread's event loop; callable from any thread, never runs the job
// on the spot. Jobs run in the order they were posted.
void post_to_main(std::function<void()> job);

}  // namespace vorna::platform::gtk
