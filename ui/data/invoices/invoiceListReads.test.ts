// The invoice list's reads against the same list worked out in JavaScript from the stored
// documents (every sort, both directions, the debtors filter, searches of numbers and names,
// two pages), and the plans SQLite makes of them: each page read in an index's order and
// each count from the kept counts, never from a walk of the book.
import { beforeAll, describe, expect, it } from "vitest";
import { addCustomer } from "../customers";
import type { Db, ExecuteResult } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { foldForSearch } from "../format/searchFold";
import { useHost } from "../testing/hostFixture";
import { cash, invoiceOf, line } from "../testing/invoiceFixtures";
import { deleteInvoice, updateInvoice } from "./editing";
import { getInvoicesPaginatedWith, type InvoicesPageQuery } from "./invoiceReads";
import { addInvoice } from "./issuing";

useHost();

interface Stored {
  rid: number;
  id: string;
  invoiceNumber: string | null;
  issueDate: string;
  customerName: string | null;
  total: number | null;
  debt: number | null;
}

const round2 = (value: unknown): number | null => {
  const n = Number(value);
  return value === undefined || value === null || !Number.isFinite(n) ? null : Math.round(n * 100) / 100;
};

/** As searches compare text: folded, ASCII letters in lower case. */
const searched = (text: string | null): string => foldForSearch(text ?? "").replace(/[A-Z]/g, (ch) => ch.toLowerCase());

async function storedInvoices(db: Db): Promise<Stored[]> {
  const rows = await db.select<{
    rid: number;
    id: string;
    invoiceNumber: string | null;
    issueDate: string;
    name: string | null;
    data: string;
  }>(
    "SELECT i.rowid AS rid, i.id, i.invoiceNumber, i.issueDate, c.name, i.data FROM invoices i LEFT JOIN customers c ON c.id = i.customerId",
  );
  return rows.map((row) => {
    const calculations = (JSON.parse(row.data) as { calculations?: Record<string, unknown> }).calculations ?? {};
    return {
      rid: row.rid,
      id: row.id,
      invoiceNumber: row.invoiceNumber,
      issueDate: row.issueDate,
      customerName: row.name,
      total: round2(calculations.total),
      debt: round2(calculations.debt),
    };
  });
}

// NULL first, as SQLite orders it; texts by code point.
function compareKeys(a: number | string | null, b: number | string | null): number {
  if (a === b) return 0;
  if (a === null) return -1;
  if (b === null) return 1;
  return a < b ? -1 : 1;
}

/** The page the list should show, worked out from the documents. */
function expectedPage(rows: readonly Stored[], query: Required<InvoicesPageQuery>): { ids: string[]; totalCount: number } {
  const text = searched(query.search);
  const matching = rows.filter(
    (row) =>
      (query.search === "" ||
        searched(row.invoiceNumber).includes(text) ||
        (row.customerName !== null && searched(row.customerName).includes(text))) &&
      (!query.debtOnly || (row.debt ?? 0) > 0),
  );
  const keyOf = (row: Stored) =>
    query.sortBy === "total" ? row.total : query.sortBy === "debt" ? row.debt : query.sortBy === "date" ? row.issueDate : row.invoiceNumber;
  const sign = query.sortDir === "asc" ? 1 : -1;
  const sorted = [...matching].sort((a, b) => sign * (compareKeys(keyOf(a), keyOf(b)) || a.rid - b.rid));
  const start = (query.page - 1) * query.pageSize;
  return { ids: sorted.slice(start, start + query.pageSize).map((row) => row.id), totalCount: matching.length };
}

// Numbers of every kind the search folds: cases, a space and a joiner, the Arabic yeh, and one
// longer than the kept endings reach, with the searched text past them.
const LONG_NUMBER = `L${"9".repeat(70)}tail-X`;
const NUMBERS = ["INV-00001", "inv-00002", "F 00010", "دستی\u200c۱", "دستي-۲", "00042", "A-00420", LONG_NUMBER, "X_1", "100%"];

async function seedBook(): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM customer_ledger");
  await db.execute("DELETE FROM invoices");
  const rezaei = await addCustomer({ id: crypto.randomUUID(), name: "علی رضایی" });
  const other = await addCustomer({ id: crypto.randomUUID(), name: "کریم" });
  const customers = [{ id: rezaei.id, name: "علی رضایی" }, { id: other.id, name: "کریم" }, null];
  const dates = ["۱۴۰۳/۰۱/۰۲", "۱۴۰۳/۰۱/۰۱", "۱۴۰۲/۱۱/۰۵"];
  for (let k = 0; k < 36; k += 1) {
    // Totals and payments repeat, so ties are broken by the order of issue.
    const total = [100, 250.5, 100, 999.99, 40][k % 5]!;
    const paid = [0, total, 30, 0.01][k % 4]!;
    const number = k < NUMBERS.length ? NUMBERS[k]! : `S-${String(k).padStart(4, "0")}`;
    await addInvoice({
      ...invoiceOf([line(1, total)], { number, customer: customers[k % 3], payments: paid > 0 ? [cash(paid)] : [] }),
      issueDate: dates[k % 3]!,
    });
  }
  // Written after issue: a renumbered invoice is found by its new number only, a deleted one not at all.
  const [renumbered] = await db.select<{ id: string }>("SELECT id FROM invoices WHERE invoiceNumber = ?", ["S-0020"]);
  await updateInvoice(renumbered!.id, { invoiceNumber: "R-77" });
  const [gone] = await db.select<{ id: string }>("SELECT id FROM invoices WHERE invoiceNumber = ?", ["S-0021"]);
  await deleteInvoice(gone!.id);
}

