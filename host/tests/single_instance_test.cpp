// The single-instance guard: the hand-over text and its framing, and the guard itself on a
// runtime folder of the test's own (lock, socket, hand-over, release, the starting/ending case).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "app/host_env.h"
#include "events/event_hub.h"
#include "platform/platform.h"
#include "platform/posix/handover_frame.h"
#include "platform/single_instance.h"
#include "runtime/async_runtime.h"
#include "services/single_instance/handover.h"
#include "services/single_instance/single_instance_service.h"

namespace fs = std::filesystem;
using namespace vorna;
using platform::InstanceClaim;
using Outcome = InstanceClaim::Outcome;
namespace si = services::single_instance;

TEST(HandoverText, JoinsFolderAndArgumentsAndParsesBack) {
  const std::string text = si::handover_text("/home/u/کار", {"/usr/bin/vorna-invoice", "a b", ""});
  // The text is the folder and then each argument, joined by "|" and closed by one NUL. An empty
  // last argument leaves a "|" right before the NUL, so it comes back as an empty string instead
  // of vanishing.
  EXPECT_EQ(text, std::string("/home/u/کار|/usr/bin/vorna-invoice|a b|") + '\0');
  si::Handover h = si::parse_handover(text);
  EXPECT_EQ(h.cwd, "/home/u/کار");
  EXPECT_EQ(h.args, (std::vector<std::string>{"/usr/bin/vorna-invoice", "a b", ""}));
}

TEST(HandoverText, ParsesWhatOtherSendersMayWrite) {
  // `data` is a std::string so that a NUL inside it counts; the explicit length 13 covers
  // "/only/folder" (12) plus its NUL, and "/d|a" (4), the NUL and "|ignored" (8). Each malformed
  // byte becomes its own U+FFFD: the two bytes ff fe give two, a cut-off c3 gives one, and the
  // three-byte surrogate gives three.
  struct Case {
    std::string data;
    std::string cwd;
    std::vector<std::string> args;
  } cases[] = {
      {std::string("/only/folder\0", 13), "/only/folder", {}},  // no "|": no arguments
      {"/no/nul|x", "/no/nul", {"x"}},
      {std::string("/d|a\0|ignored", 13), "/d", {"a"}},  // the text ends at the NUL
      {"/d|\xff\xfe|\xc3", "/d", {"\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD"}},  // invalid UTF-8
      {"/d|\xed\xa0\x80", "/d", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},       // a surrogate
      {"", "", {}},
  };
  for (const Case& c : cases) {
    si::Handover h = si::parse_handover(c.data);
    EXPECT_EQ(h.cwd, c.cwd) << c.data;
    EXPECT_EQ(h.args, c.args) << c.data;
  }
}

TEST(HandoverFrame, CarriesKindAndLengthBeforeTheBytes) {
  // The header is four bytes of kind and four of length, so four bytes of data make a frame of 12.
  // The length is passed explicitly because the last data byte is a NUL, which a plain literal
  // would drop.
  std::string frame = platform::posix::encode_frame(1542, std::string("x|y\0", 4));
  ASSERT_EQ(frame.size(), 12u);
  // The kind 0x0606 reads the same in either byte order; it is the length, 04 00 00 00, that pins
  // the header to little-endian.
  EXPECT_EQ(frame.substr(0, 8), std::string("\x06\x06\0\0\x04\0\0\0", 8));  // 1542 = 0x0606
  auto header = platform::posix::decode_frame_header(frame);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->kind, 1542u);
  EXPECT_EQ(header->length, 4u);
  EXPECT_EQ(frame.substr(8), std::string("x|y\0", 4));

  // Seven bytes are one short of a header, so there is no partial answer. The header after it is
  // complete, but its length bytes 01 00 10 00 read as 0x100001, which is 1048577.
  EXPECT_FALSE(platform::posix::decode_frame_header(frame.substr(0, 7)));
  // A length above the limit is not read, whatever follows.
  EXPECT_FALSE(platform::posix::decode_frame_header(std::string("\x06\x06\0\0\x01\0\x10\0", 8)));
  // The sender's side keeps the same limit: one byte over it throws, so an oversized frame is
  // never built.
  EXPECT_THROW(
      platform::posix::encode_frame(1, std::string(platform::posix::kMaxFrameData + 1, 'a')),
      std::length_error);
}

