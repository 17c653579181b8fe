// The platform of the headless mode: no dialog can show, so the tests that drive it say in
// advance what the user would have chosen.
#include <cstdio>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/platform.h"
#include "util/json_depth.h"

namespace vorna::platform {
namespace {

constexpr std::string_view kCancel = "cancel";

// Open and save dialogs draw on one queue, so the prepared answers must stand in the order the
// dialogs appear. The mutex guards the queue and the maximized flag, as calls may come from
// several threads.
class HeadlessPlatform final : public Platform {
 public:
  HeadlessPlatform(std::string title, std::vector<std::string> answers)
      : title_(std::move(title)), answers_(answers.begin(), answers.end()) {}

  std::optional<std::vector<std::string>> open_dialog(const OpenDialog& dialog) override {
    // The answer is used up even if the check below rejects it.
    auto answer = next_answer();
    if (!answer) return std::nullopt;
    std::vector<std::string> paths = answer_paths(*answer);
    // answer_paths never returns an empty list, so this catches two or more paths: ["/a","/b"]
    // throws unless the dialog allows several.
    if (paths.size() != 1 && !dialog.multiple)
      throw std::runtime_error("the prepared dialog answer holds " + std::to_string(paths.size()) +
                               " paths, but the dialog takes one");
    return paths;
  }

  std::optional<std::string> save_dialog(const SaveDialog& dialog) override {
    // Written out so that a test can read what the user would have been offered.
    std::fprintf(stderr, "dialog: save %s\n", save_request_json(dialog).c_str());
    // Taken after the request is written, so the line appears for a cancelled dialog too.
    auto answer = next_answer();
    if (!answer) return std::nullopt;
    std::vector<std::string> paths = answer_paths(*answer);
    if (paths.size() != 1)
      throw std::runtime_error("the prepared dialog answer holds " + std::to_string(paths.size()) +
                               " paths, but the save dialog takes one");
    return paths.front();
  }

  void message_box(const MessageBox& box) override {
    // Nothing waits for a user here; the call returns once the line is written.
    std::fprintf(stderr, "dialog: message %s%s%s\n", box.title ? box.title->c_str() : "",
                 box.title ? ": " : "", box.message.c_str());
  }

  std::optional<WindowState> main_window() override {
    WindowState s;
    s.title = title_;
    s.inner = Rect{0, 0, 1200, 800};
    // There is no frame, so outer and inner are the same 1200 x 800.
    s.outer = s.inner;
    s.visible = true;
    s.focused = true;
    s.monitors.push_back(Monitor{"headless", Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1080}, 1});
    // Both indexes point at the single monitor added above.
    s.current_monitor = 0;
    s.primary_monitor = 0;
    // Only the flag can change between calls, so the lock starts here. Maximizing leaves the sizes
    // above as they are.
    std::lock_guard lock(mutex_);
    s.maximized = maximized_;
    return s;
  }

  void toggle_maximize() override {
    std::lock_guard lock(mutex_);
    maximized_ = !maximized_;
  }

  void activate_main_window() override {}

  void open_url(const std::string& url) override {
    std::fprintf(stderr, "opener: not opened in headless mode: %s\n", url.c_str());
  }

  void reveal_item(const std::filesystem::path& path) override {
    std::fprintf(stderr, "opener: not revealed in headless mode: %s\n", path.c_str());
  }

  void set_print_page(const PrintPage& page) override {
    // Nothing prints without a window; the line lets a test read what the page asked for.
    std::fprintf(stderr, "print: page %s %s %gx%g mm\n", page.paper.c_str(),
                 page.landscape ? "landscape" : "portrait", page.width_mm, page.height_mm);
  }

 private:
  // One line of JSON: {"title", "defaultPath", "filters": [{"name", "extensions"}]}.
  static std::string save_request_json(const SaveDialog& dialog) {
    // Created as an array so that a dialog without filters gives [] and not null.
    nlohmann::json filters = nlohmann::json::array();
    for (const auto& f : dialog.filters)
      filters.push_back({{"name", f.name}, {"extensions", f.extensions}});
    // A missing title or default path is written as null, so the three keys are there in every
    // line.
    nlohmann::json request = {
        {"title", dialog.title ? nlohmann::json(*dialog.title) : nullptr},
        {"defaultPath", dialog.default_path ? nlohmann::json(*dialog.default_path) : nullptr},
        {"filters", filters}};
    // The -1 keeps the output on one line. Bytes that are not valid UTF-8, which a path may hold,
    // are replaced; the default would throw.
    return request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  // The next prepared answer; nullopt for "cancel" and once the answers are used up.
  std::optional<std::string> next_answer() {
    std::lock_guard lock(mutex_);
    if (answers_.empty()) return std::nullopt;
    std::string answer = std::move(answers_.front());
    // Removed before the comparison, so "cancel" uses up its turn like any other answer.
    answers_.pop_front();
    if (answer == kCancel) return std::nullopt;
    return answer;
  }

  static std::vector<std::string> answer_paths(const std::string& answer) {
    // Without a leading "[" the text is one path, taken as it stands, even when empty. A path that
    // itself begins with "[" has to be given inside a JSON array.
    if (answer.empty() || answer.front() != '[') return {answer};
    // The depth is checked before parsing. Too deep a text becomes a discarded value, which is
    // also what parse returns for bad syntax with exceptions off, so both end in the error below.
    auto json = util::json_depth_within(answer)
                    ? nlohmann::json::parse(answer, nullptr, false)
                    : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!json.is_array() || json.empty())
      throw std::runtime_error("the prepared dialog answer is not a JSON array of paths: " +
                               answer);
    std::vector<std::string> paths;
    for (const auto& p : json) {
      // The type is tested first because get_ref throws its own error on a value that is not a
      // string.
      if (!p.is_string() || p.get_ref<const std::string&>().empty())
        throw std::runtime_error("the prepared dialog answer is not a JSON array of paths: " +
                                 answer);
      paths.push_back(p.get<std::string>());
    }
    return paths;
  }

  // Never changes after construction, so main_window reads it without the lock.
  const std::string title_;
  std::mutex mutex_;
  std::deque<std::string> answers_;
  bool maximized_ = false;
};

}  // namespace

std::unique_ptr<Platform> create_headless_platform(std::string window_title,
                                                   std::vector<std::string> dialog_answers) {
  return std::make_unique<HeadlessPlatform>(std::move(window_title), std::move(dialog_answers));
}

}  // namespace vorna::platform
