import { beforeEach, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { updateCustomer } from "../customers";
import { updateInvoice } from "./editing";
import { addInvoice } from "./issuing";
import { getGeneralLedger } from "./generalLedger";
import { getCustomerInvoiceStats, getInvoiceStats } from "./invoiceStats";
import { getInvoiceById, getInvoicesPaginated, getInvoicesTotal } from "./invoiceReads";
import { cash, invoiceOf, line, newCustomer } from "../testing/invoiceFixtures";

useHost();

beforeEach(async () => {
  const db = await getDb();
  await db.execute("DELETE FROM customer_ledger");
  await db.execute("DELETE FROM invoices");
});

async function issue(number: string, issueDate: string, total = 100, extra: Record<string, unknown> = {}) {
  return addInvoice({ ...invoiceOf([line(1, total)], { number, ...extra }), issueDate });
}

describe("the invoice list", () => {
  it("sorts by date number whatever digits the dates are written in, and pages", async () => {
    // Persian, Latin, unpadded and dashed dates of the same calendar.
    await issue("A", "۱۴۰۳/۰۵/۱۰");
    await issue("B", "1403/5/2");
    await issue("C", "1403-05-20");
    await issue("D", "۱۴۰۲/۱۲/۲۹");
    const desc = await getInvoicesPaginated(1, 30);
    expect(desc.data.map((i) => i.invoiceNumber)).toEqual(["C", "A", "B", "D"]);
    expect(desc.totalCount).toBe(4);
    const asc = await getInvoicesPaginated(2, 3, "", "unknown-key", "aSc");
    expect(asc).toMatchObject({ totalCount: 4, data: [{ invoiceNumber: "C" }] });
    expect(await getInvoicesTotal()).toBe(4);
  });

  it("sorts on the date index when every date has the same form", async () => {
    for (const [n, d] of [
      ["1", "۱۴۰۳/۰۱/۰۲"],
      ["2", "۱۴۰۳/۰۱/۰۱"],
      ["3", "۱۴۰۲/۱۱/۰۵"],
      ["4", "۱۴۰۳/۱۰/۰۱"],
    ])
      await issue(`N${n}`, d!);
    expect((await getInvoicesPaginated(1, 2)).data.map((i) => i.invoiceNumber)).toEqual(["N4", "N1"]);
    expect((await getInvoicesPaginated(2, 2)).data.map((i) => i.invoiceNumber)).toEqual(["N2", "N3"]);
    // A date of another form, written after the list was read, is ordered by its number too.
    const [n3] = (await getInvoicesPaginated(1, 30, "N3")).data;
    await updateInvoice(n3!.id, { issueDate: "1403/12/1" });
    expect((await getInvoicesPaginated(1, 30)).data.map((i) => i.invoiceNumber)).toEqual(["N3", "N4", "N1", "N2"]);
  });

  it("searches numbers and the customer's name and phones, literally, with the debt filter", async () => {
    const customer = await newCustomer("رضا");
    await updateCustomer(customer.id, { secondPhone: "02133445566" });
    await issue("INV-00007", "۱۴۰۳/۰۱/۰۱", 100, { customer });
    await issue("INV-00008", "۱۴۰۳/۰۱/۰۲", 100, { customer, payments: [cash(100)] });
    await issue("X_1", "۱۴۰۳/۰۱/۰۳");
    const numbers = async (search: string, debtOnly = false) =>
      (await getInvoicesPaginated(1, 30, search, "invoiceNumber", "asc", debtOnly)).data.map((i) => i.invoiceNumber);
    expect(await numbers("INV")).toEqual(["INV-00007", "INV-00008"]);
    expect(await numbers("0008")).toEqual(["INV-00008"]);
    expect(await numbers("رضا")).toEqual(["INV-00007", "INV-00008"]);
    expect(await numbers("33445566")).toEqual(["INV-00007", "INV-00008"]);
    expect(await numbers("_")).toEqual(["X_1"]);
    expect(await numbers("%")).toEqual([]);
    expect(await numbers("رضا", true)).toEqual(["INV-00007"]);
    expect((await getInvoicesPaginated(1, 30, "", "debt", "desc", true)).totalCount).toBe(2);
    // Digits typed in Persian or Arabic-Indic find a number stored in Latin digits, and the reverse.
    await issue("02999", "۱۴۰۳/۰۱/۰۴");
    await issue("۰۳۷۷۷", "۱۴۰۳/۰۱/۰۴");
    expect(await numbers("۰۲۹۹۹")).toEqual(["02999"]);
    expect(await numbers("٠٢٩٩٩")).toEqual(["02999"]);
    expect(await numbers("۲۹۹")).toEqual(["02999"]);
    expect(await numbers("3777")).toEqual(["۰۳۷۷۷"]);
    expect(await numbers("inv-۰۰۰۰۷")).toEqual(["INV-00007"]);
    expect(await numbers("۳۳۴۴۵۵۶۶")).toEqual(["INV-00007", "INV-00008"]);
    const [first] = (await getInvoicesPaginated(1, 30, "INV-00007")).data;
    expect(first).toMatchObject({ isPaid: false, customer: { id: customer.id, name: customer.name, secondPhone: "02133445566" } });
  });

  it("answers one invoice with its customer and the customer's own fields", async () => {
    const customer = await newCustomer();
    await updateCustomer(customer.id, { type: "حقوقی", address: "تهران" });
    const stored = await issue("ONE", "۱۴۰۳/۰۱/۰۱", 100, { customer });
    const invoice = await getInvoiceById(stored.id);
    expect(invoice).toMatchObject({
      id: stored.id,
      invoiceNumber: "ONE",
      isPaid: false,
      items: [expect.objectContaining({ unitPrice: 100 })],
      customer: { id: customer.id, name: customer.name, address: "تهران", type: "حقوقی", localPhone: "" },
    });
    expect(await getInvoiceById("missing")).toBeNull();
  });
});

describe("statistics", () => {
  it("groups by currency and counts paid, partly paid and unpaid invoices", async () => {
    const customer = await newCustomer();
    await issue("S1", "۱۴۰۳/۰۱/۰۱", 100, { customer });
    await issue("S2", "۱۴۰۳/۰۱/۰۱", 100, { customer, payments: [cash(40)] });
    await issue("S3", "۱۴۰۳/۰۱/۰۱", 100, { customer, payments: [cash(100)] });
    await issue("S4", "۱۴۰۳/۰۱/۰۱", 0);
    await issue("S5", "۱۴۰۳/۰۱/۰۱", 50, { currency: "USD" });
    const stats = await getInvoiceStats();
    expect(stats.byCurrency.IRT).toEqual({
      currency: "IRT",
      total: 4,
      totalAmount: 300,
      paidAmount: 140,
      unpaidAmount: 160,
      paidCount: 2,
      partiallyPaidCount: 1,
      unpaidCount: 1,
    });
    expect(stats.overall).toMatchObject({ total: 5, totalAmount: 350, unpaidCount: 2 });
    expect((await getCustomerInvoiceStats(customer.id)).overall.total).toBe(3);
    expect((await getCustomerInvoiceStats("nobody")).overall).toMatchObject({ total: 0, totalAmount: 0 });
  });
});

describe("the general sales journal", () => {
  it("selects by date number, so bounds in any digits select alike", async () => {
    const customer = await newCustomer();
    await issue("J1", "۱۴۰۳/۰۵/۰۱", 100, { customer });
    await issue("J2", "1403/05/15", 200);
    await issue("J3", "۱۴۰۳/۰۶/۰۱", 300);
    await issue("J0", "۱۴۰۳/۰۵/۰۱", 50);
    const lines = await getGeneralLedger("1403/05/01", "۱۴۰۳/۰۵/۳۱");
    expect(lines.map((l) => l.docNumber)).toEqual(["J0", "J1", "J2"]);
    expect(lines[1]).toMatchObject({
      type: "sale",
      entityName: customer.name,
      entityType: "customer",
      total: 100,
      debt: 100,
      description: "فاکتور فروش شماره J1",
    });
    expect(lines[0]!.entityName).toBe("نامشخص");
    expect((await getGeneralLedger("", "")).map((l) => l.docNumber)).toEqual(["J0", "J1", "J2", "J3"]);
    expect((await getGeneralLedger("۱۴۰۳/۰۵/۱۶", "")).map((l) => l.docNumber)).toEqual(["J3"]);
  });

  it("uses the date index when the dates share one form, and lists purchases with their supplier's bank fields", async () => {
    await issue("K1", "۱۴۰۳/۰۵/۰۱");
    await issue("K2", "۱۴۰۳/۰۴/۳۱");
    const db = await getDb();
    await db.execute("INSERT INTO suppliers (id, name, data) VALUES ('s1', 'تامین', ?)", [
      JSON.stringify({ bankName: "ملی", iban: "IR1" }),
    ]);
    await db.execute(
      "INSERT INTO purchases (id, purchaseNumber, supplierId, issueDate, currency, isPaid, data) VALUES ('p1', '7', 's1', '۱۴۰۳/۰۵/۰۱', 'IRT', 0, ?)",
      [JSON.stringify({ calculations: { total: 90, actualPaid: 0, debt: 90 }, items: [] })],
    );
    const lines = await getGeneralLedger("۱۴۰۳/۰۵/۰۱", "۱۴۰۳/۰۵/۰۱", true);
    expect(lines.map((l) => [l.type, l.docNumber])).toEqual([
      ["purchase", "7"],
      ["sale", "K1"],
    ]);
    expect(lines[0]).toMatchObject({
      entityName: "تامین",
      entityType: "supplier",
      description: "فاکتور خرید شماره 7",
      bankDetails: { holderName: "", bankName: "ملی", card: "", iban: "IR1", account: "" },
    });
  });
});
