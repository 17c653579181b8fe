import { describe, expect, it } from "vitest";
import type { Db } from "../db/connection";
import { countingDb, useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addCustomer } from "../customers";
import {
  adjustCustomerBalance,
  adjustSupplierBalance,
  deleteLedgerEntry,
  getCustomerBalances,
  getCustomerLedger,
  getCustomersBalancesForReport,
  getCustomersBalancesSummary,
  getCustomersWithBalancesPaginated,
  getPartiesWithBalancesPaginatedWith,
  getSupplierBalances,
  getSuppliersBalancesForReport,
  getSuppliersWithBalancesPaginated,
  updateLedgerEntry,
} from "./index";

useHost();

type Row = [type: string | null, amount: number, currency: string | null, date?: string];

async function reset(): Promise<Db> {
  const db = await getDb();
  for (const table of ["customer_ledger", "supplier_ledger", "customers", "suppliers"]) await db.execute(`DELETE FROM ${table}`);
  return db;
}

let rowCount = 0;
async function customerWith(id: string, rows: Row[], extra: Record<string, unknown> = {}): Promise<void> {
  const db = await getDb();
  await addCustomer({ id, name: (extra.name as string) ?? id, ...extra });
  for (const [type, amount, currency, date = "1403/01/01"] of rows) {
    rowCount += 1;
    await db.execute("INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency) VALUES (?, ?, ?, ?, ?, ?, ?)", [
      `row-${String(rowCount).padStart(5, "0")}`,
      id,
      date,
      String(rowCount),
      type,
      amount,
      currency,
    ]);
  }
}

describe("the balance rule", () => {
  it.each<[string, Row[], Record<string, number>]>([
    [
      "leaves out credit_used",
      [
        ["invoice", 100, "IRT"],
        ["payment", -30, "IRT"],
        ["credit_used", -20, "IRT"],
      ],
      { IRT: 70 },
    ],
    [
      "counts a missing currency as IRT",
      [
        ["invoice", 100, null],
        ["payment", -10, ""],
        ["payment", -5, "IRT"],
      ],
      { IRT: 85 },
    ],
    [
      "keeps currencies apart and includes a zero sum",
      [
        ["invoice", 40, "IRT"],
        ["payment", -40, "IRT"],
        ["invoice", 50, "USD"],
      ],
      { IRT: 0, USD: 50 },
    ],
    [
      "settles 0.1 + 0.2 paid against 0.3",
      [
        ["invoice", 0.3, "IRT"],
        ["payment", -0.1, "IRT"],
        ["payment", -0.2, "IRT"],
      ],
      { IRT: 0 },
    ],
    [
      "rounds a fractional balance to cents",
      [
        ["invoice", 10.005, "USD"],
        ["payment", -0.001, "USD"],
      ],
      { USD: 10 },
    ],
    ["counts a row without a type", [[null, 7, "IRT"]], { IRT: 7 }],
    ["answers nothing for only credit_used rows", [["credit_used", -20, "IRT"]], {}],
  ])("%s", async (_label, rows, expected) => {
    await reset();
    await customerWith("p", rows);
    const balances = await getCustomerBalances("p");
    expect(balances).toEqual(expected);
    for (const value of Object.values(balances)) expect(Object.is(value, -0)).toBe(false);
  });
});

