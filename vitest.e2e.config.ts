import { availableParallelism } from "node:os";
import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

// Browser and desktop tests: Playwright driving Debian's Chromium, and the real window under Xvfb.
//
// Files run side by side, so a test file must not share anything with another run:
// - no fixed port: startHost lets the host pick a free one; a server of the test's own listens on
//   port 0;
// - no fixed display: a desktop file starts its own Xvfb (startXvfb or desktopSuite), which picks a
//   free display number and brings its own D-Bus session; never read DISPLAY from the environment;
// - no fixed folder or file name under /tmp: make scratch folders with mkdtemp, and write
//   screenshots under shotsDir() (test-results/ in the worktree);
// - no profile of the user: launchApp, makeProfile and openCheckWindow give the program its own
//   home, XDG folders and runtime folder (single-instance lock), and startHost gives the headless
//   host its own home and XDG folders.
// VORNA_E2E_WORKERS sets how many files run at once (half the cores, at least two, by default).
const workers = Number(process.env.VORNA_E2E_WORKERS) || Math.max(2, Math.floor(availableParallelism() / 2));

// The test host's loopback origins are compiled in with the build tree's ports
// (host/tools/test-host.cmake): sms-panel and sms-sending both serve the SMS gateway's port, so the
// second of them to start waits in LoopbackServer.start until the first has closed it.
// The maker's port is another matter: every page of the test host asks it for an update (the
// start page and the menu's notice do), and updates serves it a version three ahead, which sends
// any other file's start page to the forced update. So updates runs alone, after the others.
const ALONE = ["ui/e2e/updates.test.ts"];

export default defineConfig({
  resolve: { alias: { "@": fileURLToPath(new URL("./ui", import.meta.url)) } },
  test: {
    projects: [
      {
        extends: true,
        test: { name: "side by side", include: ["ui/e2e/**/*.test.ts", "host/tests/desktop/**/*.test.ts"], exclude: ALONE },
      },
      { extends: true, test: { name: "alone", include: ALONE, sequence: { groupOrder: 1 } } },
    ],
    maxWorkers: workers,
    environment: "node",
    // A case of many steps takes minutes while the machine is busy with other builds and runs: the
    // budget is there for a case that hangs, not for a slow one.
    testTimeout: 300000,
    hookTimeout: 300000,
    retry: 0,
    // A read through the host and a redraw can take many seconds on a loaded machine: the limit is
    // for a state that never comes.
    expect: { poll: { timeout: 60000, interval: 100 } },
  },
});
