// Several launches of the real program for one user: a profile (home, XDG folders, runtime
// folder) shared between them, and what the display tells about focus and windows.
import { execFile, spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { profileEnv, programPath, watchProgram, type Exit } from "./app";
import type { Display } from "./x11";

const run = promisify(execFile);

export const IDENTIFIER = "com.tomri.vorna-invoice-desktop";

export interface Profile {
  dir: string;
  runtimeDir: string;
  lockFile: string;
  socketFile: string;
  appDir: string;
  env(display: Display): NodeJS.ProcessEnv;
  remove(): Promise<void>;
}

export async function makeProfile(): Promise<Profile> {
  const dir = await mkdtemp(join(tmpdir(), "vorna-instance-"));
  const runtimeDir = join(dir, "run");
  await mkdir(runtimeDir, { mode: 0o700 });
  return {
    dir,
    runtimeDir,
    lockFile: join(runtimeDir, `${IDENTIFIER}-sim`),
    socketFile: join(runtimeDir, `${IDENTIFIER}-siw`),
    appDir: join(dir, "config", IDENTIFIER),
    env: (display) => profileEnv(display, dir, runtimeDir),
    remove: () => rm(dir, { recursive: true, force: true }),
  };
}

export interface Launch {
  process: ChildProcess;
  stderr(): string;
  exitWithin(timeoutMs: number): Promise<Exit>;
  /** Ends the process if it still runs. */
  kill(signal?: NodeJS.Signals): Promise<void>;
}

export function launchIn(display: Display, profile: Profile, args: string[] = []): Launch {
  if (!existsSync(programPath)) throw new Error(`the program is not built: ${programPath}`);
  const child = spawn(programPath, args, {
    cwd: profile.dir,
    stdio: ["ignore", "ignore", "pipe"],
    env: profile.env(display),
  });
  const watched = watchProgram(child);
  return {
    process: child,
    stderr: watched.stderr,
    exitWithin: watched.exitWithin,
    kill: (signal = "SIGKILL") => watched.end(signal),
  };
}

/** The window that has the keyboard focus, as xdotool prints it (a decimal id). */
export async function focusedWindow(display: Display): Promise<string> {
  try {
    const { stdout } = await run("xdotool", ["getwindowfocus"], { env: { ...process.env, DISPLAY: display.name } });
    return stdout.trim();
  } catch {
    return ""; // no window has the focus
  }
}

/** Every window titled exactly `title`, mapped or not. */
export async function allWindowsTitled(display: Display, title: string): Promise<string[]> {
  const pattern = `^${title.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`;
  try {
    const { stdout } = await run("xdotool", ["search", "--name", pattern], {
      env: { ...process.env, DISPLAY: display.name },
    });
    return stdout.split("\n").filter(Boolean);
  } catch {
    return [];
  }
}

/**
 * Takes the window off the screen the way a window manager iconifies it (there is none on the
 * test display): unmapped by someone other than the program, which GTK reads as minimised.
 */
export async function minimise(display: Display, id: string): Promise<void> {
  await run("xdotool", ["windowunmap", id], { env: { ...process.env, DISPLAY: display.name } });
}