const SEARCHES = ["", "inv", "ي", "ی‌۱", "0042", "tail-x", "رضایی", "%", "R-77", "S-0021"];
const SORTS = ["invoiceNumber", "date", "total", "debt"] as const;

describe("the invoice list's reads", () => {
  beforeAll(seedBook);

  it("answer as the documents say for every sort, direction, filter, search and page", async () => {
    const db = await getDb();
    const rows = await storedInvoices(db);
    let turn = 0;
    for (const search of SEARCHES)
      for (const sortBy of SORTS)
        for (const sortDir of ["asc", "desc"])
          for (const debtOnly of [false, true]) {
            // Pages 1 and 2 by turns: each sort, direction and filter meets both over the searches.
            turn += 1;
            const query = { page: 1 + (turn % 2), pageSize: 5, search, sortBy, sortDir, debtOnly };
            const got = await getInvoicesPaginatedWith(db, query);
            expect({ ids: got.data.map((i) => i.id), totalCount: got.totalCount }, JSON.stringify(query)).toEqual(
              expectedPage(rows, query),
            );
          }
  }, 120_000);

  it("read each page in an index's order and count from the kept counts", async () => {
    const db = await getDb();
    const plans: { sql: string; plan: string }[] = [];
    // A handle that asks SQLite for the plan of every statement the list sends.
    const explaining: Db = {
      inTransaction: false,
      execute: (sql: string, values?: readonly unknown[]): Promise<ExecuteResult> => db.execute(sql, values),
      write: (sql: string, values?: readonly unknown[]) => db.write(sql, values),
      select: async <T>(sql: string, values: readonly unknown[] = []): Promise<T[]> => {
        const plan = await db.select<{ detail: string }>(`EXPLAIN QUERY PLAN ${sql}`, values);
        plans.push({ sql, plan: plan.map((row) => row.detail).join("; ") });
        return db.select<T>(sql, values);
      },
      transaction: (fn) => db.transaction(fn),
      part: (fn) => db.part(fn),
    };
    /** The plans of the count and of the page. */
    const planOf = async (query: InvoicesPageQuery): Promise<[string, string]> => {
      plans.length = 0;
      await getInvoicesPaginatedWith(explaining, { pageSize: 30, ...query });
      const count = plans.find((p) => /COUNT\(\*\) AS n|TOTAL\(documents\) AS n/.test(p.sql))?.plan ?? "";
      const page = plans.find((p) => p.sql.includes("LIMIT ? OFFSET ?"))?.plan ?? "";
      return [count, page];
    };
    const cases: readonly [InvoicesPageQuery, string][] = [
      [{ sortBy: "invoiceNumber", sortDir: "desc" }, "idx_invoices_number"],
      [{ sortBy: "date", sortDir: "asc" }, "idx_invoices_date"],
      [{ sortBy: "total", sortDir: "desc" }, "idx_invoices_total"],
      [{ sortBy: "debt", sortDir: "asc" }, "idx_invoices_debt"],
      [{ sortBy: "invoiceNumber", sortDir: "desc", debtOnly: true }, "idx_invoices_debtors_number"],
      [{ sortBy: "date", sortDir: "desc", debtOnly: true }, "idx_invoices_debtors_date"],
      [{ sortBy: "total", sortDir: "asc", debtOnly: true }, "idx_invoices_debtors_total"],
      [{ sortBy: "debt", sortDir: "desc", debtOnly: true }, "idx_invoices_debt (<expr>>?)"],
    ];
    for (const [query, index] of cases) {
      const [count, page] = await planOf(query);
      const name = JSON.stringify(query);
      expect(count, name).toMatch(/invoices_list_counts/);
      expect(page, name).toContain(`INDEX ${index}`);
      expect(page, name).not.toMatch(/TEMP B-TREE|SCAN invoices\b(?! USING)/);
    }
    // A search reads the number endings by a range of their key, never every number.
    const searchPlans = (await planOf({ search: "0042" })).join(" | ");
    expect(searchPlans).not.toMatch(/SCAN invoices\b(?! USING)/);
    expect(searchPlans).toMatch(/SEARCH invoices_number_endings USING (COVERING INDEX|PRIMARY KEY) \(ending>\? AND ending<\?\)/);
    expect(searchPlans).toMatch(/SEARCH invoices USING (COVERING )?INDEX idx_invoices_long_number/);
    expect(searchPlans).not.toMatch(/SCAN invoices USING COVERING INDEX idx_invoices_number/);
  });
});
