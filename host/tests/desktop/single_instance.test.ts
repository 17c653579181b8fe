// One instance per user on a real display: a later launch hands over to the running window and
// ends, closing leaves nothing behind, and leftovers or a guard held by a starting instance never
// stop a start.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, lstatSync, readdirSync } from "node:fs";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { allWindowsTitled, focusedWindow, launchIn, makeProfile, minimise, type Launch, type Profile } from "./instance";
import { poll, requestClose, startXvfb, windowsTitled, type Display } from "./x11";

const TITLE = "Vorna Invoice - ورنا فاکتور";

describe("a single instance", () => {
  let display: Display;
  let profile: Profile;
  const launches: Launch[] = [];
  const cleanups: (() => void)[] = [];

  const launch = (args: string[] = []) => {
    const l = launchIn(display, profile, args);
    launches.push(l);
    return l;
  };
  const mainWindow = async () => {
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    return id!;
  };
  const closeAndExpectZero = async (first: Launch, id: string) => {
    await requestClose(display, id);
    expect(await first.exitWithin(60000)).toEqual({ code: 0, signal: null });
  };

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterEach(async () => {
    for (const c of cleanups.splice(0)) c();
    await Promise.all(launches.splice(0).map((l) => l.kill()));
    await profile?.remove();
  });
  afterAll(async () => {
    await display?.stop();
  });

  it("hands a second launch over: it ends with 0, and the first window comes back focused", async () => {
    profile = await makeProfile();
    const first = launch();
    const id = await mainWindow();
    // The guard's objects, the user's alone.
    expect(lstatSync(profile.lockFile).mode & 0o777).toBe(0o600);
    expect(lstatSync(profile.socketFile).isSocket()).toBe(true);
    expect(lstatSync(profile.socketFile).mode & 0o777).toBe(0o600);

    await minimise(display, id);
    await poll(
      "the window to be off screen",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 0,
    );
    expect(await focusedWindow(display)).not.toBe(id);

    // With arguments, which are not used.
    const second = launch(["--open", "invoice-00012.pdf"]);
    expect(await second.exitWithin(60000)).toEqual({ code: 0, signal: null });
    // Handled before the second launch ended: the window is back at once, and focused.
    expect(await windowsTitled(display, TITLE)).toEqual([id]);
    await poll(
      "the focus on the window",
      () => focusedWindow(display),
      (f) => f === id,
      60000,
    );
    expect(await allWindowsTitled(display, TITLE)).toEqual([id]);
    expect(first.process.exitCode).toBeNull();

    await closeAndExpectZero(first, id);
  });

  it("closing ends with 0 and releases the guard; the next launch starts anew", async () => {
    profile = await makeProfile();
    const first = launch();
    const id = await mainWindow();
    await closeAndExpectZero(first, id);
    expect(readdirSync(profile.runtimeDir)).toEqual([]);

    const again = launch();
    const id2 = await mainWindow();
    expect(existsSync(profile.socketFile)).toBe(true);
    await closeAndExpectZero(again, id2);
  });

  it("a start after a crash is not stopped by the lock and socket files left behind", async () => {
    profile = await makeProfile();
    const crashed = launch();
    await mainWindow();
    await crashed.kill("SIGKILL");
    expect(existsSync(profile.lockFile)).toBe(true);
    expect(existsSync(profile.socketFile)).toBe(true);
    await poll(
      "the window to go",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 0,
    );

    const first = launch();
    const id = await mainWindow();
    // It holds the guard again: a later launch hands over to it.
    const later = launch();
    expect(await later.exitWithin(60000)).toEqual({ code: 0, signal: null });
    expect(await allWindowsTitled(display, TITLE)).toEqual([id]);
    await closeAndExpectZero(first, id);
    expect(readdirSync(profile.runtimeDir)).toEqual([]);
  });

  it("a guard held by an instance still starting (lock, no socket) means an ordinary start", async () => {
    profile = await makeProfile();
    // The holder waits for the lock: the look below takes it for a moment, and a holder that gave
    // up at that moment would never hold it.
    const holder = spawn("flock", [profile.lockFile, "sleep", "60"], { stdio: "ignore" });
    cleanups.push(() => holder.kill("SIGKILL"));
    const taken = async () => spawnSync("flock", ["--nonblock", profile.lockFile, "true"]).status === 1;
    await poll("the lock to be held", taken, (held) => held);

    const first = launch();
    const id = await mainWindow();
    expect(first.stderr()).toContain("starting without the guard");
    expect(existsSync(profile.socketFile)).toBe(false);
    await closeAndExpectZero(first, id);
  });
});
