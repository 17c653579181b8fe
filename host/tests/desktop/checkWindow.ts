// The test host's window opened on a check page: its own profile and application folder,
// the page's console on the program's output, and the check page's "check: ..." lines read
// from there (ui/checks/autoRun.ts).
import { type ChildProcess, spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { copyFile, mkdir, mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { profileEnv, repoRoot, watchProgram, type WatchedProgram } from "./app";
import { type Display, poll } from "./x11";

/** VORNA_TESTHOST_BINARY points the tests at another build of the test host. */
export const testhostPath = process.env.VORNA_TESTHOST_BINARY ?? join(repoRoot, "build/host/vorna-invoice-testhost");

export interface CheckWindow {
  profile: string;
  appDir: string;
  /** The page's console lines and the program's own output. */
  stdout(): string;
  stderr(): string;
  /** Waits for a "check: <what>" line of the page. */
  waitForCheck(what: string, timeoutMs?: number): Promise<string>;
  program: WatchedProgram;
  dispose(): Promise<void>;
}

export interface CheckWindowOptions {
  /** The check page's address, "/checks/index.html?page=print&doc=a4&click=pdf". */
  startPath: string;
  /** Further options of the test host (--dialog-answer, --print-to-file). */
  args?: string[];
  /** Files put into the application folder before the start, by relative path. */
  appFiles?: Record<string, string>;
  /** The profile of an earlier window, to start the program again on the same folders (its
   * book and the web view's storage); it is left in place for its owner to remove. */
  profile?: string;
}

export async function openCheckWindow(display: Display, options: CheckWindowOptions): Promise<CheckWindow> {
  if (!existsSync(testhostPath)) throw new Error(`the test host is not built: ${testhostPath}`);
  const profile = options.profile ?? (await mkdtemp(join(tmpdir(), "vorna-check-")));
  const runtimeDir = join(profile, "run");
  const appDir = join(profile, "app");
  await mkdir(runtimeDir, { recursive: true, mode: 0o700 });
  await mkdir(appDir, { recursive: true });
  for (const [path, source] of Object.entries(options.appFiles ?? {})) {
    await mkdir(dirname(join(appDir, path)), { recursive: true });
    await copyFile(source, join(appDir, path));
  }
  const child: ChildProcess = spawn(testhostPath, ["--app-dir", appDir, "--start-path", options.startPath, ...(options.args ?? [])], {
    cwd: profile,
    stdio: ["ignore", "pipe", "pipe"],
    env: { ...profileEnv(display, profile, runtimeDir), VORNA_WEBVIEW_CONSOLE: "1" },
  });
  let out = "";
  child.stdout!.on("data", (chunk: Buffer) => (out += chunk.toString()));
  const program = watchProgram(child);
  return {
    profile,
    appDir,
    stdout: () => out,
    stderr: program.stderr,
    program,
    waitForCheck: (what, timeoutMs = 60000) =>
      poll(
        `the check page's "${what}" (output so far: ${out.slice(-2000)} ${program.stderr().slice(-2000)})`,
        // WebKit writes the console to whichever stream it holds; both are read.
        async () =>
          new RegExp(`check: ${what.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}([^\\n]*)`).exec(out + program.stderr())?.[1]?.trim() ?? null,
        (found): found is string => found !== null,
        timeoutMs,
        100,
      ) as Promise<string>,
    dispose: async () => {
      await program.end("SIGKILL");
      if (options.profile) return;
      // The web view's own processes may still be writing their storage as they end.
      await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
}

/** The file once it is whole: present and ending the way its format ends. */
export async function wholeFile(path: string, complete: (bytes: Buffer) => boolean, timeoutMs = 60000): Promise<Buffer> {
  const found = await poll(
    `the file ${path}`,
    async (): Promise<Buffer | null> => {
      try {
        const bytes = await readFile(path);
        return complete(bytes) ? bytes : null;
      } catch {
        return null;
      }
    },
    (bytes) => bytes !== null,
    timeoutMs,
    100,
  );
  return found!;
}