describe("lists of parties with balances", () => {
  it("shows a party once, with all its non-zero balances, in the lists its balances qualify for", async () => {
    await reset();
    await customerWith(
      "zero-irt",
      [
        ["invoice", 40, "IRT"],
        ["payment", -40, "IRT"],
        ["invoice", 50, "USD"],
      ],
      { name: "الف" },
    );
    await customerWith(
      "mixed",
      [
        ["invoice", 100, "IRT"],
        ["payment", -30, "USD"],
      ],
      { name: "ب", type: "حقوقی" },
    );
    await customerWith(
      "residue",
      [
        ["invoice", 0.3, "IRT"],
        ["payment", -0.1, "IRT"],
        ["payment", -0.2, "IRT"],
      ],
      { name: "پ" },
    );
    await customerWith("none", [], { name: "ت" });

    const names = async (filter: string) => {
      const page = await getCustomersWithBalancesPaginated(1, 30, "", filter);
      return [page.totalCount, page.data.map((p) => [p.id, p.balances])];
    };
    expect(await names("all")).toEqual([
      2,
      [
        ["zero-irt", { USD: 50 }],
        ["mixed", { IRT: 100, USD: -30 }],
      ],
    ]);
    expect(await names("debtor")).toEqual(await names("all"));
    expect(await names("creditor")).toEqual([1, [["mixed", { IRT: 100, USD: -30 }]]]);

    const page = await getCustomersWithBalancesPaginated(1, 30);
    expect(page.data[1]).toEqual({
      id: "mixed",
      name: "ب",
      phone: "",
      secondPhone: "",
      localPhone: "",
      nationalCode: "",
      address: "",
      type: "حقوقی",
      balances: { IRT: 100, USD: -30 },
    });

    expect(await getCustomersBalancesSummary()).toEqual({
      debtTotals: { IRT: 100, USD: 50 },
      creditTotals: { USD: 30 },
      uniqueDebtorsCount: 2,
      uniqueCreditorsCount: 1,
    });
    expect((await getCustomersBalancesForReport()).map((p) => [p.id, p.balances])).toEqual([
      ["zero-irt", { USD: 50 }],
      ["mixed", { IRT: 100, USD: -30 }],
    ]);
  });

  it("pages by party, whatever the number of currencies, reading a page's balances in one query", async () => {
    await reset();
    for (let i = 0; i < 31; i += 1) {
      const rows: Row[] = [["invoice", 10 + i, "IRT"]];
      if (i % 2 === 0) rows.push(["invoice", 5, "USD"], ["payment", -1, "EUR"]);
      await customerWith(`c${String(i).padStart(2, "0")}`, rows, { name: `مشتری ${String(i).padStart(2, "0")}` });
    }
    const db = countingDb(await getDb());
    const first = await getPartiesWithBalancesPaginatedWith(db, "customer", { page: 1, pageSize: 30 });
    expect(db.selects).toBe(1);
    expect([first.totalCount, first.data.length, first.data[0]?.balances]).toEqual([31, 30, { EUR: -1, IRT: 10, USD: 5 }]);
    const second = await getCustomersWithBalancesPaginated(2, 30);
    expect(second.data.map((p) => [p.id, p.balances])).toEqual([["c30", { EUR: -1, IRT: 40, USD: 5 }]]);
    expect((await getCustomersWithBalancesPaginated(3, 30)).data).toEqual([]);
    expect((await getCustomersWithBalancesPaginated(1, 30, "", "creditor")).totalCount).toBe(16);
    const searched = await getCustomersWithBalancesPaginated(1, 30, "17");
    expect(searched.data.map((p) => p.id)).toEqual(["c17"]);
    for (const bad of ["' OR 1=1 --", "%", "_"]) expect((await getCustomersWithBalancesPaginated(1, 30, bad)).totalCount).toBe(0);
  });

  it("does the same over suppliers, with their bank fields in the report", async () => {
    const db = await reset();
    await db.execute("INSERT INTO suppliers (id, name, phone, data) VALUES ('s', 'تامین', '0911', ?)", [
      JSON.stringify({ type: "حقیقی", bankName: "ملت", iban: "IR12" }),
    ]);
    await db.execute(
      "INSERT INTO supplier_ledger (id, supplierId, date, type, amount, currency) VALUES ('r1', 's', '1403/01/01', 'purchase', 300, 'IRT')",
    );
    await db.execute(
      "INSERT INTO supplier_ledger (id, supplierId, date, type, amount, currency) VALUES ('r2', 's', '1403/01/02', 'credit_used', -300, 'IRT')",
    );
    expect(await getSupplierBalances("s")).toEqual({ IRT: 300 });
    expect((await getSuppliersWithBalancesPaginated()).data.map((p) => p.balances)).toEqual([{ IRT: 300 }]);
    expect(await getSuppliersBalancesForReport()).toEqual([
      {
        id: "s",
        name: "تامین",
        phone: "0911",
        secondPhone: "",
        localPhone: "",
        nationalCode: "",
        address: "",
        type: "حقیقی",
        balances: { IRT: 300 },
        holderName: "",
        bankName: "ملت",
        card: "",
        iban: "IR12",
        account: "",
      },
    ]);
  });
});

describe("a party's ledger and hand-made rows", () => {
  it("orders rows by date whatever the digit script, then by id", async () => {
    await reset();
    await customerWith("p", [
      ["invoice", 1, "IRT", "۱۴۰۳/۰۱/۰۹"],
      ["invoice", 2, "IRT", "1403/01/10"],
      ["invoice", 3, "IRT", "۱۴۰۳/۰۱/۱۰"],
      ["invoice", 4, "IRT", "1402/12/29"],
    ]);
    expect((await getCustomerLedger("p")).map((r) => r.amount)).toEqual([3, 2, 1, 4]);
    expect(await getCustomerLedger("nobody")).toEqual([]);
  });

  it("adjusts, edits and deletes single rows, and refuses what it cannot do without writing", async () => {
    await reset();
    await customerWith("p", [["invoice", 1000, "IRT"]]);
    const adjusted = await adjustCustomerBalance("p", -500, "IRT", "تخفیف", "1403/02/01");
    expect(adjusted.success).toBe(true);
    expect(await getCustomerBalances("p")).toEqual({ IRT: 500 });
    const row = (await getCustomerLedger("p")).find((r) => adjusted.success && r.id === adjusted.id);
    expect(row).toMatchObject({ type: "manual_adjustment", reference_id: "manual", amount: -500, paymentId: null, description: "تخفیف" });
    expect(Number(row?.tdate)).toBeGreaterThan(1_600_000_000_000);

    const id = adjusted.success ? adjusted.id : "";
    expect(await updateLedgerEntry(id, "customer", { amount: "-200", date: "1403/02/02", description: "اصلاح", currency: "USD" })).toEqual({
      success: true,
    });
    expect(await getCustomerBalances("p")).toEqual({ IRT: 1000, USD: -200 });
    expect(await updateLedgerEntry(id, "customer", { amount: "abc", date: "x", description: "", currency: "IRT" })).toEqual({
      success: false,
      error: "invalid_amount",
    });
    expect(await adjustCustomerBalance("p", Number.NaN, "IRT", "", "1403/02/01")).toEqual({ success: false, error: "invalid_amount" });
    expect(await updateLedgerEntry("missing", "customer", { amount: 1, date: "", description: "", currency: "IRT" })).toEqual({
      success: false,
      error: "not_found",
    });
    // The side picks the table: the row is not in the supplier ledger.
    expect(await deleteLedgerEntry(id, "supplier")).toEqual({ success: false, error: "not_found" });
    expect(await getCustomerBalances("p")).toEqual({ IRT: 1000, USD: -200 });
    expect(await deleteLedgerEntry(id, "customer")).toEqual({ success: true });
    expect(await getCustomerBalances("p")).toEqual({ IRT: 1000 });
    expect(await getCustomerLedger("p")).toHaveLength(1);

    // Adjustments point at their party; an unknown one is refused by the database.
    await expect(adjustSupplierBalance("nobody", 10, "IRT", "", "1403/01/01")).rejects.toThrow(/FOREIGN KEY/);
  });
});