namespace {

// Collects what a guard delivers. The mutex is there because a guard may call the receiver from
// another thread than the one reading the list. The receiver captures `this`, so a Received must
// outlive the guard it was given to; the tests declare it before the claim for that reason.
class Received {
 public:
  platform::HandoverReceiver receiver() {
    return [this](std::uint32_t kind, std::string_view data) {
      std::lock_guard lock(mutex_);
      // The view is copied into a string, as its bytes need not outlive the call.
      messages_.emplace_back(kind, std::string(data));
    };
  }
  // Returns a copy made under the lock, so a test can look through it while more messages arrive.
  std::vector<std::pair<std::uint32_t, std::string>> messages() {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<std::uint32_t, std::string>> messages_;
};

// Uses lstat, so a symbolic link would show as itself and not as its target. The result still
// holds the file type bits: mask it with 0777 for permissions. If lstat fails, the expectation is
// recorded and the zeroed mode 0 is returned.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode;
}

// Points XDG_RUNTIME_DIR at a fresh folder for each test, so a claim meets no lock or socket from
// elsewhere. The variable belongs to the whole process, so these tests must not run side by side
// in threads.
class GuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/vorna-si-test-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    dir_ = pattern;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied before setenv, which may invalidate the pointer from getenv. The optional keeps "was
    // not set" apart from "was set to an empty value", and TearDown restores either one.
    if (old) saved_ = old;
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_)
      ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(dir_);
  }
  // These two names must match what the guard creates: the claimed name plus "-sim" for the lock
  // and "-siw" for the socket. The existence checks below depend on it.
  fs::path lock() const { return dir_ / (name_ + "-sim"); }
  fs::path socket() const { return dir_ / (name_ + "-siw"); }
  InstanceClaim claim(Received& r, std::uint32_t kind = si::kHandoverKind,
                      const std::string& data = "") {
    return platform::claim_single_instance(name_, kind, data, r.receiver());
  }

  fs::path dir_;
  std::optional<std::string> saved_;
  const std::string name_ = "com.example.guard-test";
};

}  // namespace

TEST_F(GuardTest, FirstHoldsASecondHandsOverAndTheReleaseRemovesBoth) {
  Received first, second;
  InstanceClaim a = claim(first);
  ASSERT_EQ(a.outcome, Outcome::first) << a.note;
  EXPECT_EQ(mode_of(lock()) & 0777, 0600u);
  EXPECT_TRUE(S_ISSOCK(mode_of(socket())));
  EXPECT_EQ(mode_of(socket()) & 0777, 0600u);

  const std::string text = si::handover_text("/work", {"vorna-invoice", "file.txt"});
  // Both claims are made in one process, yet the second still finds the first and hands its text
  // over.
  InstanceClaim b = claim(second, si::kHandoverKind, text);
  EXPECT_EQ(b.outcome, Outcome::handed_over) << b.note;
  EXPECT_FALSE(b.guard);
  // Handled before the sender was let go.
  auto got = first.messages();
  // Exactly one message: the first claim's own empty data was not delivered to itself.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, si::kHandoverKind);
  EXPECT_EQ(got[0].second, text);

  // Any kind reaches the receiver, which decides (the service ignores other kinds).
  EXPECT_EQ(claim(second, 7, "x").outcome, Outcome::handed_over);
  EXPECT_EQ(first.messages().at(1).first, 7u);

  a.guard.reset();
  EXPECT_FALSE(fs::exists(lock()));
  EXPECT_FALSE(fs::exists(socket()));
  // With both files gone the name is free again, so the next claim is a first one and not a
  // hand-over.
  InstanceClaim c = claim(second);
  EXPECT_EQ(c.outcome, Outcome::first) << c.note;
}

