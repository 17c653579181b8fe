import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { getAnalyticsData, getAnalyticsDataPurchases } from "./analytics";
import { addSale, insertCustomer, addTestPurchase, line } from "../testing/reportFixtures";

useHost();

const YEAR: [string, string] = ["۱۴۰۳/۰۱/۰۱", "۱۴۰۳/۱۲/۳۰"];

const EMPTY_SUMMARY = {
  count: 0,
  totalAmount: null,
  paidAmount: null,
  unpaidAmount: null,
  paidCount: 0,
  partialCount: 0,
  unpaidCount: 0,
};

describe("sales analytics", () => {
  it("counts each invoice once by its debt, includes the end bound and orders the months", async () => {
    await insertCustomer("c-a", "علی");
    await insertCustomer("c-b", "رضا");
    // Paid, partly paid, unpaid, and a free invoice (total 0), all dated in Persian digits.
    await addSale({
      issueDate: "۱۴۰۳/۰۱/۰۵",
      customerId: "c-a",
      paid: 2500,
      lines: [
        line({ description: " پیچ ", quantity: 2, unitPrice: 1000, unit: "عدد" }),
        line({ description: "Bolt", quantity: 1, unitPrice: 500, unit: "" }),
      ],
    });
    await addSale({
      issueDate: "۱۴۰۳/۰۶/۲۰",
      customerId: "c-a",
      paid: 1000,
      lines: [
        line({ description: "پیچ", quantity: 3, unitPrice: 1000, unit: " بسته " }),
        line({ description: "bolt", quantity: 1.5, unitPrice: 500 }),
      ],
    });
    await addSale({ issueDate: "۱۴۰۳/۰۲/۱۰", customerId: "c-b", lines: [line({ description: "مهره", quantity: 1, unitPrice: 800 })] });
    await addSale({ issueDate: "۱۴۰۳/۰۲/۱۱", lines: [line({ description: "هدیه", quantity: 1, unitPrice: 0 })] });
    // On the end bound (1403 is a leap year), and outside the range or the currency.
    await addSale({
      issueDate: "۱۴۰۳/۱۲/۳۰",
      customerId: "c-b",
      paid: 700,
      lines: [line({ description: "مهره", quantity: 1, unitPrice: 700 })],
    });
    await addSale({ issueDate: "۱۴۰۴/۰۱/۰۱", customerId: "c-b", lines: [line({ description: "مهره", quantity: 9, unitPrice: 100 })] });
    await addSale({ issueDate: "۱۴۰۲/۱۲/۲۹", customerId: "c-b", lines: [line({ description: "مهره", quantity: 9, unitPrice: 100 })] });
    await addSale({
      issueDate: "۱۴۰۳/۰۵/۰۱",
      currency: "USD",
      customerId: "c-b",
      lines: [line({ description: "مهره", quantity: 9, unitPrice: 100 })],
    });

    const data = await getAnalyticsData("IRT", ...YEAR);
    expect(data.summary).toEqual({
      count: 5,
      totalAmount: 2500 + 3750 + 800 + 0 + 700,
      paidAmount: 2500 + 1000 + 0 + 0 + 700,
      unpaidAmount: 2750 + 800,
      // The free invoice counts as paid only.
      paidCount: 3,
      partialCount: 1,
      unpaidCount: 1,
    });
    expect(data.monthly).toEqual([
      { monthKey: "۱۴۰۳/۰۱", totalAmount: 2500, paidAmount: 2500, unpaidAmount: 0, count: 1 },
      { monthKey: "۱۴۰۳/۰۲", totalAmount: 800, paidAmount: 0, unpaidAmount: 800, count: 2 },
      { monthKey: "۱۴۰۳/۰۶", totalAmount: 3750, paidAmount: 1000, unpaidAmount: 2750, count: 1 },
      { monthKey: "۱۴۰۳/۱۲", totalAmount: 700, paidAmount: 700, unpaidAmount: 0, count: 1 },
    ]);
    expect(data.topCustomers).toEqual([
      { customerId: "c-a", name: "علی", invoiceCount: 2, totalAmount: 6250 },
      { customerId: "c-b", name: "رضا", invoiceCount: 2, totalAmount: 1500 },
      { customerId: null, name: null, invoiceCount: 1, totalAmount: 0 },
    ]);
    // Surrounding spaces are trimmed; letter case is kept apart.
    expect(data.itemsSold).toEqual([
      { name: "پیچ", unit: "بسته", totalQuantity: 5 },
      { name: "مهره", unit: "عدد", totalQuantity: 2 },
      { name: "bolt", unit: "عدد", totalQuantity: 1.5 },
      { name: "Bolt", unit: null, totalQuantity: 1 },
      { name: "هدیه", unit: "عدد", totalQuantity: 1 },
    ]);

    const endOnly = await getAnalyticsData("IRT", "۱۴۰۳/۱۲/۰۱", "۱۴۰۳/۱۲/۳۰");
    expect(endOnly.summary.count).toBe(1);
  });

  it("answers zero counts, null sums and empty lists for a range without documents or with an unreadable bound", async () => {
    for (const [start, end] of [
      ["۱۳۹۰/۰۱/۰۱", "۱۳۹۰/۱۲/۲۹"],
      ["۱۴۰۳/۰۶/۰۱", "۱۴۰۳/۰۱/۰۱"],
      ["", "۱۴۰۳/۱۲/۳۰"],
      ["۱۴۰۳/۰۱/۰۱", "not a date"],
    ]) {
      expect(await getAnalyticsData("IRT", start!, end!), `${start} – ${end}`).toEqual({
        summary: EMPTY_SUMMARY,
        monthly: [],
        topCustomers: [],
        itemsSold: [],
      });
    }
  });

  it("counts documents dated in any digit script, and one whose JSON cannot be read", async () => {
    await addSale({ issueDate: "1403/02/15", customerId: "c-b", lines: [line({ description: "مهره", quantity: 2, unitPrice: 100 })] });
    await addSale({
      issueDate: "١٤٠٣/٠٦/٠١",
      customerId: "c-b",
      paid: 50,
      lines: [line({ description: "مهره", quantity: 1, unitPrice: 100 })],
    });
    await addSale({
      issueDate: "1403-12-30",
      customerId: "c-b",
      paid: 10,
      lines: [line({ description: "مهره", quantity: 1, unitPrice: 10 })],
    });
    await addSale({ issueDate: "1404/01/01", customerId: "c-b", lines: [line({ description: "مهره", quantity: 1, unitPrice: 10 })] });
    const db = await getDb();
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES ('broken', 'X', '', '1403/07/07', 'IRT', 0, '{not json')",
    );

    const data = await getAnalyticsData("IRT", ...YEAR);
    expect(data.summary).toMatchObject({ count: 9, totalAmount: 7750 + 200 + 100 + 10, unpaidCount: 2, partialCount: 2, paidCount: 5 });
    expect(data.monthly.map((m) => [m.monthKey, m.count])).toEqual([
      ["۱۴۰۳/۰۱", 1],
      ["۱۴۰۳/۰۲", 3],
      ["۱۴۰۳/۰۶", 2],
      ["۱۴۰۳/۰۷", 1],
      ["۱۴۰۳/۱۲", 2],
    ]);
    expect(data.itemsSold.find((i) => i.name === "مهره")?.totalQuantity).toBe(2 + 2 + 1 + 1);
  });
});

describe("purchase analytics", () => {
  it("sums the purchases of the range by month", async () => {
    await addTestPurchase({ issueDate: "۱۴۰۳/۰۳/۰۱", lines: [line({ description: "کالا", quantity: 2, unitPrice: 100 })] });
    await addTestPurchase({
      issueDate: "1403/03/20",
      lines: [line({ description: "کالا", quantity: 1, unitPrice: 50 })],
      discount: { type: "percentage", value: 10 },
    });
    await addTestPurchase({ issueDate: "۱۴۰۴/۰۱/۰۱", lines: [line({ description: "کالا", quantity: 1, unitPrice: 50 })] });
    expect(await getAnalyticsDataPurchases("IRT", ...YEAR)).toEqual({
      summary: { count: 2, totalAmount: 245, paidAmount: 0, unpaidAmount: 245, paidCount: 0, partialCount: 0, unpaidCount: 2 },
      monthly: [{ monthKey: "۱۴۰۳/۰۳", totalAmount: 245, paidAmount: 0, unpaidAmount: 245, count: 2 }],
    });
  });
});
