// Backup and restore on a realistic book, through the real headless host: making the archive
// (written in pieces to a temporary file, then saved under its name), the restore's check of
// its database, and the whole restore, with the peak memory of this process (the page's side)
// and of the host process while each runs.
//
//   npm run bench -- backup      (BENCH_INVOICES=1000,100000 to change)
import { mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { backupActivity, checkArchiveDatabase, openArchiveFile, restoreFromArchive, stageBackupArchive } from "../ui/data/backup";
import { connectBridge } from "../ui/data/bridge/client";
import { closeDb } from "../ui/data/db/sharedConnection";
import { releaseDatabaseHold } from "../ui/data/reset";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const SIZES = (process.env.BENCH_INVOICES ?? "1000,100000").split(",").map((s) => Number(s.trim()));
const MB = 1024 * 1024;

/** The host's peak resident memory since the last reset, in MB (Linux). */
function hostPeakMb(pid: number): number {
  const line = readFileSync(`/proc/${pid}/status`, "utf8")
    .split("\n")
    .find((l) => l.startsWith("VmHWM:"));
  return line ? Number(line.replace(/\D+/g, "")) / 1024 : Number.NaN;
}

function resetHostPeak(pid: number): void {
  // "5" resets the peak resident size the kernel reports.
  writeFileSync(`/proc/${pid}/clear_refs`, "5");
}

interface Measured<T> {
  result: T;
  ms: number;
  peakMb: number;
  hostPeakMb: number;
}

async function measured<T>(hostPid: number, run: () => Promise<T>): Promise<Measured<T>> {
  resetHostPeak(hostPid);
  let peak = process.memoryUsage().rss;
  const sampler = setInterval(() => {
    peak = Math.max(peak, process.memoryUsage().rss);
  }, 5);
  const started = performance.now();
  try {
    const result = await run();
    return {
      result,
      ms: performance.now() - started,
      peakMb: Math.max(peak, process.memoryUsage().rss) / MB,
      hostPeakMb: hostPeakMb(hostPid),
    };
  } finally {
    clearInterval(sampler);
  }
}

const row = (label: string, m: Measured<unknown>) => [label, ms(m.ms), m.peakMb.toFixed(0), m.hostPeakMb.toFixed(0)];

async function benchBook(invoices: number): Promise<string[][]> {
  const book = await ensureBook({ invoices, items: 5000, customers: 2000 });
  const runDir = join(BENCH_OUT, `backup-${invoices}`);
  const saveDir = join(BENCH_OUT, `backup-${invoices}-saved`);
  copyBook(book, runDir);
  mkdirSync(saveDir, { recursive: true });
  const host = await startHost({ appDir: runDir });
  const pid = host.process.pid!;
  try {
    connectBridge({ url: host.url, key: host.key });
    const n = invoices.toLocaleString("en");
    const target = join(saveDir, "vorna-backup.zip");
    const made = await measured(pid, async () => {
      const staged = await stageBackupArchive();
      await staged.saveTo(target);
      await staged.discard();
    });
    const rows = [row(`${n}: make the archive (${(statSync(target).size / MB).toFixed(1)} MB)`, made)];
    const archive = await openArchiveFile(target);
    const checked = await measured(pid, () => checkArchiveDatabase(archive));
    rows.push(row(`${n}: check its database${checked.result.ok ? "" : `: ${checked.result.problem}`}`, checked));
    const restored = await measured(pid, () => restoreFromArchive(archive));
    backupActivity.end("restore");
    releaseDatabaseHold();
    await closeDb();
    rows.push(row(`${n}: restore it${restored.result.ok ? "" : ` (${JSON.stringify(restored.result)})`}`, restored));
    return rows;
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
    rmSync(saveDir, { recursive: true, force: true });
  }
}

describe("backup", () => {
  it("times and peak memory of backup, restore check and restore", async () => {
    const rows: string[][] = [];
    for (const size of SIZES) rows.push(...(await benchBook(size)));
    const title = "Backup archive and restore (one run each; peak resident memory of the page's process and of the host)";
    const text = textTable(["step", "ms", "page peak MB", "host peak MB"], rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
