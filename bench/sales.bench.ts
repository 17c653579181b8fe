// The main road of the sales data layer on a realistic book, through the real headless host:
// each operation's median time, next to the median of the same SQL statements sent straight
// to the host's SQL service (the baseline), at 1,000 and at 100,000 invoices.
//
//   npm run bench                 (BENCH_INVOICES=1000,100000 BENCH_RUNS=9 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { startDataLayer } from "../ui/data/startup";
import { invoiceMaker } from "./invoiceMaker";
import { connectBridge } from "../ui/data/bridge/client";
import type { Db } from "../ui/data/db/connection";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getGeneralLedgerWith } from "../ui/data/invoices/generalLedger";
import { getInvoicesPaginatedWith } from "../ui/data/invoices/invoiceReads";
import { getInvoiceStatsWith } from "../ui/data/invoices/invoiceStats";
import { addInvoiceWith, issueInvoiceWith } from "../ui/data/invoices/issuing";
import { getNextInvoiceNumberWith } from "../ui/data/invoices/numbering";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, measureAgainstSql, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

// The benchmarks reach the data layer module by module, so they start it themselves.
startDataLayer();

const SIZES = (process.env.BENCH_INVOICES ?? "1000,100000").split(",").map((s) => Number(s.trim()));
const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const ITEMS = 5000;
const CUSTOMERS = 2000;
const PAGE = 30;
const SEARCH = "رضایی";
const MONTH: [string, string] = ["۱۴۰۲/۰۵/۰۱", "۱۴۰۲/۰۵/۳۰"];

interface Measured {
  median: number;
  baseline: number;
}

async function measure(db: Db, keep: ReadonlySet<string>, operation: (db: Db) => Promise<unknown>): Promise<Measured> {
  const { median, baseline } = await measureAgainstSql(db, keep, RUNS, operation);
  return { median, baseline };
}

async function benchBook(invoices: number): Promise<Map<string, Measured>> {
  const book = await ensureBook({ invoices, items: ITEMS, customers: CUSTOMERS });
  const runDir = join(BENCH_OUT, `run-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  const results = new Map<string, Measured>();
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    const customers = (await db.select<{ id: string; name: string }>("SELECT id, name FROM customers LIMIT 50")).map((c) => c);
    const items = await db.select<{ id: string; name: string; price: number; unit: string }>(
      "SELECT id, name, price, unit FROM items LIMIT 500",
    );
    const keep = new Set<string>([...customers.map((c) => c.id), ...items.map((i) => i.id)]);
    const newInvoice = invoiceMaker(customers, items, {
      seed: 7,
      numberPrefix: "BENCH",
      issueDate: "۱۴۰۳/۱۲/۰۱",
      paid: 100000,
      extra: { date: "2025-01-01" },
    });
    const [{ n: total }] = (await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM invoices")) as [{ n: number }];
    const lastPage = Math.max(1, Math.ceil(total / PAGE));
    const searchTotal = (await getInvoicesPaginatedWith(db, { page: 1, pageSize: PAGE, search: SEARCH })).totalCount;
    const searchLast = Math.max(1, Math.ceil(searchTotal / PAGE));

    const operations: [string, (db: Db) => Promise<unknown>][] = [
      ["addInvoice (10 lines)", (d) => addInvoiceWith(d, newInvoice())],
      [
        "issueInvoice (numbered, 10 lines)",
        (d) => issueInvoiceWith(d, { ...newInvoice(), invoiceNumberOverride: "" }, { invoiceNumbering: 1 }),
      ],
      ["getInvoicesPaginated first page", (d) => getInvoicesPaginatedWith(d, { page: 1, pageSize: PAGE })],
      ["getInvoicesPaginated last page", (d) => getInvoicesPaginatedWith(d, { page: lastPage, pageSize: PAGE })],
      [`… search, first page`, (d) => getInvoicesPaginatedWith(d, { page: 1, pageSize: PAGE, search: SEARCH })],
      [`… search, last page`, (d) => getInvoicesPaginatedWith(d, { page: searchLast, pageSize: PAGE, search: SEARCH })],
      ["getInvoiceStats", (d) => getInvoiceStatsWith(d)],
      ["getNextInvoiceNumber", (d) => getNextInvoiceNumberWith(d, { invoiceNumbering: 1 })],
      ["getGeneralLedger (one month)", (d) => getGeneralLedgerWith(d, MONTH[0], MONTH[1])],
    ];
    for (const [name, operation] of operations) results.set(name, await measure(db, keep, operation));
    await closeDb();
  } finally {
    await host.stop();
    rmSync(runDir, { recursive: true, force: true });
  }
  return results;
}

function table(results: Map<number, Map<string, Measured>>): string {
  const sizes = [...results.keys()];
  const names = [...(results.get(sizes[0]!)?.keys() ?? [])];
  const header = [
    "operation",
    ...sizes.flatMap((s) => [`${s.toLocaleString("en")} ms`, "SQL ms", "ratio"]),
    ...(sizes.length > 1 ? ["growth"] : []),
  ];
  const rows = names.map((name) => {
    const cells = sizes.flatMap((s) => {
      const m = results.get(s)!.get(name)!;
      return [ms(m.median), ms(m.baseline), (m.median / m.baseline).toFixed(2)];
    });
    if (sizes.length > 1) {
      const first = results.get(sizes[0]!)!.get(name)!.median;
      const last = results.get(sizes[sizes.length - 1]!)!.get(name)!.median;
      cells.push(`${(last / first).toFixed(1)}x`);
    }
    return [name, ...cells];
  });
  return textTable(header, rows);
}

describe("sales data layer", () => {
  it("medians against the SQL baseline", async () => {
    const results = new Map<number, Map<string, Measured>>();
    for (const size of SIZES) results.set(size, await benchBook(size));
    const title =
      `Sales data layer, median of ${RUNS} runs (${ITEMS.toLocaleString("en")} items, ${CUSTOMERS.toLocaleString("en")} customers); ` +
      "ratio = data layer / its SQL sent directly; growth = largest book / smallest book";
    const text = table(results);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
