// The cheque register, instalments and purchases on a large book, through the real headless
// host: each operation's median time next to the median of the same SQL statements sent
// straight to the host's SQL service (the baseline).
//
//   npx vitest run --config bench/vitest.config.ts bench/cheques.bench.ts
//   (BENCH_CHEQUE_INVOICES=100000 BENCH_PURCHASES=20000 BENCH_RUNS=9 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { backfillCheques } from "../ui/data/cheques/backfill";
import { countOverdueChequesWith, getChequesSummaryWith, getChequesWith } from "../ui/data/cheques/chequeQueries";
import { getTodayDate } from "../ui/data/format/todayDate";
import { getAllChequesWith } from "../ui/data/cheques/receivableCheques";
import type { Db } from "../ui/data/db/connection";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { startDataLayer } from "../ui/data/startup";
import { getUnpaidInstallmentsWith } from "../ui/data/instalments/installmentQueries";
import { addPurchaseWith } from "../ui/data/purchases/addPurchase";
import { getPurchasesBySupplierPaginatedWith, getPurchasesPaginatedWith } from "../ui/data/purchases/purchaseReads";
import { getPurchaseStatsWith, getSupplierPurchaseStatsWith } from "../ui/data/purchases/purchaseStats";
import type { PurchaseInput } from "../ui/data/purchases/types";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT } from "./bookGenerator";
import { ensureChequeBook } from "./generate-cheques";
import { copyBook, measureAgainstSql, ms, textTable } from "./measure";
import { Random } from "./random";

// The benchmarks reach the data layer module by module, so they start it themselves.
startDataLayer();

const INVOICES = Number(process.env.BENCH_CHEQUE_INVOICES ?? 100000);
const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const SHAPE = {
  invoices: INVOICES,
  items: 5000,
  customers: 2000,
  installmentSales: 5000,
  suppliers: 300,
  purchases: Number(process.env.BENCH_PURCHASES ?? 20000),
  manualCheques: 4000,
};
const PAGE = 15;

interface Measured {
  median: number;
  baseline: number;
  statements: number;
  writes: number;
}

async function measure(db: Db, keep: ReadonlySet<string>, operation: (db: Db) => Promise<unknown>): Promise<Measured> {
  const { median, baseline, log } = await measureAgainstSql(db, keep, RUNS, operation);
  return {
    median,
    baseline,
    statements: log.filter((s) => s.kind === "select" || s.kind === "execute").length,
    writes: log.filter((s) => s.kind === "execute").length,
  };
}

function table(results: Map<string, Measured>): string {
  const header = ["operation", "ms", "SQL ms", "ratio", "statements", "writes"];
  const rows = [...results].map(([name, m]) => [
    name,
    ms(m.median),
    ms(m.baseline),
    (m.median / m.baseline).toFixed(2),
    String(m.statements),
    String(m.writes),
  ]);
  return textTable(header, rows);
}

