import { describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { adjustCustomerBalance } from "../ledger/ledgerEntries";
import { installmentSale, newCustomer, saleWith } from "../testing/chequeFixtures";
import { getCustomerStatement } from "./customerStatement";

useHost();

describe("the customer statement", () => {
  it("gathers the documents and manual adjustments in the range, by date number, with totals per currency", async () => {
    const customer = await newCustomer("صورت‌حساب");
    const plain = await saleWith(customer, 1000, [{ date: "", amount: 400, description: "" }]);
    const noCurrency = await saleWith(customer, 30, []);
    const dollars = await saleWith(customer, 7, [], "USD");
    const instalments = await installmentSale(customer, 2, 600);
    const later = await saleWith(customer, 5, []);
    const db = await getDb();
    const date = (id: string, issueDate: string) => db.execute("UPDATE invoices SET issueDate = ? WHERE id = ?", [issueDate, id]);
    await date(plain.id, "۱۴۰۳/۰۵/۰۵");
    await date(instalments.id, "۱۴۰۳/۰۵/۱۲");
    await date(dollars.id, "۱۴۰۳/۰۵/۱۲");
    // Written in Latin digits, and without a currency.
    await date(noCurrency.id, "1403/5/20");
    await db.execute("UPDATE invoices SET currency = NULL WHERE id = ?", [noCurrency.id]);
    await date(later.id, "۱۴۰۳/۰۶/۰۱");
    await db.execute("UPDATE customers SET name = ? WHERE id = ?", ["نام تازه", customer.id]);
    await adjustCustomerBalance(customer.id, -50, "IRT", "قبل", "۱۴۰۳/۰۴/۳۱");
    await adjustCustomerBalance(customer.id, 20, "IRT", "داخل", "1403/05/10");

    const statement = await getCustomerStatement(customer.id, "۱۴۰۳/۰۵/۰۱", "۱۴۰۳/۰۵/۳۱");
    expect(statement.invoices.map((i) => i.id)).toEqual([
      plain.id,
      ...[instalments, dollars].sort((a, b) => (String(a.invoiceNumber) < String(b.invoiceNumber) ? -1 : 1)).map((i) => i.id),
      noCurrency.id,
    ]);
    expect(statement.invoiceCount).toBe(4);
    expect(statement.invoices.every((i) => i.customer.name === "نام تازه" && i.customer.id === customer.id)).toBe(true);
    // The instalment sale counts with its total with interest (here without interest: 1,200).
    expect(statement.summaryByCurrency).toEqual({
      IRT: { totalAmount: 2230, totalPaid: 400, totalDebt: 1830 },
      USD: { totalAmount: 7, totalPaid: 0, totalDebt: 7 },
    });
    expect(statement.closingBalances).toEqual({ IRT: 1830, USD: 7 });
    expect(statement.manualAdjustments.map((a) => a.description)).toEqual(["داخل"]);

    const everything = await getCustomerStatement(customer.id, "", "");
    expect([everything.invoiceCount, everything.manualAdjustments.length]).toEqual([5, 2]);
  });

  it("skips and logs a document it cannot read instead of failing", async () => {
    const customer = await newCustomer();
    const good = await saleWith(customer, 100, []);
    const bad = await saleWith(customer, 100, []);
    const db = await getDb();
    await db.execute("UPDATE invoices SET data = '{oops' WHERE id = ?", [bad.id]);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const statement = await getCustomerStatement(customer.id);
      expect(statement.invoices.map((i) => i.id)).toEqual([good.id]);
      expect(error).toHaveBeenCalled();
    } finally {
      error.mockRestore();
    }
  });
});
