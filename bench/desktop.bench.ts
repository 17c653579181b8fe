// Desktop start-up: the real program's window, from launch to the first screen's data, against a
// bare web-view window (host/tests/desktop/bare_window.cpp: one trivial page, one round trip) on
// the same virtual display in the same run. Goal: at most 1.6 times the bare window.
//
// The program is timed on a new profile (its first start makes the book), and again on one
// profile whose book exists (each day's start). Both programs write a line on stderr as a
// bridge answer goes to the page (the program with VORNA_TRACE_BRIDGE=1). The program's first
// screen has its data once its start-up queries are answered: the time taken is that of the
// last bridge answer before the page falls quiet.
//
//   npx vitest run --config bench/vitest.config.ts bench/desktop.bench.ts
//   (VORNA_PROGRAM=<build>/host/vorna-invoice, BENCH_RUNS=7, BENCH_QUIET_MS=2500 to change)
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { describe, expect, it } from "vitest";
import { profileEnv, programPath } from "../host/tests/desktop/app";
import { startXvfb, type Display } from "../host/tests/desktop/x11";
import { median, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const QUIET_MS = Number(process.env.BENCH_QUIET_MS ?? 2500);
const LIMIT_MS = 60000;
const GOAL = 1.6;
const barePath = process.env.VORNA_BARE_WINDOW ?? join(dirname(programPath), "tests", "vorna-bare-window");
// A business whose first run is done, so the program lands on its dashboard.
const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false }, null, 2);

interface Started {
  /** Milliseconds from launch to the last bridge answer before the page fell quiet. */
  ready: number;
  answers: number;
}

/** Launches the program and times its bridge answers until none has come for QUIET_MS. */
function timeStart(display: Display, file: string, args: string[], profile: string, runtimeDir: string): Promise<Started> {
  return new Promise((resolve, reject) => {
    const start = performance.now();
    const child = spawn(file, args, {
      cwd: profile,
      stdio: ["ignore", "ignore", "pipe"],
      env: { ...profileEnv(display, profile, runtimeDir), VORNA_TRACE_BRIDGE: "1" },
    });
    let last = -1;
    let answers = 0;
    let pending = "";
    let quiet: NodeJS.Timeout | undefined;
    const finish = (error?: Error) => {
      clearTimeout(quiet);
      clearTimeout(limit);
      child.kill("SIGTERM");
      if (error) reject(error);
      else resolve({ ready: last, answers });
    };
    const limit = setTimeout(() => finish(new Error(`${file} did not fall quiet within ${LIMIT_MS} ms`)), LIMIT_MS);
    child.stderr!.on("data", (chunk: Buffer) => {
      const now = performance.now() - start;
      pending += chunk.toString();
      const lines = pending.split("\n");
      pending = lines.pop()!;
      if (!lines.some((line) => line.startsWith("bridge: answered "))) return;
      answers += lines.filter((line) => line.startsWith("bridge: answered ")).length;
      last = now;
      clearTimeout(quiet);
      quiet = setTimeout(() => finish(), QUIET_MS);
    });
    child.once("error", (error) => finish(error));
    child.once("exit", () => {
      // The bare window ends by itself once its page has drawn the answer.
      if (last >= 0) finish();
    });
  });
}

async function withProfile<T>(run: (profile: string, runtimeDir: string) => Promise<T>): Promise<T> {
  const profile = await mkdtemp(join(tmpdir(), "vorna-bench-desktop-"));
  try {
    const runtimeDir = join(profile, "run");
    await mkdir(runtimeDir, { mode: 0o700 });
    return await run(profile, runtimeDir);
  } finally {
    await rm(profile, { recursive: true, force: true });
  }
}

const bare = (display: Display) => withProfile((profile, runtimeDir) => timeStart(display, barePath, [], profile, runtimeDir));

/** The program's application folder in the profile, with the business's settings. */
async function appFolder(profile: string): Promise<string[]> {
  const appDir = join(profile, "app");
  await mkdir(appDir);
  await writeFile(join(appDir, "user-settings.json"), SETTINGS);
  return ["--app-dir", appDir];
}

/** The program on a new profile: its first start makes the book. */
const program = (display: Display) =>
  withProfile(async (profile, runtimeDir) => timeStart(display, programPath, await appFolder(profile), profile, runtimeDir));

/** The program's later starts on one profile, whose book its first start made: each day's start. */
function laterStarts(display: Display, runs: number): Promise<number[]> {
  return withProfile(async (profile, runtimeDir) => {
    const args = await appFolder(profile);
    await timeStart(display, programPath, args, profile, runtimeDir);
    const times: number[] = [];
    for (let i = 0; i < runs; i += 1) times.push((await timeStart(display, programPath, args, profile, runtimeDir)).ready);
    return times;
  });
}

describe("desktop start-up", () => {
  // A measurement, not a check: the run prints the ratio and whether it meets the goal.
  it("measures the time to the first screen's data against a bare web-view window", async () => {
    for (const file of [programPath, barePath]) if (!existsSync(file)) throw new Error(`not built: ${file}`);
    const display = await startXvfb();
    try {
      await bare(display); // warm-up: the file cache and the web process's first start
      await program(display);
      const bareTimes: number[] = [];
      const programTimes: number[] = [];
      let answers = 0;
      // Interleaved, so that a slower stretch of the machine falls on both alike.
      for (let i = 0; i < RUNS; i += 1) {
        bareTimes.push((await bare(display)).ready);
        const started = await program(display);
        programTimes.push(started.ready);
        answers = started.answers;
      }
      const later = await laterStarts(display, RUNS);
      const bareMedian = median(bareTimes);
      const programMedian = median(programTimes);
      const laterMedian = median(later);
      const ratio = programMedian / bareMedian;
      const title = `desktop start-up, median of ${RUNS} runs (ms from launch)`;
      const text =
        textTable(
          ["window", "median", "min", "max"],
          [
            ["bare web view, one round trip", ms(bareMedian), ms(Math.min(...bareTimes)), ms(Math.max(...bareTimes))],
            [
              `program, first screen's data (${answers} answers)`,
              ms(programMedian),
              ms(Math.min(...programTimes)),
              ms(Math.max(...programTimes)),
            ],
            ["program, a later start on the same book", ms(laterMedian), ms(Math.min(...later)), ms(Math.max(...later))],
          ],
        ) +
        `\nratio ${ratio.toFixed(2)} (goal ≤ ${GOAL}): ${ratio <= GOAL ? "goal met" : "goal NOT met"}` +
        `; a later start ${(laterMedian / bareMedian).toFixed(2)}`;
      console.log(`\n${title}\n${text}\n`);
      addToSummary(title, text);
      expect(ratio).toBeGreaterThan(0);
    } finally {
      await display.stop();
    }
  });
});