TEST_F(GuardTest, LeftoversOfACrashedInstanceDoNotStopANewStart) {
  // A lock file nobody holds, and a socket file nobody listens on.
  { std::ofstream(lock().string()) << ""; }
  {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path has 52 characters (25 for the folder, a slash, 26 for the file), which fits the 108
    // bytes of sun_path on Linux.
    std::strcpy(addr.sun_path, socket().c_str());
    // bind creates the socket file and close does not remove it, which is the state a crash
    // leaves. A later bind to the same path fails while the file exists, so a new start has to
    // deal with it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }
  Received first, second;
  InstanceClaim a = claim(first);
  ASSERT_EQ(a.outcome, Outcome::first) << a.note;
  // A delivered message shows that the socket is now a live one and not the leftover file.
  EXPECT_EQ(claim(second, si::kHandoverKind, "/x|y").outcome, Outcome::handed_over);
  EXPECT_EQ(first.messages().size(), 1u);
}

TEST_F(GuardTest, AHeldLockWithoutReceiverMeansAnOrdinaryStartWithoutTheGuard) {
  // Another instance that is still starting (or already ending): locked, no socket.
  int held = ::open(lock().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  // flock belongs to the open file description, so this lock also blocks a claim made in the same
  // process through its own open.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  Received r;
  InstanceClaim c = claim(r);
  EXPECT_EQ(c.outcome, Outcome::unguarded);
  EXPECT_FALSE(c.guard);
  EXPECT_FALSE(fs::exists(socket()));  // it made no socket of its own
  ::close(held);
}

TEST_F(GuardTest, WithoutARuntimeFolderAPrivateOneUnderTmpIsUsed) {
  ::unsetenv("XDG_RUNTIME_DIR");
  // The process id in the name keeps parallel runs of the tests apart, since /tmp is shared. The
  // expected folder is the name plus the user id.
  const std::string name = "com.example.guard-test-" + std::to_string(::getpid());
  const fs::path folder = fs::path("/tmp") / (name + "-" + std::to_string(::getuid()));
  fs::remove_all(folder);
  Received r;
  {
    // The inner block releases this guard before the folder's mode is changed, so the second claim
    // below is refused for the mode and not because the name is taken.
    InstanceClaim c = platform::claim_single_instance(name, 1, "", r.receiver());
    ASSERT_EQ(c.outcome, Outcome::first) << c.note;
    EXPECT_EQ(mode_of(folder) & 0777, 0700u);
    EXPECT_TRUE(fs::exists(folder / (name + "-siw")));
  }
  // A folder others may read is not trusted with the guard.
  ::chmod(folder.c_str(), 0755);
  InstanceClaim c = platform::claim_single_instance(name, 1, "", r.receiver());
  EXPECT_EQ(c.outcome, Outcome::unguarded);
  EXPECT_NE(c.note.find("not a private folder"), std::string::npos) << c.note;
  fs::remove_all(folder);
}

TEST_F(GuardTest, AHandOverFromAnotherUserIsNotHeard) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  Received first;
  InstanceClaim a = claim(first);
  ASSERT_EQ(a.outcome, Outcome::first) << a.note;
  // Open the way to the socket, so only the peer check stands between.
  ::chmod(dir_.c_str(), 0755);
  ::chmod(socket().c_str(), 0666);
  // Frame and address are prepared before the fork. The child of a process with several threads
  // may use only async-signal-safe calls until it ends, so it should not allocate.
  const std::string frame = platform::posix::encode_frame(si::kHandoverKind, "/x|y");
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, socket().c_str());
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once setuid has given up root, setgid would be refused. Exit codes
    // tell the stages apart: 3 for the change of user, 2 for the connection, 1 for an answer
    // received.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(2);
    // The guard may already have closed the connection: a refused write must not kill the child.
    (void)!::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    char answer;
    ::_exit(::read(fd, &answer, 1) == 1 ? 1 : 0);  // 0: closed without an answer
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(first.messages().empty());
}

namespace {

// Counts what the guard asks of the window.
class CountingPlatform final : public platform::Platform {
 public:
  // Atomic because the activation may come from the thread that runs the guard's receiver.
  std::atomic<int> activations = 0;
  std::optional<std::vector<std::string>> open_dialog(const platform::OpenDialog&) override {
    return std::nullopt;
  }
  std::optional<std::string> save_dialog(const platform::SaveDialog&) override {
    return std::nullopt;
  }
  void message_box(const platform::MessageBox&) override {}
  std::optional<platform::WindowState> main_window() override { return std::nullopt; }
  void toggle_maximize() override {}
  void activate_main_window() override { ++activations; }
  void open_url(const std::string&) override {}
  void reveal_item(const fs::path&) override {}
  void set_print_page(const platform::PrintPage&) override {}
};

}  // namespace

TEST_F(GuardTest, TheServiceBringsTheWindowForwardForAHandOverOnly) {
  events::EventHub events;
  runtime::AsyncRuntime runtime;
  HostEnv env{config::app_config(), HostPaths{}, events, runtime};
  CountingPlatform window;
  env.platform = &window;
  services::SingleInstanceService service(env, {"vorna-invoice"});
  // start() returns false when this launch should go on, and true when it has handed over and
  // should end.
  ASSERT_FALSE(service.start());  // the first launch

  const std::string id(env.config.identity.identifier);
  Received unused;
  auto send = [&](std::uint32_t kind, const std::string& data) {
    return platform::claim_single_instance(id, kind, data, unused.receiver()).outcome;
  };
  EXPECT_EQ(send(si::kHandoverKind, si::handover_text("/w", {"vorna-invoice", "--x"})),
            Outcome::handed_over);
  // Can be read without waiting, because the receiver has finished before the sender gets its
  // outcome.
  EXPECT_EQ(window.activations, 1);
  EXPECT_EQ(send(si::kHandoverKind, std::string("/folder-only\0", 13)), Outcome::handed_over);
  EXPECT_EQ(window.activations, 2);
  EXPECT_EQ(send(1541, si::handover_text("/w", {})), Outcome::handed_over);
  EXPECT_EQ(window.activations, 2);  // another kind is ignored

  // A second service (a later launch) hands over and ends.
  services::SingleInstanceService later(env, {"vorna-invoice"});
  // Both services share `env`, so the hand-over from `later` reaches `service` and raises the
  // count of the same window to 3.
  EXPECT_TRUE(later.start());
  EXPECT_EQ(window.activations, 3);

  service.shutdown();
  EXPECT_FALSE(fs::exists(dir_ / (id + "-sim")));
  EXPECT_FALSE(fs::exists(dir_ / (id + "-siw")));
  runtime.shutdown();
}
