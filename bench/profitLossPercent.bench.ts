// A change of the profit-and-loss page's fallback percent on generated books of 1,000 and
// 100,000 invoices, through the real headless host: the compute over the input already read
// (what the page does), against the input's read and a whole fresh report.
//
//   npm run bench -- bench/profitLossPercent.bench.ts      (BENCH_RUNS=5 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getProfitLossData, type ProfitLossInputRead, profitLossOf, readProfitLossInput } from "../ui/data/profitLoss";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SIZES = [1_000, 100_000];
const ITEMS = 5_000;
const CUSTOMERS = 2_000;
// The generated books' dates run over 1401 to 1403.
const PERIODS = [
  ["one year", { startDate: "۱۴۰۲/۰۱/۰۱", endDate: "۱۴۰۲/۱۲/۲۹" }],
  ["everything", { startDate: "۱۳۰۰/۰۱/۰۱", endDate: "۱۴۹۹/۱۲/۲۹" }],
] as const;
// Each timed change applies the next percent, as typing in the field does.
const PERCENTS = [35, 0, 100, 12.5, 20];

interface Figures {
  sales: number;
  change: number;
  read: number;
  fresh: number;
}

async function benchBook(invoices: number): Promise<Map<string, Figures>> {
  const book = await ensureBook({ invoices, items: ITEMS, customers: CUSTOMERS });
  const runDir = join(BENCH_OUT, `profit-loss-percent-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  const results = new Map<string, Figures>();
  try {
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    for (const [name, period] of PERIODS) {
      const options = { currency: "IRT", ...period };
      const read = (await readProfitLossInput(options)) as ProfitLossInputRead;
      let next = 0;
      const change = await timeRuns(RUNS, async () => profitLossOf(read, PERCENTS[next++ % PERCENTS.length]));
      // The figures measured are the ones a fresh read gives.
      expect(profitLossOf(read, 35)).toEqual(await getProfitLossData({ ...options, fallbackProfitPercent: 35 }));
      results.set(name, {
        sales: read.input.sales.length,
        change,
        read: await timeRuns(RUNS, () => readProfitLossInput(options)),
        fresh: await timeRuns(RUNS, () => getProfitLossData({ ...options, fallbackProfitPercent: 35 })),
      });
    }
    await closeDb();
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
  return results;
}

describe("profit and loss, a percent change", () => {
  it("medians of the recompute against the read and a fresh report", async () => {
    const rows: string[][] = [];
    for (const size of SIZES) {
      const results = await benchBook(size);
      for (const [name] of PERIODS) {
        const f = results.get(name)!;
        rows.push([size.toLocaleString("en"), name, f.sales.toLocaleString("en"), ms(f.change), ms(f.read), ms(f.fresh)]);
      }
    }
    const header = ["invoices", "period", "sales in range", "percent change ms", "input read ms", "fresh report ms"];
    const title = `Profit and loss, a change of the fallback percent, median of ${RUNS} runs (${ITEMS.toLocaleString("en")} items, ${CUSTOMERS.toLocaleString("en")} customers)`;
    const text = textTable(header, rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
