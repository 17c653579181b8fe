// The aggregates that must not read every document, on generated books of 1,000 and 100,000
// invoices (5,000 items, 2,000 customers), through the real headless host: each operation's
// median on both books and their ratio, the query plans of the index readings, and the host's
// resident memory after the profit-and-loss report against the idle host's.
//
//   npm run bench -- bench/aggregates.bench.ts      (BENCH_RUNS=9 to change)
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import type { Db } from "../ui/data/db/connection";
import { ISSUE_DATE_CLASS_SQL, INVOICE_SEQUENCE_SQL } from "../ui/data/db/derivedSchema";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getInvoiceStats } from "../ui/data/invoices/invoiceStats";
import { uniformDateClass } from "../ui/data/invoices/issueDateOrder";
import { getNextInvoiceNumber } from "../ui/data/invoices/numbering";
import { getCustomersWithBalancesPaginated } from "../ui/data/ledger/partiesWithBalances";
import { getProfitLossData } from "../ui/data/profitLoss";
import { startDataLayer } from "../ui/data/startup";
import { startHost, type RunningHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const SMALL = { invoices: 1000, items: 5000, customers: 2000 };
const LARGE = { invoices: 100000, items: 5000, customers: 2000 };
const YEAR = { startDate: "۱۴۰۲/۰۱/۰۱", endDate: "۱۴۰۲/۱۲/۲۹" };
const SETTINGS = { invoiceNumberPrefix: "", useInvoiceSequence: false, invoiceNumbering: 1 };

interface Operation {
  name: string;
  run: (db: Db) => Promise<unknown>;
}

const OPERATIONS: readonly Operation[] = [
  { name: "getInvoiceStats", run: () => getInvoiceStats() },
  { name: "getNextInvoiceNumber", run: () => getNextInvoiceNumber(SETTINGS) },
  { name: "customer balances page (debtors)", run: () => getCustomersWithBalancesPaginated(1, 15, "", "debtor") },
  { name: "date-class check (after a write)", run: (db) => uniformDateClass(db, "invoices") },
  { name: "profit and loss, one year", run: () => getProfitLossData({ currency: "IRT", ...YEAR }) },
];

/** Resident memory of the host process in kilobytes. */
function residentKb(host: RunningHost): number {
  const status = readFileSync(`/proc/${host.process.pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
}

interface BookFigures {
  medians: number[];
  plans: string[];
  idleKb: number;
  afterReportKb: number;
}

async function measureBook(shape: typeof SMALL): Promise<BookFigures> {
  const book = await ensureBook(shape);
  const runDir = join(BENCH_OUT, `run-aggregates-${shape.invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    const idleKb = residentKb(host);
    const medians: number[] = [];
    for (const op of OPERATIONS) {
      medians.push(await timeRuns(RUNS, () => op.run(db)));
      console.log(`${shape.invoices} invoices, ${op.name}: ${ms(medians[medians.length - 1]!)} ms`);
    }
    const afterReportKb = residentKb(host);
    const plan = async (sql: string) =>
      (await db.select<{ detail: string }>(`EXPLAIN QUERY PLAN ${sql}`)).map((row) => row.detail).join("; ");
    const plans = [
      await plan(
        `SELECT rowid, ${INVOICE_SEQUENCE_SQL} FROM invoices WHERE ${INVOICE_SEQUENCE_SQL} IS NOT NULL ORDER BY ${INVOICE_SEQUENCE_SQL} DESC, rowid DESC LIMIT 1`,
      ),
      await plan(`SELECT (SELECT MIN(${ISSUE_DATE_CLASS_SQL}) FROM invoices), (SELECT MAX(${ISSUE_DATE_CLASS_SQL}) FROM invoices)`),
    ];
    await closeDb();
    return { medians, plans, idleKb, afterReportKb };
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
}

describe("aggregates on 1,000 and 100,000 invoices", () => {
  it("medians, ratios, plans and host memory", async () => {
    const small = await measureBook(SMALL);
    const large = await measureBook(LARGE);
    const rows = OPERATIONS.map((op, i) => {
      const a = small.medians[i]!;
      const b = large.medians[i]!;
      return [op.name, ms(a), ms(b), (b / a).toFixed(2)];
    });
    const title = `Aggregates, median of ${RUNS} runs (book: 5,000 items, 2,000 customers)`;
    const text =
      `${textTable(["operation", "1,000 ms", "100,000 ms", "ratio"], rows)}\n\n` +
      "goals: ratio <= 1.3; profit and loss, one year at 100,000 <= 150 ms, host memory <= 1.2 x idle\n" +
      `query plan, highest sequence: ${large.plans[0]}\nquery plan, date class: ${large.plans[1]}\n` +
      `host memory at 100,000: idle ${Math.round(large.idleKb / 1024)} MB, after the reports ${Math.round(large.afterReportKb / 1024)} MB ` +
      `(${(large.afterReportKb / Math.max(1, large.idleKb)).toFixed(2)} x)`;
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
