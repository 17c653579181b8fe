// Backup and restore on a realistic book, through the real headless host: making the archive,
// the restore's check of its database, and the whole restore, with the peak memory of this
// process (the page's side) while each runs.
//
//   npm run bench -- backup      (BENCH_INVOICES=1000,100000 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { backupActivity, buildBackupArchive, DATABASE_ENTRY, openArchive, restoreFromArchive } from "../ui/data/backup";
import { connectBridge } from "../ui/data/bridge/client";
import { closeDb } from "../ui/data/db/sharedConnection";
import { checkBackupDatabase } from "../ui/data/reset";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const SIZES = (process.env.BENCH_INVOICES ?? "1000,100000").split(",").map((s) => Number(s.trim()));
const MB = 1024 * 1024;

async function measured<T>(run: () => Promise<T>): Promise<{ result: T; ms: number; peakMb: number }> {
  let peak = process.memoryUsage().rss;
  const sampler = setInterval(() => {
    peak = Math.max(peak, process.memoryUsage().rss);
  }, 5);
  const started = performance.now();
  try {
    const result = await run();
    return { result, ms: performance.now() - started, peakMb: Math.max(peak, process.memoryUsage().rss) / MB };
  } finally {
    clearInterval(sampler);
  }
}

async function benchBook(invoices: number): Promise<string[][]> {
  const book = await ensureBook({ invoices, items: 5000, customers: 2000 });
  const runDir = join(BENCH_OUT, `backup-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const made = await measured(() => buildBackupArchive());
    const archive = openArchive(made.result);
    const database = archive.entries.get(DATABASE_ENTRY)!;
    const n = invoices.toLocaleString("en");
    const rows = [[`${n}: make the archive (${(made.result.length / MB).toFixed(1)} MB)`, ms(made.ms), made.peakMb.toFixed(0)]];
    const checked = await measured(() => checkBackupDatabase(database));
    if (!checked.result.ok) {
      // The host's limit on one written file (the headless bridge takes 256 MiB a request).
      rows.push([`${n}: check its database: ${checked.result.problem}`, ms(checked.ms), checked.peakMb.toFixed(0)]);
      return rows;
    }
    rows.push([`${n}: check its database`, ms(checked.ms), checked.peakMb.toFixed(0)]);
    const restored = await measured(() => restoreFromArchive(archive));
    backupActivity.end("restore");
    await closeDb();
    rows.push([
      `${n}: restore it${restored.result.ok ? "" : ` (${JSON.stringify(restored.result)})`}`,
      ms(restored.ms),
      restored.peakMb.toFixed(0),
    ]);
    return rows;
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
}

describe("backup", () => {
  it("times and peak memory of backup, restore check and restore", async () => {
    const rows: string[][] = [];
    for (const size of SIZES) rows.push(...(await benchBook(size)));
    const title = "Backup archive and restore (one run each; peak resident memory of the page's process)";
    const text = textTable(["step", "ms", "peak MB"], rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
