// A private X display for the desktop tests, and what a person sees on it: windows, their
// geometry and hints, their pixels, and the close request a window manager sends.
import { execFile, spawn, type ChildProcess } from "node:child_process";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const run = promisify(execFile);
const closeHelper = fileURLToPath(new URL("./close-window.py", import.meta.url));

export interface Display {
  /** ":<n>", for DISPLAY. */
  name: string;
  /** The display's own D-Bus session, for DBUS_SESSION_BUS_ADDRESS: what the program and the web
   * view ask of the session bus (accessibility, portals) stays with this display's programs. */
  busAddress: string;
  stop(): Promise<void>;
}

/** Starts a child and reads the first line it writes on file descriptor 3. */
async function firstLineOnFd3(what: string, command: string, args: string[]): Promise<{ child: ChildProcess; line: string }> {
  const child: ChildProcess = spawn(command, args, { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let errors = "";
  child.stderr!.on("data", (chunk: Buffer) => (errors += chunk.toString()));
  const line = await new Promise<string>((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`${what} did not start in time: ${errors}`)), 60000);
    child.stdio[3]!.on("data", (chunk: Buffer) => {
      seen += chunk.toString();
      if (seen.includes("\n")) {
        clearTimeout(timer);
        resolve(seen.trim());
      }
    });
    child.once("error", (err) => {
      clearTimeout(timer);
      reject(err);
    });
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${what} ended with ${code}: ${errors}`));
    });
  });
  return { child, line };
}

function stopChild(child: ChildProcess): Promise<void> {
  return new Promise<void>((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve();
    child.once("exit", () => resolve());
    child.kill("SIGTERM");
  });
}

/**
 * Starts Xvfb on the first free display number (the server picks it and reports it, so files
 * running side by side never race for one), and a D-Bus session beside it on a socket the daemon
 * names itself.
 */
export async function startXvfb(width = 1600, height = 1000): Promise<Display> {
  const xvfb = await firstLineOnFd3("Xvfb", "Xvfb", [
    "-displayfd",
    "3",
    "-screen",
    "0",
    `${width}x${height}x24`,
    "-nolisten",
    "tcp",
    "-noreset",
  ]);
  let bus: { child: ChildProcess; line: string };
  try {
    bus = await firstLineOnFd3("dbus-daemon", "dbus-daemon", ["--session", "--nofork", "--nopidfile", "--print-address=3"]);
  } catch (err) {
    await stopChild(xvfb.child);
    throw err;
  }
  return {
    name: `:${xvfb.line}`,
    busAddress: bus.line,
    stop: async () => {
      await stopChild(bus.child);
      await stopChild(xvfb.child);
    },
  };
}

function x11Env(display: Display): NodeJS.ProcessEnv {
  return { ...process.env, DISPLAY: display.name };
}

/** The ids of the mapped windows whose title is exactly `title`. */
export async function windowsTitled(display: Display, title: string): Promise<string[]> {
  const pattern = `^${title.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`;
  try {
    const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--name", pattern], {
      env: x11Env(display),
    });
    return stdout.split("\n").filter(Boolean);
  } catch {
    return []; // xdotool answers 1 when nothing matches
  }
}

export interface Geometry {
  width: number;
  height: number;
}

export async function geometry(display: Display, id: string): Promise<Geometry> {
  const { stdout } = await run("xwininfo", ["-id", id], { env: x11Env(display) });
  const read = (label: string) => Number(new RegExp(`${label}:\\s+(\\d+)`).exec(stdout)?.[1]);
  return { width: read("Width"), height: read("Height") };
}

/** The window's properties as xprop prints them. */
export async function properties(display: Display, id: string, names: string[]): Promise<string> {
  const { stdout } = await run("xprop", ["-id", id, ...names], {
    env: x11Env(display),
    maxBuffer: 16 * 1024 * 1024,
  });
  return stdout;
}

/** The window's pixels as packed RGB. */
export async function pixels(display: Display, id: string): Promise<Buffer> {
  const { stdout } = await run("import", ["-window", id, "-depth", "8", "rgb:-"], {
    env: x11Env(display),
    encoding: "buffer",
    maxBuffer: 64 * 1024 * 1024,
  });
  return stdout;
}

export function distinctColours(rgb: Buffer): number {
  const seen = new Set<number>();
  for (let i = 0; i + 2 < rgb.length; i += 3) seen.add((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
  return seen.size;
}

/** How many pixels differ by more than `movedBy` in some channel between two looks of one size. */
export function changedPixels(a: Buffer, b: Buffer, movedBy: number): number {
  if (a.length !== b.length) return Number.POSITIVE_INFINITY;
  let changed = 0;
  for (let i = 0; i + 2 < a.length; i += 3) {
    if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) > movedBy) changed += 1;
  }
  return changed;
}

export async function screenshot(display: Display, id: string, file: string): Promise<void> {
  await run("import", ["-window", id, file], { env: x11Env(display) });
}

/** Sends WM_DELETE_WINDOW, as a window manager does for the close button or Alt+F4. */
export async function requestClose(display: Display, id: string): Promise<void> {
  await run("python3", [closeHelper, id], { env: x11Env(display) });
}

/** Polls `probe` until it answers a value that passes `done`, or fails after `timeoutMs`. */
export async function poll<T>(
  what: string,
  probe: () => Promise<T>,
  done: (value: T) => boolean,
  timeoutMs = 60000,
  intervalMs = 50,
): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  let last: T | undefined;
  for (;;) {
    last = await probe();
    if (done(last)) return last;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}; last seen: ${String(last)}`);
    await new Promise((r) => setTimeout(r, intervalMs));
  }
}
