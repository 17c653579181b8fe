/*
 * Wraps a window's Platform so that open and save dialogs go to a second, headless Platform made
 * from the prepared answers, while the other calls are forwarded to the window. The wrapper owns
 * the headless one and only borrows the window.
 */
#include "platform/answering_platform.h"

namespace vorna::platform {
namespace {

class AnsweringPlatform final : public Platform {
 public:
  AnsweringPlatform(Platform& window, std::vector<std::string> answers)
      : window_(window), answers_(create_headless_platform("", std::move(answers))) {}

  std::optional<std::vector<std::string>> open_dialog(const OpenDialog& dialog) override {
    // The window is not asked at all, so the test run does not wait for a user here.
    return answers_->open_dialog(dialog);
  }
  std::optional<std::string> save_dialog(const SaveDialog& dialog) override {
    return answers_->save_dialog(dialog);
  }
  void message_box(const MessageBox& box) override { window_.message_box(box); }
  std::optional<WindowState> main_window() override { return window_.main_window(); }
  void toggle_maximize() override { window_.toggle_maximize(); }
  void activate_main_window() override { window_.activate_main_window(); }
  void open_url(const std::string& url) override { window_.open_url(url); }
  void reveal_item(const std::filesystem::path& path) override { window_.reveal_item(path); }
  void set_print_page(const PrintPage& page) override { window_.set_print_page(page); }

 private:
  Platform& window_;
  // Both kinds of file dialog go to this one instance, which was given the whole answer list.
  std::unique_ptr<Platform> answers_;
};

}  // namespace

std::unique_ptr<Platform> answer_dialogs(Platform& window, std::vector<std::string> answers) {
  return std::make_unique<AnsweringPlatform>(window, std::move(answers));
}

}  // namespace vorna::platform
