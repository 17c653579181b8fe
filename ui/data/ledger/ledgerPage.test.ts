import { describe, expect, it } from "vitest";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { addCustomer } from "../customers";
import { addSupplier } from "../suppliers";
import { useHost } from "../testing/hostFixture";
import {
  type LedgerBalanceRow,
  type LedgerSide,
  getCustomerLedgerPage,
  getPartyLedgerPageWith,
  getPartyLedgerWith,
  getSupplierLedgerPage,
  walkLedger,
} from "./index";

useHost();

type Seed = [id: string, tdate: string | null, type: string | null, amount: number, currency: string | null];

async function seed(db: Db, side: LedgerSide, partyId: string, rows: readonly Seed[]): Promise<void> {
  const table = side === "customer" ? "customer_ledger" : "supplier_ledger";
  const column = side === "customer" ? "customerId" : "supplierId";
  if (side === "customer") await addCustomer({ id: partyId, name: partyId });
  else await addSupplier({ id: partyId, name: partyId });
  await db.transaction(async (tx) => {
    for (const [id, tdate, type, amount, currency] of rows) {
      await tx.write(`INSERT INTO ${table} (id, ${column}, date, tdate, type, amount, currency) VALUES (?, ?, '1403/01/01', ?, ?, ?, ?)`, [
        id,
        partyId,
        tdate,
        type,
        amount,
        currency,
      ]);
    }
  });
}

/** Every page of the paged read, in order. */
async function allPages(side: LedgerSide, partyId: string, pageSize: number, currency: string | null): Promise<LedgerBalanceRow[]> {
  const db = await getDb();
  const rows: LedgerBalanceRow[] = [];
  for (let page = 1; ; page += 1) {
    const answer = await getPartyLedgerPageWith(db, side, partyId, { page, pageSize, currency });
    rows.push(...answer.rows);
    if (answer.rows.length < pageSize) {
      expect(rows).toHaveLength(answer.totalCount);
      return rows;
    }
  }
}

/** The full walk: every row read, oldest first, reversed to the paged read's order. */
async function fullWalk(side: LedgerSide, partyId: string, currency: string | null): Promise<[string, string, number][]> {
  const rows = walkLedger(await getPartyLedgerWith(await getDb(), side, partyId)).reverse();
  return rows.filter((r) => currency === null || r.rowCurrency === currency).map((r) => [r.id, r.rowCurrency, r.runningBalance]);
}

const figures = (rows: LedgerBalanceRow[]): [string, string, number][] => rows.map((r) => [r.id, r.rowCurrency, r.runningBalance]);

const MIXED: Seed[] = [
  ["a01", "1000", "invoice", 1000, "IRT"],
  ["a02", "1001", "payment", -400, "IRT"],
  ["a03", "1002", "credit_used", -250, "IRT"],
  ["a04", "1003", "invoice", 50, "USD"],
  ["a05", "1003", "manual_adjustment", 0.1, null],
  ["a06", "1004", "manual_adjustment", 0.2, ""],
  ["a07", null, "invoice", 7, "IRT"],
  ["a08", "1005", null, -20.5, "USD"],
  ["a09", "999", "invoice", 3, "EUR"],
  ["a10", "1006", "payment", -600.3, " IRT "],
];

describe("the paged ledger read", () => {
  it.each<[string, LedgerSide, number, string | null]>([
    ["customer, all currencies, pages of 3", "customer", 3, null],
    ["customer, IRT only, pages of 2", "customer", 2, "IRT"],
    ["customer, USD only, one page", "customer", 50, "USD"],
    ["supplier, all currencies, pages of 4", "supplier", 4, null],
  ])("matches a full walk: %s", async (_name, side, pageSize, currency) => {
    const db = await getDb();
    const party = `p-${side}`;
    if ((await getPartyLedgerWith(db, side, party)).length === 0) {
      await seed(db, side, party, MIXED);
      // Another party's rows never reach this party's sums.
      await seed(db, side, `${party}-other`, [[`${side}-x1`, "1000", "invoice", 99999, "IRT"]]);
    }
    const paged = await allPages(side, party, pageSize, currency);
    expect(figures(paged)).toEqual(await fullWalk(side, party, currency));
  });

  it("answers the figures a reader expects", async () => {
    const page = await getCustomerLedgerPage("p-customer", { page: 1, pageSize: 50 });
    // " IRT " and the rows without a currency are IRT rows.
    expect(page.currencies).toEqual(["EUR", "IRT", "USD"]);
    const byId = new Map(page.rows.map((r) => [r.id, r.runningBalance]));
    // Newest first; the row without a clock is the oldest IRT row.
    expect(page.rows[0]?.id).toBe("a10");
    expect(page.rows.at(-1)?.id).toBe("a07");
    expect(byId.get("a01")).toBe(1007);
    expect(byId.get("a02")).toBe(607);
    // credit_used shows the sum unchanged.
    expect(byId.get("a03")).toBe(607);
    expect(byId.get("a06")).toBe(607.3);
    expect(byId.get("a10")).toBe(7);
    expect(byId.get("a08")).toBe(29.5);
  });

  it("answers an empty page for a party without rows and after the last page", async () => {
    expect(await getSupplierLedgerPage("nobody", {})).toEqual({ rows: [], totalCount: 0, currencies: [] });
    const past = await getCustomerLedgerPage("p-customer", { page: 9, pageSize: 50 });
    expect(past.rows).toEqual([]);
    expect(past.totalCount).toBe(MIXED.length);
  });

  it("pages a big party's ledger with the balances of a full walk", async () => {
    const db = await getDb();
    const rows: Seed[] = [];
    for (let i = 0; i < 3000; i += 1) {
      const kind = i % 7 === 0 ? "credit_used" : i % 3 === 0 ? "payment" : "invoice";
      rows.push([
        `big-${String(i).padStart(5, "0")}`,
        String(5000 + Math.floor(i / 2)),
        kind,
        (i % 3 === 0 ? -1 : 1) * (i % 97) * 1.25,
        i % 5 === 0 ? "USD" : "IRT",
      ]);
    }
    await seed(db, "customer", "big", rows);
    const paged = await allPages("customer", "big", 500, null);
    expect(figures(paged)).toEqual(await fullWalk("customer", "big", null));
  });
});
