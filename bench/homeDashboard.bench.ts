// The home page's reads on generated books of 1,000 and 100,000 invoices, through the real
// headless host: the follow-ups and the cheques falling due (counts and first rows, in SQL),
// the receivables aggregate, the newest invoices and the totals, and the reads of the
// reminder syncers.
//
//   npm run bench -- bench/homeDashboard.bench.ts      (BENCH_RUNS=5 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getExpensePayments, getExpenses } from "../ui/data/expenses";
import { getChequesFallingDue, getFollowUps } from "../ui/data/followUps";
import { getUnpaidInstallments } from "../ui/data/instalments";
import { getInvoiceStats, getInvoicesPaginated, getInvoicesTotal } from "../ui/data/invoices";
import { getRentalItems, getRentalPayments, getRentals } from "../ui/data/rentals";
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
const TODAY = "۱۴۰۳/۰۶/۱۵";

const OPERATIONS: readonly [string, () => Promise<unknown>][] = [
  ["follow-ups (count and 10 rows)", () => getFollowUps(TODAY)],
  ["cheques falling due (count and 10 rows)", () => getChequesFallingDue(TODAY)],
  ["receivables (invoice statistics)", () => getInvoiceStats()],
  ["five newest invoices", () => getInvoicesPaginated(1, 5)],
  ["invoice total", () => getInvoicesTotal()],
  ["expense syncer reads", () => Promise.all([getExpenses(), getExpensePayments()])],
  ["instalment syncer read", () => getUnpaidInstallments()],
  ["rental syncer reads", () => Promise.all([getRentals(), getRentalItems(""), getRentalPayments()])],
];

async function benchBook(invoices: number): Promise<Map<string, number>> {
  const book = await ensureBook({ invoices, items: ITEMS, customers: CUSTOMERS });
  const runDir = join(BENCH_OUT, `home-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  const results = new Map<string, number>();
  try {
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    for (const [name, operation] of OPERATIONS) results.set(name, await timeRuns(RUNS, operation));
    await closeDb();
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
  return results;
}

describe("home page", () => {
  it("medians of the home page's and the syncers' reads", async () => {
    const results = new Map<number, Map<string, number>>();
    for (const size of SIZES) results.set(size, await benchBook(size));
    const header = ["read", ...SIZES.map((s) => `${s.toLocaleString("en")} ms`), "growth"];
    const rows = OPERATIONS.map(([name]) => {
      const cells = SIZES.map((s) => ms(results.get(s)!.get(name)!));
      const first = results.get(SIZES[0]!)!.get(name)!;
      const last = results.get(SIZES[SIZES.length - 1]!)!.get(name)!;
      return [name, ...cells, `${(last / first).toFixed(1)}x`];
    });
    const title = `Home page and reminder reads, median of ${RUNS} runs (${ITEMS.toLocaleString("en")} items, ${CUSTOMERS.toLocaleString("en")} customers)`;
    const text = textTable(header, rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
