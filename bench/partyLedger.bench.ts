// A big party's ledger through the real headless host: 20,000 rows of one customer in two
// currencies (among 40,000 of other customers). The median time of the first page, a currency
// tab's first page and a far page, each with the running balance summed in SQL, next to the
// same statements sent straight to the SQL service, and next to reading the party's whole
// ledger and walking it in memory.
//
//   VORNA_HOST_BINARY=<build>/host/vorna-invoice \
//     npx vitest run --config bench/vitest.config.ts bench/partyLedger.bench.ts
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { addCustomer } from "../ui/data/customers";
import type { Db } from "../ui/data/db/connection";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getPartyLedgerPageWith, getPartyLedgerWith, walkLedger } from "../ui/data/ledger";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { measureAgainstSql, ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const BIG = 20_000;
const OTHERS = 200;
const PER_OTHER = 200;
const PAGE = 50;

async function seed(db: Db): Promise<void> {
  await addCustomer({ id: "big", name: "مشتری پرکار" });
  for (let p = 0; p < OTHERS; p += 1) await addCustomer({ id: `other-${p}`, name: `مشتری ${p}` });
  const rows: unknown[][] = [];
  let clock = 1_700_000_000_000;
  for (let i = 0; i < BIG; i += 1) {
    clock += 1000;
    const type = i % 11 === 0 ? "credit_used" : i % 3 === 0 ? "payment" : "invoice";
    rows.push([`big-${i}`, "big", String(clock), type, (i % 3 === 0 ? -1 : 1) * (1000 + (i % 500)), i % 10 === 0 ? "USD" : "IRT"]);
  }
  for (let p = 0; p < OTHERS; p += 1) {
    for (let i = 0; i < PER_OTHER; i += 1) rows.push([`o-${p}-${i}`, `other-${p}`, String(clock + i), "invoice", 10, "IRT"]);
  }
  await db.transaction(async (tx) => {
    for (const row of rows) {
      await tx.write(
        "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency) VALUES (?, ?, '1403/01/01', ?, ?, ?, ?)",
        row,
      );
    }
  });
}

describe("the party ledger", () => {
  it("reads a big party's ledger a page at a time", async () => {
    const appDir = mkdtempSync(join(tmpdir(), "vorna-ledger-bench-"));
    const host = await startHost({ appDir });
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      await seed(db);
      const keep = new Set<string>();
      const lines: string[][] = [];
      const cases: [string, (db: Db) => Promise<unknown>][] = [
        ["first page, every currency", (d) => getPartyLedgerPageWith(d, "customer", "big", { page: 1, pageSize: PAGE })],
        ["first page, USD tab", (d) => getPartyLedgerPageWith(d, "customer", "big", { page: 1, pageSize: PAGE, currency: "USD" })],
        ["page 300, every currency", (d) => getPartyLedgerPageWith(d, "customer", "big", { page: 300, pageSize: PAGE })],
      ];
      for (const [name, operation] of cases) {
        const { median, baseline } = await measureAgainstSql(db, keep, RUNS, operation);
        lines.push([name, ms(median), ms(baseline)]);
      }
      const whole = await timeRuns(RUNS, async () => walkLedger(await getPartyLedgerWith(db, "customer", "big")));
      lines.push(["whole ledger read and walked", ms(whole), "-"]);
      const first = await getPartyLedgerPageWith(db, "customer", "big", { page: 1, pageSize: PAGE });
      expect(first.totalCount).toBe(BIG);
      const text = textTable([`customer with ${BIG.toLocaleString("en-US")} ledger rows`, "median ms", "SQL alone ms"], lines);
      console.log(text);
      addToSummary("party ledger", text);
    } finally {
      await closeDb();
      await host.stop();
      rmSync(appDir, { recursive: true, force: true });
    }
  });
});
