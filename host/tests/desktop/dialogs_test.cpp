// GTK's file chooser and message box as the bridge commands use them, on a real display: the
// event loop (and so every other command) keeps running while a dialog is open, the answer is
// what the user picked, and the end of the application takes the dialogs down.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "platform/gtk/gtk_platform.h"

namespace fs = std::filesystem;
using vorna::platform::OpenDialog;
using vorna::platform::gtk::GtkPlatform;

namespace {

class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display"; }

  void SetUp() override {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window_, "main");
    gtk_widget_show(GTK_WIDGET(window_));
    platform_ = std::make_unique<GtkPlatform>([this] { return window_; }, [] {});
    char pattern[] = "/tmp/vorna-dialog-test-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    platform_->close();
    gtk_widget_destroy(GTK_WIDGET(window_));
    fs::remove_all(dir_);
  }

  // Runs the event loop until `done` holds or the time is up.
  bool spin_until(const std::function<bool()>& done, int ms = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      g_main_context_iteration(nullptr, FALSE);
      g_usleep(1000);
    }
    return true;
  }

  // The dialog on screen besides the main window, once there is one.
  GtkWidget* open_dialog_widget() {
    GtkWidget* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next)
      if (GTK_IS_DIALOG(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data)))
        found = GTK_WIDGET(it->data);
    g_list_free(all);
    return found;
  }

  template <typename T>
  static bool ready(std::future<T>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  GtkWindow* window_ = nullptr;
  std::unique_ptr<GtkPlatform> platform_;
  fs::path dir_;
};

}  // namespace

TEST_F(DialogTest, OtherCallsAnswerWhileAChooserIsOpenAndThePickIsTheAnswer) {
  const fs::path file = dir_ / "logo.png";
  std::ofstream(file) << "png";
  OpenDialog request;
  request.title = "تصویر";
  request.default_path = dir_.string();
  request.filters = {{"Images", {"png", "jpg"}}};
  auto picked = std::async(std::launch::async, [&] { return platform_->open_dialog(request); });

  GtkWidget* chooser = nullptr;
  ASSERT_TRUE(spin_until([&] { return (chooser = open_dialog_widget()) != nullptr; }));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chooser)), "تصویر");
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(chooser)), window_);

  // Another command meanwhile: answered while the chooser stays open.
  auto state = std::async(std::launch::async, [&] { return platform_->main_window(); });
  ASSERT_TRUE(spin_until([&] { return ready(state); }));
  auto s = state.get();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->title, "main");
  EXPECT_FALSE(ready(picked));

  ASSERT_TRUE(gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), file.c_str()));
  ASSERT_TRUE(spin_until([&] {
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser));
    bool selected = files != nullptr;
    g_slist_free_full(files, g_free);
    return selected;
  }));
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
  ASSERT_TRUE(spin_until([&] { return ready(picked); }));
  EXPECT_EQ(picked.get(), (std::vector<std::string>{file.string()}));
}

TEST_F(DialogTest, CancellingAnswersNothing) {
  auto saved = std::async(std::launch::async, [&] {
    return platform_->save_dialog({std::nullopt, "backup.zip", {{"Backup", {"zip"}}}});
  });
  GtkWidget* chooser = nullptr;
  ASSERT_TRUE(spin_until([&] { return (chooser = open_dialog_widget()) != nullptr; }));
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  ASSERT_TRUE(spin_until([&] { return ready(saved); }));
  EXPECT_EQ(saved.get(), std::nullopt);
}

TEST_F(DialogTest, TheEndOfTheApplicationTakesOpenDialogsDownAndAnswersAtOnce) {
  auto picked = std::async(std::launch::async, [&] { return platform_->open_dialog({}); });
  auto message = std::async(std::launch::async, [&] { platform_->message_box({"ذخیره شد"}); });
  ASSERT_TRUE(spin_until([&] {
    int dialogs = 0;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next)
      if (GTK_IS_DIALOG(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data))) ++dialogs;
    g_list_free(all);
    return dialogs == 2;
  }));
  platform_->close();
  ASSERT_TRUE(spin_until([&] { return ready(picked) && ready(message); }, 2000));
  EXPECT_EQ(picked.get(), std::nullopt);
  ASSERT_TRUE(spin_until([&] { return open_dialog_widget() == nullptr; }, 2000));
  // Later calls do not wait for a loop that no longer runs.
  auto later = std::async(std::launch::async, [&] { return platform_->main_window(); });
  ASSERT_EQ(later.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_FALSE(later.get().has_value());
}
