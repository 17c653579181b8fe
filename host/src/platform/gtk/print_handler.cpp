/*
 * Prepares the prints that the web view starts. On the "print" signal, on_print takes the
 * requested sheet, turns it into a page setup and print settings, and hands both to the operation
 * before the dialog opens. The PrintHandler travels as raw signal data, so its fields are read
 * afresh at each print. The outcome arrives later through the operation's own signals, which are
 * only logged to stderr.
 */
#include "platform/gtk/print_handler.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/gtk/gobject_ref.h"

namespace vorna::platform::gtk {
namespace {

struct PaperSizeFree {
  void operator()(GtkPaperSize* size) const { gtk_paper_size_free(size); }
};
using PaperSize = std::unique_ptr<GtkPaperSize, PaperSizeFree>;

// The paper as it stands upright; the orientation turns it.
PaperSize paper_size(const PrintPage& page) {
  if (page.paper == "A4") return PaperSize(gtk_paper_size_new(GTK_PAPER_NAME_A4));
  if (page.paper == "A5") return PaperSize(gtk_paper_size_new(GTK_PAPER_NAME_A5));
  // The page gives its size as the sheet lies, while GTK wants it upright, so landscape swaps the
  // sides: a landscape 200 x 72 sheet becomes 72 wide and 200 high.
  const double width = page.landscape ? page.height_mm : page.width_mm;
  const double height = page.landscape ? page.width_mm : page.height_mm;
  const std::string name = "vorna-roll-" + page.paper;
  return PaperSize(
      gtk_paper_size_new_custom(name.c_str(), page.paper.c_str(), width, height, GTK_UNIT_MM));
}

Ref<GtkPageSetup> page_setup(const PrintPage& page, GtkPaperSize* size) {
  auto setup = Ref<GtkPageSetup>::adopt(gtk_page_setup_new());
  // This sets the size alone and leaves the new setup's default margins in place, so the four
  // margins are cleared one by one below.
  gtk_page_setup_set_paper_size(setup.get(), size);
  gtk_page_setup_set_orientation(
      setup.get(), page.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup.get(), 0, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup.get(), 0, GTK_UNIT_MM);
  return setup;
}

Ref<GtkPrintSettings> print_settings(WebKitPrintOperation* operation, const PrintHandler& handler,
                                     const std::optional<PrintPage>& page, GtkPaperSize* size) {
  // The operation owns these settings and may have none yet. Working on a copy keeps whatever else
  // they hold and leaves the operation's object untouched until the result is set.
  GtkPrintSettings* current = webkit_print_operation_get_print_settings(operation);
  auto settings = Ref<GtkPrintSettings>::adopt(current ? gtk_print_settings_copy(current)
                                                       : gtk_print_settings_new());
  if (page && size) {
    gtk_print_settings_set_paper_size(settings.get(), size);
    gtk_print_settings_set_orientation(settings.get(), page->landscape
                                                           ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                           : GTK_PAGE_ORIENTATION_PORTRAIT);
  }
  if (handler.output_file) {
    // The conversion gives null for a path that is not absolute; the output address then stays
    // unset, while printer and format still apply.
    auto uri =
        Owned<char>::adopt(g_filename_to_uri(handler.output_file->c_str(), nullptr, nullptr));
    gtk_print_settings_set_printer(settings.get(), "Print to File");
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    if (uri) gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  }
  return settings;
}

void on_finished(WebKitPrintOperation*, gpointer) {
  std::fprintf(stderr, "print: finished\n");
  std::fflush(stderr);
}

void on_failed(WebKitPrintOperation*, GError* error, gpointer) {
  std::fprintf(stderr, "print: failed: %s\n", error ? error->message : "unknown error");
  std::fflush(stderr);
}

gboolean on_print(WebKitWebView*, WebKitPrintOperation* operation, gpointer data) {
  const auto& handler = *static_cast<const PrintHandler*>(data);
  // Taking the sheet uses up the request, so a second print without a new request finds none. An
  // empty std::function would throw if called, hence the test.
  const std::optional<PrintPage> page = handler.take_page ? handler.take_page() : std::nullopt;
  // Declared outside the branch because print_settings needs it further down; it stays null when
  // there is no page.
  PaperSize size;
  if (page) {
    size = paper_size(*page);
    auto setup = page_setup(*page, size.get());
    webkit_print_operation_set_page_setup(operation, setup.get());
    std::fprintf(stderr, "print: dialog on %s %s %gx%g mm\n", page->paper.c_str(),
                 page->landscape ? "landscape" : "portrait", page->width_mm, page->height_mm);
  } else {
    std::fprintf(stderr, "print: dialog without a page setup\n");
  }
  std::fflush(stderr);
  // With neither a sheet nor a preset file, the operation keeps the settings it came with.
  if (page || handler.output_file) {
    auto settings = print_settings(operation, handler, page, size.get());
    webkit_print_operation_set_print_settings(operation, settings.get());
  }
  g_signal_connect(operation, "finished", G_CALLBACK(on_finished), nullptr);
  g_signal_connect(operation, "failed", G_CALLBACK(on_failed), nullptr);
  // The web view's own handler goes on to show the dialog with this setup.
  return FALSE;
}

}  // namespace

void connect_print_handler(WebKitWebView* view, PrintHandler& handler) {
  g_signal_connect(view, "print", G_CALLBACK(on_print), &handler);
}

}  // namespace vorna::platform::gtk
