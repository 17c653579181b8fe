// The balances of several customers in one grouped read, against the real database.
import { describe, expect, it } from "vitest";
import { addCustomer } from "../customers";
import { getDb } from "../db/sharedConnection";
import { countingDb, useHost } from "../testing/hostFixture";
import { getCustomerBalances, getCustomersBalances, getPartiesBalancesWith } from "./index";

useHost();

type Row = [type: string, amount: number, currency: string | null];

async function customerWith(id: string, rows: Row[]): Promise<void> {
  const db = await getDb();
  await addCustomer({ id, name: id });
  let n = 0;
  for (const [type, amount, currency] of rows) {
    n += 1;
    await db.execute("INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency) VALUES (?, ?, ?, ?, ?, ?, ?)", [
      `${id}-row-${n}`,
      id,
      "1403/01/01",
      String(n),
      type,
      amount,
      currency,
    ]);
  }
}

describe("getCustomersBalances", () => {
  it("answers each customer's balances as the one-customer read does, in one query", async () => {
    const db = await getDb();
    for (const table of ["customer_ledger", "customers"]) await db.execute(`DELETE FROM ${table}`);
    await customerWith("two-currencies", [
      ["invoice", 100, "IRT"],
      ["invoice", 5, "USD"],
      ["payment", -30, "IRT"],
      ["credit_used", -20, "IRT"],
    ]);
    await customerWith("settled", [
      ["invoice", 40, null],
      ["payment", -40, "IRT"],
    ]);
    await customerWith("no-rows", []);
    const ids = ["two-currencies", "settled", "no-rows", "not-a-customer", "two-currencies", ""];

    const counted = countingDb(db);
    const all = await getPartiesBalancesWith(counted, "customer", ids);
    expect(counted.selects).toBe(1);
    expect(all).toEqual({ "two-currencies": { IRT: 70, USD: 5 }, settled: { IRT: 0 }, "no-rows": {}, "not-a-customer": {} });
    for (const id of ["two-currencies", "settled", "no-rows"]) expect(all[id]).toEqual(await getCustomerBalances(id));
    expect(await getCustomersBalances([])).toEqual({});
    expect(await getCustomersBalances(["settled"])).toEqual({ settled: { IRT: 0 } });
  });
});
