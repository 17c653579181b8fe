#include "app/run.h"

#include <signal.h>
#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/context.h"
#include "app/exit_deadline.h"
#include "app/exit_signals.h"
#include "app/host_env.h"
#include "app/own_commands.h"
#include "app/services.h"
#include "bridge/bridge.h"
#include "events/event_hub.h"
#include "headless/folder_lock.h"
#include "headless/headless_host.h"
#include "pages/site.h"
#include "platform/answering_platform.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/user_folders.h"
#include "runtime/async_runtime.h"
#include "services/fs/leftovers.h"
#include "services/single_instance/single_instance_service.h"
#include "services/sql/stop_on_exit.h"
#include "util/hex.h"

namespace fs = std::filesystem;

namespace vorna {
namespace {

HostPaths host_paths(const Options& options, const config::AppConfig& config) {
  HostPaths p;
  std::error_code ec;
  p.executable = platform::program_file();
  p.resource_dir = p.executable.parent_path();
  if (options.app_dir) {
    p.app_dir = fs::absolute(*options.app_dir);
    p.local_dir = p.app_dir / ".local";
  } else {
    auto folders = platform::app_folders(config.identity.identifier);
    p.app_dir = std::move(folders.app_dir);
    p.local_dir = std::move(folders.local_dir);
  }
  fs::create_directories(p.app_dir, ec);
  fs::create_directories(p.local_dir, ec);
  p.app_dir = fs::weakly_canonical(p.app_dir, ec);
  p.local_dir = fs::weakly_canonical(p.local_dir, ec);
  return p;
}

std::string invoke_key() {
  // A restarted headless host keeps its key, so a test's page can go on talking to it.
  if (const char* kept = std::getenv("VORNA_INVOKE_KEY"); kept && *kept) return kept;
  if (sodium_init() < 0) {
    std::fprintf(stderr, "fatal: no random source for the invoke key\n");
    std::abort();
  }
  unsigned char bytes[24];
  randombytes_buf(bytes, sizeof bytes);
  return util::hex_text(bytes);
}

[[noreturn]] void restart_process(const Options& options, const HostPaths& paths,
                                  std::uint16_t port, const std::string& key) {
  std::vector<std::string> args = options.args;
  if (options.serve) {
    // Same port and key, so the pages of a headless host can reconnect after the restart.
    std::vector<std::string> kept{args.front()};
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--port") {
        ++i;
        continue;
      }
      kept.push_back(args[i]);
    }
    kept.push_back("--port");
    kept.push_back(std::to_string(port));
    args = std::move(kept);
    ::setenv("VORNA_INVOKE_KEY", key.c_str(), 1);
  }
  std::string failure = platform::replace_process(paths.executable, std::move(args));
  std::fprintf(stderr, "fatal: the program could not be restarted: %s\n", failure.c_str());
  std::_Exit(1);
}

// A later desktop launch hands over to the running instance; true when it did and must end.
bool handed_over(bridge::Bridge& bridge) {
  auto* guard =
      dynamic_cast<services::SingleInstanceService*>(bridge.find_service("single-instance"));
  return guard && guard->start();
}

}  // namespace

