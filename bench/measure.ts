// What the benchmarks share: medians of timed runs, an operation timed against its own SQL
// sent straight to the host, working copies of a generated book, and plain text tables.
import { copyFileSync, existsSync, mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import type { Db } from "../ui/data/db/connection";
import { DATABASE_PATH } from "../ui/data/db/sharedConnection";
import { RecordingDb, replayer, type LoggedStatement } from "./statementLog";

export const median = (xs: number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

/** The median of `runs` timed runs, after one warm-up run. */
export async function timeRuns(runs: number, run: () => Promise<unknown>): Promise<number> {
  await run(); // warm-up
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    await run();
    times.push(performance.now() - start);
  }
  return median(times);
}

export interface SqlMeasured {
  median: number;
  /** The median of the statements of the last run, replayed directly. */
  baseline: number;
  /** The statements of the last run. */
  log: LoggedStatement[];
}

/** The operation's median, and the median of the statements of its last run replayed directly
 * (every run goes through the same recording handle, so what the data layer keeps per
 * connection is kept alike). The ids in `keep` are replayed as they are; the others fresh. */
export async function measureAgainstSql(
  db: Db,
  keep: ReadonlySet<string>,
  runs: number,
  operation: (db: Db) => Promise<unknown>,
): Promise<SqlMeasured> {
  const recording = new RecordingDb(db);
  const value = await timeRuns(runs, async () => {
    recording.log.length = 0;
    await operation(recording);
  });
  const log: LoggedStatement[] = [...recording.log];
  const baseline = await timeRuns(runs, replayer(log, DATABASE_PATH, keep));
  return { median: value, baseline, log };
}

/** A fresh copy of a book's database files in `to`. */
export function copyBook(from: string, to: string): void {
  rmSync(to, { recursive: true, force: true });
  mkdirSync(to, { recursive: true });
  for (const name of ["vorna-invoice.db", "vorna-invoice.db-wal"]) {
    if (existsSync(join(from, name))) copyFileSync(join(from, name), join(to, name));
  }
}

export const ms = (x: number): string => x.toFixed(x < 10 ? 2 : 1);

/** Columns padded to their widest cell: the first to the left, the others to the right. */
export function textTable(header: readonly string[], rows: readonly (readonly string[])[]): string {
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i]!.length)));
  const line = (cells: readonly string[]) => cells.map((c, i) => (i === 0 ? c.padEnd(widths[i]!) : c.padStart(widths[i]!))).join("  ");
  return [line(header), widths.map((w) => "-".repeat(w)).join("  "), ...rows.map(line)].join("\n");
}
