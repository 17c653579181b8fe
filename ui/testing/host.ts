// Starts the real program in headless mode for a test: a fresh application folder, a home and
// XDG folders of its own (so files running side by side never meet in the user's folders), a
// free port, and the ready line read from its output.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

// From the module's own file path: a URL relative to import.meta.url is rewritten by Vite in jsdom tests.
export const REPO_ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const HOST_BINARY = process.env.VORNA_HOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice");

export interface RunningHost {
  url: string;
  key: string;
  appDir: string;
  process: ChildProcess;
  /** Everything the host wrote to stderr so far. */
  stderr(): string;
  /** How many times the host has announced it is serving: a restart announces again. */
  starts(): number;
  stop(): Promise<number | null>;
}

export interface HostOptions {
  appDir?: string;
  binary?: string;
  args?: string[];
  env?: Record<string, string>;
  keepAppDir?: boolean;
}

/** A home with its XDG folders for one host, so that nothing it writes lands in the user's. */
function ownHome(): { dir: string; env: Record<string, string> } {
  const dir = mkdtempSync(join(tmpdir(), "vorna-home-"));
  const runtimeDir = join(dir, "run");
  mkdirSync(runtimeDir, { mode: 0o700 });
  return {
    dir,
    env: {
      HOME: dir,
      XDG_CONFIG_HOME: join(dir, "config"),
      XDG_DATA_HOME: join(dir, "data"),
      XDG_CACHE_HOME: join(dir, "cache"),
      XDG_RUNTIME_DIR: runtimeDir,
    },
  };
}

export async function startHost(options: HostOptions = {}): Promise<RunningHost> {
  const appDir = options.appDir ?? mkdtempSync(join(tmpdir(), "vorna-app-"));
  const home = ownHome();
  const child = spawn(options.binary ?? HOST_BINARY, ["--serve", "--app-dir", appDir, ...(options.args ?? [])], {
    stdio: ["ignore", "pipe", "pipe"],
    env: { ...process.env, ...home.env, ...options.env },
  });
  let err = "";
  child.stderr!.on("data", (d: Buffer) => (err += d.toString()));
  let out = "";
  child.stdout!.on("data", (d: Buffer) => (out += d.toString()));
  const ready = await new Promise<{ url: string; key: string }>((resolveReady, reject) => {
    const timer = setTimeout(() => reject(new Error(`host did not start: ${err}`)), 60000);
    child.stdout!.on("data", () => {
      const m = /serving (http:\/\/127\.0\.0\.1:\d+)\/ key=([0-9a-f]+)/.exec(out);
      if (m) {
        clearTimeout(timer);
        resolveReady({ url: m[1]!, key: m[2]! });
      }
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`host exited with ${code} before it was ready: ${err}`));
    });
  });
  let exited: Promise<number | null> | null = null;
  const exitPromise = new Promise<number | null>((r) => child.on("exit", (code) => r(code)));
  return {
    ...ready,
    appDir,
    process: child,
    stderr: () => err,
    starts: () => out.match(/serving http:\/\/127\.0\.0\.1:\d+\/ key=/g)?.length ?? 0,
    stop: async () => {
      if (!exited) {
        exited = (async () => {
          if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
          const code = await exitPromise;
          if (!options.keepAppDir && !options.appDir) rmSync(appDir, { recursive: true, force: true });
          rmSync(home.dir, { recursive: true, force: true });
          return code;
        })();
      }
      return exited;
    },
  };
}