int run(const Options& options, platform::DesktopFactory create_desktop) {
  // Under a file-size limit a write past it fails with EFBIG and is answered as an error; the
  // signal's default would end the program instead.
  ::signal(SIGXFSZ, SIG_IGN);
  // 1. The application builder: the shared state every service reaches through HostEnv.
  const config::AppConfig& config = config::app_config();
  events::EventHub events;
  runtime::AsyncRuntime runtime;
  HostEnv env{config, host_paths(options, config), events, runtime};
  env.headless = options.serve;
  // Held for the whole run, before anything in the folder is read or cleared.
  std::optional<headless::FolderLock> folder_lock;
  if (options.serve) {
    std::string why;
    folder_lock = headless::FolderLock::claim(env.paths.local_dir, env.paths.app_dir, why);
    if (!folder_lock) {
      std::fprintf(stderr, "vorna-invoice: %s\n", why.c_str());
      return 1;
    }
  }
  bridge::Bridge bridge(env);

  // 2. The nine services in their fixed order, then the built-in ones.
  register_services(bridge, env, options);
  // 3. The host's own commands.
  bridge.set_own_commands(own_commands());
  // 4. The window-event handler is part of the desktop window (close request → orderly exit).

  // 5. The compiled context, on a thread of its own.
  Context context = build_context();

  // 6. Run with that context.
  const pages::Site site{*context.pages, context.check_pages};
  std::string key = invoke_key();
  ::unsetenv("VORNA_INVOKE_KEY");
  int code = 0;
  bool restart = false;
  std::uint16_t port = 0;
  // The services' exit steps: databases closed, settings saved, the single-instance lock
  // released. Once an exit is asked for, they and the end follow within a few seconds.
  ExitDeadline deadline([&bridge] { bridge.shutdown(); });
  // Dialogs, window queries and links of the running mode; they outlive every command.
  std::unique_ptr<platform::Platform> headless_platform;
  std::unique_ptr<platform::Desktop> desktop;
  if (options.serve) {
    headless_platform = platform::create_headless_platform(std::string(config.window.title),
                                                           options.dialog_answers);
    env.platform = headless_platform.get();
    services::fs_ops::remove_leftovers(env.paths.app_dir);
    headless::HeadlessHost host(env, bridge, site, key);
    // The headless mode lets the calls in flight finish before it ends: a statement still
    // running is stopped first.
    services::StopStatementsOnExit stopping(host, bridge);
    EndOnTime control(stopping, deadline, end_process_now, [&options, &env, &host, &key] {
      return [&options, paths = env.paths, port = host.port(), key] {
        restart_process(options, paths, port, key);
      };
    });
    env.control = &control;
    ExitSignals signals([&control] { control.request_exit(0); });
    try {
      code = host.run(options.port);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "fatal: the application could not be run: %s\n", e.what());
      env.control = nullptr;
      deadline.run_exit_steps();
      return 1;
    }
    restart = host.restart_requested();
    port = host.port();
    env.control = nullptr;
  } else {
    desktop = create_desktop();
    EndOnTime control(*desktop, deadline, end_process_now, [&options, &env, &key] {
      return [&options, paths = env.paths, key] { restart_process(options, paths, 0, key); };
    });
    env.control = &control;
    env.platform = &desktop->platform();
    if (!options.dialog_answers.empty()) {
      headless_platform = platform::answer_dialogs(desktop->platform(), options.dialog_answers);
      env.platform = headless_platform.get();
    }
    ExitSignals signals([&control] { control.request_exit(0); });
    if (handed_over(bridge)) {
      env.control = nullptr;
      deadline.run_exit_steps();
      runtime.shutdown();
      return 0;
    }
    // Only the instance that owns the folder clears what an interrupted run left in it.
    services::fs_ops::remove_leftovers(env.paths.app_dir);
    platform::DesktopSetup setup{.env = env,
                                 .bridge = bridge,
                                 .pages = site,
                                 .invoke_key = key,
                                 .start_path = options.start_path.value_or(""),
                                 .print_to_file = std::nullopt};
    if (options.print_to_file) setup.print_to_file = fs::absolute(*options.print_to_file);
    code = desktop->run(setup);
    restart = desktop->restart_requested();
    env.control = nullptr;
  }
  // A window closed by the user ends here without a request: its clock starts now.
  deadline.start([code] { end_process_now(code); });
  deadline.run_exit_steps();
  // The commands still running finish before the bridge they use goes away.
  runtime.shutdown();
  deadline.finish();
  env.control = nullptr;
  env.platform = nullptr;
  if (restart) restart_process(options, env.paths, port, key);
  return code;
}

}  // namespace vorna
