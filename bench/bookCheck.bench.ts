// The check of the whole book (SQLite's quick_check, on a connection of its own) on realistic
// books, through the real headless host: how long it takes, and how long a statement of the
// screens waits while it runs.
//
//   npm run bench -- bookCheck      (BENCH_INVOICES=1000,100000 to change)
import { rmSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { checkBook } from "../ui/data/db/bookCheck";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, median, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const SIZES = (process.env.BENCH_INVOICES ?? "1000,100000").split(",").map((s) => Number(s.trim()));
const RUNS = 3;
const MB = 1024 * 1024;

async function benchBook(invoices: number): Promise<string[]> {
  const book = await ensureBook({ invoices, items: 5000, customers: 2000 });
  const runDir = join(BENCH_OUT, `book-check-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    const checks: number[] = [];
    const waits: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      const started = performance.now();
      const check = checkBook();
      // A screen's read sent as the check begins, on the shared connection.
      const read = performance.now();
      await db.select("SELECT count(*) AS n FROM customers");
      waits.push(performance.now() - read);
      if (!(await check)) throw new Error(`the check found the book of ${invoices} invoices damaged`);
      checks.push(performance.now() - started);
    }
    await closeDb();
    const size = statSync(join(runDir, "vorna-invoice.db")).size / MB;
    return [invoices.toLocaleString("en"), size.toFixed(0), ms(median(checks)), ms(median(waits))];
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
}

describe("book check", () => {
  it("times the check of the whole book and a read beside it", async () => {
    const rows: string[][] = [];
    for (const size of SIZES) rows.push(await benchBook(size));
    const title = `The check of the whole book (PRAGMA quick_check on its own connection; median of ${RUNS})`;
    const text = textTable(["invoices", "file MB", "check ms", "a read beside it ms"], rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
