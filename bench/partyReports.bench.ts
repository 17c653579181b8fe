// The party reports on the big book (100,000 invoices, 2,000 customers) through the real
// headless host: the sales journal of a month and of a year, and every customer's balances for
// the debtor and creditor report; each median next to the median of the same SQL statements
// sent straight to the host's SQL service.
//
//   VORNA_HOST_BINARY=<build>/host/vorna-invoice \
//     npx vitest run --config bench/vitest.config.ts bench/partyReports.bench.ts
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import type { Db } from "../ui/data/db/connection";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getGeneralLedgerWith } from "../ui/data/invoices/generalLedger";
import { getPartiesBalancesForReportWith } from "../ui/data/ledger";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, measureAgainstSql, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const SHAPE = { invoices: Number(process.env.BENCH_INVOICES ?? 100_000), items: 5000, customers: 2000 };
const MONTH: [string, string] = ["۱۴۰۲/۰۵/۰۱", "۱۴۰۲/۰۵/۳۱"];
const YEAR: [string, string] = ["۱۴۰۲/۰۱/۰۱", "۱۴۰۲/۱۲/۲۹"];

describe("party reports", () => {
  it("medians against the SQL baseline", async () => {
    const book = await ensureBook(SHAPE);
    const runDir = join(BENCH_OUT, "run-party-reports");
    copyBook(book, runDir);
    const host = await startHost({ appDir: runDir });
    const rows: string[][] = [];
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      const operations: [string, (d: Db) => Promise<unknown[]>][] = [
        ["getGeneralLedger (one month)", (d) => getGeneralLedgerWith(d, MONTH[0], MONTH[1])],
        ["getGeneralLedger (one year)", (d) => getGeneralLedgerWith(d, YEAR[0], YEAR[1])],
        ["getCustomersBalancesForReport (every customer)", (d) => getPartiesBalancesForReportWith(d, "customer")],
      ];
      for (const [name, operation] of operations) {
        const size = (await operation(db)).length;
        // A report that reads nothing measures nothing.
        expect(size).toBeGreaterThan(0);
        const { median, baseline } = await measureAgainstSql(db, new Set(), RUNS, operation);
        rows.push([name, size.toLocaleString("en"), ms(median), ms(baseline), (median / baseline).toFixed(2)]);
      }
      await closeDb();
    } finally {
      await host.stop();
      rmSync(runDir, { recursive: true, force: true });
    }
    const title =
      `Party reports, median of ${RUNS} runs (${SHAPE.invoices.toLocaleString("en")} invoices, ` +
      `${SHAPE.customers.toLocaleString("en")} customers); ratio = data layer / its SQL sent directly`;
    const text = textTable(["operation", "rows", "ms", "SQL ms", "ratio"], rows);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