describe("cheque register, instalments and purchases", () => {
  it("medians against the SQL baseline", async () => {
    const book = await ensureChequeBook(SHAPE);
    const runDir = join(BENCH_OUT, "run-cheques");
    copyBook(book, runDir);
    const host = await startHost({ appDir: runDir });
    const results = new Map<string, Measured>();
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      const [{ n: cheques }] = (await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM cheques")) as [{ n: number }];
      const items = await db.select<{ id: string; name: string; price: number; unit: string }>(
        "SELECT id, name, price, unit FROM items LIMIT 500",
      );
      const suppliers = await db.select<{ id: string; name: string }>("SELECT id, name FROM suppliers LIMIT 50");
      const keep = new Set<string>([...items.map((i) => i.id), ...suppliers.map((s) => s.id)]);
      const random = new Random(11);
      let made = 0;
      const newPurchase = (): PurchaseInput => {
        made += 1;
        const lines = Array.from({ length: 10 }, () => {
          const item = random.pick(items);
          const quantity = random.int(1, 20);
          return {
            id: crypto.randomUUID(),
            description: item.name,
            extraDescriptions: [],
            quantity,
            unit: item.unit,
            unitPrice: item.price,
            total: quantity * item.price,
            discountType: "fixed" as const,
            discountValue: 0,
            orgId: item.id,
          };
        });
        const total = lines.reduce((s, l) => s + l.total, 0);
        const supplier = random.pick(suppliers);
        return {
          id: crypto.randomUUID(),
          purchaseNumber: `B${made}`,
          supplier: { id: supplier.id, name: supplier.name },
          issueDate: "۱۴۰۳/۱۲/۰۱",
          currency: "IRT",
          date: "2025-01-01",
          items: lines,
          discountType: "fixed",
          discountValue: 0,
          taxRate: 0,
          calculations: { total },
          paymentData: [],
        };
      };
      const lastPage = Math.max(1, Math.ceil(cheques / PAGE));
      const [{ n: purchaseCount }] = (await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM purchases")) as [{ n: number }];
      const lastPurchasePage = Math.max(1, Math.ceil(purchaseCount / PAGE));
      // The supplier with the most purchases: its profile page is the dearest.
      const [{ supplierId: busiest }] = (await db.select<{ supplierId: string }>(
        "SELECT supplierId FROM purchases GROUP BY supplierId ORDER BY COUNT(*) DESC LIMIT 1",
      )) as [{ supplierId: string }];
      // The register's overdue list and count compare with today's Jalali date.
      const today = getTodayDate("fa");
      const operations: [string, (d: Db) => Promise<unknown>][] = [
        ["getCheques first page", (d) => getChequesWith(d, 1, PAGE)],
        ["getCheques last page", (d) => getChequesWith(d, lastPage, PAGE)],
        ["getCheques pending, incoming, page 50", (d) => getChequesWith(d, 50, PAGE, { status: "pending", direction: "incoming" })],
        ["getCheques search (bank), first page", (d) => getChequesWith(d, 1, PAGE, { search: "ملت" })],
        ["getChequesSummary", (d) => getChequesSummaryWith(d)],
        ["getCheques overdue only, first page", (d) => getChequesWith(d, 1, PAGE, { overdueBefore: today })],
        ["countOverdueCheques", (d) => countOverdueChequesWith(d, today)],
        ["getUnpaidInstallments", (d) => getUnpaidInstallmentsWith(d)],
        ["getAllCheques first page", (d) => getAllChequesWith(d, 1, PAGE)],
        ["purchase list first page", (d) => getPurchasesPaginatedWith(d, { page: 1, pageSize: PAGE })],
        ["purchase list last page", (d) => getPurchasesPaginatedWith(d, { page: lastPurchasePage, pageSize: PAGE })],
        [
          "purchase list search (supplier), first page",
          (d) => getPurchasesPaginatedWith(d, { page: 1, pageSize: PAGE, search: "تامین کننده ۱۷" }),
        ],
        ["getPurchaseStats", (d) => getPurchaseStatsWith(d)],
        [
          "supplier page (purchases and stats)",
          (d) => Promise.all([getPurchasesBySupplierPaginatedWith(d, busiest, { page: 1 }), getSupplierPurchaseStatsWith(d, busiest)]),
        ],
        ["addPurchase (10 lines)", (d) => addPurchaseWith(d, newPurchase())],
        ["backfillCheques (register in step)", (d) => d.transaction((tx) => backfillCheques(tx))],
      ];
      for (const [name, operation] of operations) results.set(name, await measure(db, keep, operation));
      // A register in step costs the start-up no write at all.
      expect(results.get("backfillCheques (register in step)")!.writes).toBe(0);
      console.log(
        `\nCheque register, instalments and purchases, median of ${RUNS} runs; ${cheques.toLocaleString("en")} cheques, ` +
          `${SHAPE.installmentSales.toLocaleString("en")} instalment sales, ${INVOICES.toLocaleString("en")} sales, ` +
          `${purchaseCount.toLocaleString("en")} purchases; ` +
          `ratio = data layer / its SQL sent directly\n\n${table(results)}\n`,
      );
      await closeDb();
    } finally {
      await host.stop();
      rmSync(runDir, { recursive: true, force: true });
    }
  });
});
