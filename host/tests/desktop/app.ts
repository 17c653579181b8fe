// The real built program, started on a test display with a profile of its own.
import { spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Display } from "./x11";

export const repoRoot = fileURLToPath(new URL("../../..", import.meta.url));
/** VORNA_PROGRAM points the tests at another build of the program. */
export const programPath = process.env.VORNA_PROGRAM ?? join(repoRoot, "build/host/vorna-invoice");

export interface Exit {
  code: number | null;
  signal: NodeJS.Signals | null;
}

/** The program's environment on the display and its D-Bus session, with its home, XDG folders
 * and runtime folder (single-instance lock) in the profile folder. */
export function profileEnv(display: Display, profile: string, runtimeDir: string): NodeJS.ProcessEnv {
  return {
    ...process.env,
    DISPLAY: display.name,
    DBUS_SESSION_BUS_ADDRESS: display.busAddress,
    GDK_BACKEND: "x11",
    WAYLAND_DISPLAY: "",
    HOME: profile,
    XDG_CONFIG_HOME: join(profile, "config"),
    XDG_DATA_HOME: join(profile, "data"),
    XDG_CACHE_HOME: join(profile, "cache"),
    XDG_RUNTIME_DIR: runtimeDir,
  };
}

export interface WatchedProgram {
  stderr(): string;
  exited: Promise<Exit>;
  /** The exit, or an error once `timeoutMs` has passed. */
  exitWithin(timeoutMs: number): Promise<Exit>;
  /** Ends the process with the signal if it still runs, and waits for its exit. */
  end(signal: NodeJS.Signals): Promise<void>;
}

/** What a started program writes to its standard error, and its exit. */
export function watchProgram(child: ChildProcess): WatchedProgram {
  let errors = "";
  child.stderr!.on("data", (chunk: Buffer) => (errors += chunk.toString()));
  const exited = new Promise<Exit>((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code, signal) => resolve({ code, signal }));
  });
  return {
    stderr: () => errors,
    exited,
    exitWithin: (timeoutMs) =>
      Promise.race([
        exited,
        new Promise<Exit>((_, reject) =>
          setTimeout(() => reject(new Error(`the program did not end within ${timeoutMs} ms`)), timeoutMs).unref(),
        ),
      ]),
    end: async (signal) => {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill(signal);
        await exited.catch(() => undefined);
      }
    },
  };
}

export interface RunningApp {
  profile: string;
  stderr(): string;
  exited: Promise<Exit>;
  /** The exit, or an error once `timeoutMs` has passed. */
  exitWithin(timeoutMs: number): Promise<Exit>;
  /** Ends the process if it still runs and removes the profile. */
  dispose(): Promise<void>;
}

export async function launchApp(display: Display, env: Record<string, string> = {}): Promise<RunningApp> {
  if (!existsSync(programPath)) throw new Error(`the program is not built: ${programPath}`);
  const profile = await mkdtemp(join(tmpdir(), "vorna-desktop-"));
  const runtimeDir = join(profile, "run");
  await mkdir(runtimeDir, { mode: 0o700 });
  const child: ChildProcess = spawn(programPath, [], {
    cwd: profile,
    stdio: ["ignore", "ignore", "pipe"],
    env: { ...profileEnv(display, profile, runtimeDir), ...env },
  });
  const watched = watchProgram(child);
  return {
    profile,
    stderr: watched.stderr,
    exited: watched.exited,
    exitWithin: watched.exitWithin,
    dispose: async () => {
      await watched.end("SIGKILL");
      await rm(profile, { recursive: true, force: true });
    },
  };
}
