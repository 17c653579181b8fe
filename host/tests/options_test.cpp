/*
 * Runs the option parser on made-up command lines and checks which information request comes out,
 * then checks the text printed for it. Each line goes through Argv, which supplies the mutable
 * argc and argv form that main receives, and info_of, which reduces the result to the request.
 */
#include "app/options.h"

#include "config/app_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pointers lead into the strings' own buffers, so words must not change once they are taken,
// and a copied Argv would still point into its source. No null pointer follows the last one, so a
// parser must go by argc.
struct Argv {
  std::vector<std::string> words;
  std::vector<char*> pointers;
  explicit Argv(std::vector<std::string> w) : words(std::move(w)) {
    for (auto& word : words) pointers.push_back(word.data());
  }
  int argc() const { return static_cast<int>(pointers.size()); }
  char** argv() { return pointers.data(); }
};

vorna::InfoRequest info_of(std::vector<std::string> words) {
  Argv a(std::move(words));
  std::string error;
  auto options = vorna::parse_options(a.argc(), a.argv(), error);
  EXPECT_TRUE(options.has_value()) << error;
  // EXPECT_TRUE does not stop the function, so a failed parse still needs a value here instead of
  // a read of an empty optional.
  return options ? options->info : vorna::InfoRequest::none;
}

}  // namespace

TEST(Options, HelpAndVersionAnswerWhateverElseIsGiven) {
  using vorna::InfoRequest;
  EXPECT_EQ(info_of({"vorna-invoice", "--help"}), InfoRequest::help);
  EXPECT_EQ(info_of({"vorna-invoice", "-h"}), InfoRequest::help);
  EXPECT_EQ(info_of({"vorna-invoice", "--version"}), InfoRequest::version);
  EXPECT_EQ(info_of({"vorna-invoice", "-V"}), InfoRequest::version);
  // A malformed option beside them is not an error: nothing is run.
  EXPECT_EQ(info_of({"vorna-invoice", "--port", "abc", "--version"}), InfoRequest::version);
  EXPECT_EQ(info_of({"vorna-invoice", "--port", "1", "--help"}), InfoRequest::help);
  EXPECT_EQ(info_of({"vorna-invoice", "--serve"}), InfoRequest::none);
  EXPECT_EQ(info_of({"vorna-invoice"}), InfoRequest::none);
}

TEST(Options, TheTextsNameTheProgramAndItsOptions) {
  const std::string version = vorna::info_text(vorna::InfoRequest::version);
  const auto& id = vorna::config::app_config().identity;
  EXPECT_EQ(version, std::string(id.product_name) + " " + std::string(id.version) + "\n");
  const std::string help = vorna::info_text(vorna::InfoRequest::help);
  // Searching backwards from position 0 can only match at the start, so the help text must begin
  // with the version line.
  EXPECT_EQ(help.rfind(version, 0), 0u);
  for (const char* option : {"--serve", "--port", "--app-dir", "--help", "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}
