#pragma once
// The desktop window on Linux: GTK 3 and WebKitGTK.
#include <memory>
#include <mutex>

#include "platform/desktop.h"

namespace vorna::platform::gtk {

class GtkPlatform;

class GtkDesktop final : public Desktop {
 public:
  GtkDesktop();
  ~GtkDesktop() override;

  int run(const DesktopSetup& setup) override;
  bool restart_requested() const override;
  void request_exit(int code) override;
  void request_restart() override;
  Platform& platform() override;

  // Un-minimises the main window and gives it the keyboard focus; nothing else (the window is
  // not shown if hidden). Main thread only; does nothing while there is no window.
  void activate_main_window();

  struct MainState;  // the main thread's objects, shared with the jobs posted to it

 private:
  void request_end(int code, bool restart);

  std::shared_ptr<MainState> main_;
  std::unique_ptr<GtkPlatform> platform_;
  mutable std::mutex mutex_;
  bool end_requested_ = false;
  bool restart_ = false;
  int code_ = 0;
};

}  // namespace vorna::platform::gtk
