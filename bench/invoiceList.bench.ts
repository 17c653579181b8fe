// The invoice list page's reads on a realistic book, through the real headless host: opening
// the list (its first page and the statistics), every sort in both directions, a search and
// the debtors filter, each one page of 30 read in SQL, at 1,000 and at 100,000 invoices.
//
//   npm run bench -- invoiceList      (BENCH_INVOICES=1000,100000 BENCH_RUNS=9 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { startDataLayer } from "../ui/data/startup";
import { connectBridge } from "../ui/data/bridge/client";
import type { Db } from "../ui/data/db/connection";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { getInvoicesPaginatedWith, type InvoicesPageQuery } from "../ui/data/invoices/invoiceReads";
import { getInvoiceStatsWith } from "../ui/data/invoices/invoiceStats";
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
// The list's own page size and first order.
const PAGE = 30;
const FIRST: InvoicesPageQuery = { page: 1, pageSize: PAGE, sortBy: "invoiceNumber", sortDir: "desc" };
const SEARCH = "رضایی";

interface Measured {
  median: number;
  baseline: number;
}

function operations(): [string, (db: Db) => Promise<unknown>][] {
  const page = (query: InvoicesPageQuery) => (db: Db) => getInvoicesPaginatedWith(db, { ...FIRST, ...query });
  const sorts = (["invoiceNumber", "date", "total", "debt"] as const).flatMap((key) =>
    (["asc", "desc"] as const).map((dir): [string, (db: Db) => Promise<unknown>] => [
      `sort ${key} ${dir}`,
      page({ sortBy: key, sortDir: dir }),
    ]),
  );
  return [
    ["open: first page and statistics", async (db) => Promise.all([getInvoicesPaginatedWith(db, FIRST), getInvoiceStatsWith(db)])],
    ["first page alone", page({})],
    ["page 2", page({ page: 2 })],
    ...sorts,
    [`search "${SEARCH}"`, page({ search: SEARCH })],
    ["search by number", page({ search: "00042" })],
    ["debtors only", page({ debtOnly: true })],
    ["debtors only, sorted by debt desc", page({ debtOnly: true, sortBy: "debt", sortDir: "desc" })],
  ];
}

async function benchBook(invoices: number): Promise<Map<string, Measured>> {
  const book = await ensureBook({ invoices, items: ITEMS, customers: CUSTOMERS });
  const runDir = join(BENCH_OUT, `list-${invoices}`);
  copyBook(book, runDir);
  const host = await startHost({ appDir: runDir });
  const results = new Map<string, Measured>();
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    for (const [name, operation] of operations()) {
      const { median, baseline } = await measureAgainstSql(db, new Set(), RUNS, operation);
      results.set(name, { median, baseline });
    }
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
  const header = ["read", ...sizes.flatMap((s) => [`${s.toLocaleString("en")} ms`, "SQL ms"]), ...(sizes.length > 1 ? ["growth"] : [])];
  const rows = names.map((name) => {
    const cells = sizes.flatMap((s) => {
      const m = results.get(s)!.get(name)!;
      return [ms(m.median), ms(m.baseline)];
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

describe("invoice list", () => {
  it("medians of the list's reads", async () => {
    const results = new Map<number, Map<string, Measured>>();
    for (const size of SIZES) results.set(size, await benchBook(size));
    const title =
      `Invoice list reads, one page of ${PAGE}, median of ${RUNS} runs (${ITEMS.toLocaleString("en")} items, ` +
      `${CUSTOMERS.toLocaleString("en")} customers); SQL = the same statements sent directly; growth = largest book / smallest`;
    const text = table(results);
    console.log(`\n${title}\n\n${text}\n`);
    addToSummary(title, text);
  });
});
