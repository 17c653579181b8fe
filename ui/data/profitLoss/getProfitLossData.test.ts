// The profit-and-loss report over documents stored through the real host. Each scenario keeps
// to its own currency, so the scenarios of one database do not see each other's documents.
import { afterEach, describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addExpense } from "../expenses";
import { addPayrollItem, addPersonnel } from "../payroll";
import { addRental, addRentalItem, addRentalPayment } from "../rentals";
import { addSale, insertItem, addTestPurchase, line } from "../testing/reportFixtures";
import { getProfitLossData, profitLossOf } from "./getProfitLossData";
import { computeProfitLoss } from "./profitLossEngine";
import { readProfitLossInput } from "./readProfitLossInput";
import { dateNumberRange } from "../analytics/documentRange";
import { purchaseFactsOf, readDocuments, saleFactsOf } from "./documentReads";
import type { CatalogueFacts, DocumentLine, ProfitLossData } from "./types";

useHost();

afterEach(() => vi.restoreAllMocks());

const YEAR = { startDate: "۱۴۰۳/۰۱/۰۱", endDate: "۱۴۰۳/۱۲/۳۰" };

async function report(currency: string, range = YEAR, fallbackProfitPercent?: unknown): Promise<ProfitLossData> {
  const data = await getProfitLossData({ currency, ...range, ...(fallbackProfitPercent === undefined ? {} : { fallbackProfitPercent }) });
  if (!data) throw new Error("no report");
  return data;
}

const itemRow = (data: ProfitLossData, key: string) => data.itemProfit.find((row) => row.key === key);

describe("costing sold lines", () => {
  it("uses the average purchase cost up to the sale day, then the catalogue price, then the margin", async () => {
    await insertItem({ id: "x", name: "کالای ایکس", buyPrice: 90 });
    await insertItem({ id: "y", name: "کالای ایگرگ", buyPrice: 0 });
    await addTestPurchase({
      issueDate: "۱۴۰۳/۰۱/۱۰",
      lines: [line({ description: "کالای ایکس", quantity: 10, unitPrice: 100, orgId: "x" })],
    });
    await addTestPurchase({
      issueDate: "۱۴۰۳/۰۲/۱۰",
      lines: [line({ description: "کالای ایکس", quantity: 10, unitPrice: 200, orgId: "x" })],
    });
    // After every report's end: never used.
    await addTestPurchase({
      issueDate: "۱۴۰۴/۰۱/۱۰",
      lines: [line({ description: "کالای ایگرگ", quantity: 1, unitPrice: 1, orgId: "y" })],
    });

    const x = (quantity: number) => line({ description: "کالای ایکس", quantity, unitPrice: 300, orgId: "x" });
    await addSale({
      issueDate: "۱۴۰۳/۰۱/۰۵",
      lines: [x(1), line({ description: "کالای ایگرگ", quantity: 1, unitPrice: 1000, orgId: "y" })],
    });
    await addSale({ issueDate: "۱۴۰۳/۰۲/۰۱", lines: [x(2)] });
    await addSale({ issueDate: "۱۴۰۳/۰۲/۱۰", lines: [x(1)] });
    await addSale({ issueDate: "۱۴۰۳/۰۳/۰۱", lines: [x(1)] });

    const data = await report("IRT");
    expect(data.range).toEqual({ ...YEAR, currency: "IRT", fallbackProfitPercent: 20 });
    expect(data.summary).toMatchObject({
      salesRevenue: 2500,
      cogs: 90 + 800 + 200 + 150 + 150,
      grossProfit: 1110,
      invoiceCount: 4,
      lineCount: 5,
    });
    expect(data.costSources).toEqual({ purchase: 3, catalog: 1, margin: 1 });
    expect(itemRow(data, "id:x")).toEqual({
      key: "id:x",
      name: "کالای ایکس",
      unit: "عدد",
      quantity: 5,
      salesRevenue: 1500,
      cogs: 590,
      profit: 910,
      marginPercent: 60.67,
      costSource: "mixed",
    });
    expect(data.unmatchedLines).toEqual([
      {
        invoiceNumber: expect.any(String),
        issueDate: "۱۴۰۳/۰۱/۰۵",
        description: "کالای ایگرگ",
        quantity: 1,
        unitPrice: 1000,
        netRevenue: 1000,
        appliedPercent: 20,
      },
    ]);
    expect(data.monthly.map((m) => [m.key, m.label, m.salesRevenue, m.cogs])).toEqual([
      ["1403/01", "فروردین", 1300, 890],
      ["1403/02", "اردیبهشت", 900, 350],
      ["1403/03", "خرداد", 300, 150],
    ]);

    // A purchase before the report's start still counts toward the average.
    const fromMonth2 = await report("IRT", { startDate: "۱۴۰۳/۰۲/۰۱", endDate: "۱۴۰۳/۰۲/۰۹" });
    expect(fromMonth2.summary).toMatchObject({ salesRevenue: 600, cogs: 200 });
    expect(fromMonth2.costSources).toEqual({ purchase: 1, catalog: 0, margin: 0 });
  });

  it("applies the fallback percent read as a number and kept between 0 and 100", async () => {
    for (const [given, used, cost] of [
      [20, 20, 800],
      [150, 100, 0],
      ["abc", 0, 1000],
    ] as const) {
      const data = await report("IRT", { startDate: "۱۴۰۳/۰۱/۰۵", endDate: "۱۴۰۳/۰۱/۰۵" }, given);
      expect(data.range.fallbackProfitPercent, String(given)).toBe(used);
      expect(itemRow(data, "id:y")?.cogs, String(given)).toBe(cost);
      expect(data.unmatchedLines[0]?.appliedPercent).toBe(used);
    }
  });

  it("lowers every unit cost of a purchase by its document discount, whatever its lines' own discounts", async () => {
    await insertItem({ id: "z", name: "کالای زد" });
    await insertItem({ id: "w", name: "کالای دبلیو" });
    await addTestPurchase({
      currency: "EUR",
      issueDate: "۱۴۰۳/۰۴/۰۱",
      discount: { type: "percentage", value: 10 },
      lines: [
        // Purchases ignore a line discount in their own totals, and so does their cost.
        line({ description: "کالای زد", quantity: 10, unitPrice: 100, orgId: "z", discountValue: 50 }),
        line({ description: "کالای دبلیو", quantity: 10, unitPrice: 100, orgId: "w" }),
      ],
    });
    // A sale with a 10 % document discount keeps 90 % of each line.
    await addSale({
      currency: "EUR",
      issueDate: "۱۴۰۳/۰۴/۰۵",
      discount: { type: "percentage", value: 10 },
      lines: [
        line({ description: "کالای زد", quantity: 1, unitPrice: 200, orgId: "z" }),
        line({ description: "کالای دبلیو", quantity: 2, unitPrice: 200, orgId: "w" }),
      ],
    });
    const data = await report("EUR");
    expect(itemRow(data, "id:z")).toMatchObject({ salesRevenue: 180, cogs: 90, costSource: "purchase" });
    expect(itemRow(data, "id:w")).toMatchObject({ salesRevenue: 360, cogs: 180, costSource: "purchase" });
    expect(data.summary).toMatchObject({ salesRevenue: 540, cogs: 270 });
  });

  it("matches a line typed by hand to its catalogue item ignoring case, Arabic letter forms and spacing", async () => {
    await insertItem({ id: "k", name: "کتاب فارسی Pro", buyPrice: 70 });
    await addSale({
      currency: "AED",
      issueDate: "۱۴۰۳/۰۳/۰۱",
      lines: [line({ description: "  كتاب   فارسي  pro ", quantity: 1, unitPrice: 100 })],
    });
    let data = await report("AED");
    expect(data.itemProfit).toEqual([expect.objectContaining({ key: "id:k", name: "کتاب فارسی Pro", cogs: 70, costSource: "catalog" })]);

    // A purchase of the item whose line was typed with the Arabic letter forms.
    await addTestPurchase({
      currency: "AED",
      issueDate: "۱۴۰۳/۰۲/۰۱",
      lines: [line({ description: "كتاب فارسي PRO", quantity: 5, unitPrice: 60, orgId: "k" })],
    });
    data = await report("AED");
    expect(data.itemProfit).toEqual([expect.objectContaining({ key: "id:k", cogs: 60, costSource: "purchase" })]);
  });
});

describe("income, expenses and months", () => {
  it("counts an instalment sale's interest once, with expenses, payroll and rent, month by month", async () => {
    // With the amount after discount stored, and without it (the total then holds the interest).
    await addSale({
      currency: "GBP",
      issueDate: "۱۴۰۳/۰۵/۱۰",
      lines: [line({ description: "یخچال", quantity: 1, unitPrice: 1000 })],
      installment: { totalInterest: 200, finalTotal: 1200 },
    });
    const db = await getDb();
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES ('old-inst', 'OLD-1', '', '1403/06/15', 'GBP', 0, ?)",
      [
        JSON.stringify({
          items: [{ description: "تلویزیون", quantity: 1, unitPrice: 500 }],
          isInstallment: true,
          installmentData: { totalInterest: 100, finalTotal: 600 },
          calculations: { total: 600, taxAmount: 0 },
        }),
      ],
    );
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES ('broken', 'BAD-1', '', '۱۴۰۳/۰۶/۲۰', 'GBP', 0, '{oops')",
    );
    await addExpense({ title: "اجاره", category: "دفتر", amount: 100, currency: "GBP", type: "monthly", startDate: "۱۴۰۳/۰۵/۰۱" });
    await addExpense({ title: "برق", category: "", amount: 30, currency: "GBP", type: "once", startDate: "۱۴۰۳/۰۶/۰۳" });
    await addExpense({ title: "اجاره", category: "دفتر", amount: 999, currency: "USD", type: "monthly", startDate: "۱۴۰۳/۰۵/۰۱" });

    const person = await addPersonnel({ name: "کارمند نمونه" });
    if (!("id" in person)) throw new Error("no person");
    for (const [kind, status, gross] of [
      ["monthly", "saved", 500],
      ["advance", "saved", 77],
      ["bonus", "draft", 88],
    ] as const) {
      await addPayrollItem({ personnelId: person.id, kind, status, period: "1403/06/01", currency: "GBP", gross, net: gross });
    }
    const rentalItem = await addRentalItem({ name: "داربست", currency: "GBP" });
    if (!("id" in rentalItem)) throw new Error("no rental item");
    const contract = await addRental({
      rentalItemId: rentalItem.id,
      startDate: "1403/07/01",
      rentAmount: 400,
      unit: "month",
      interval: 3,
      currency: "GBP",
    });
    if (!("id" in contract)) throw new Error("no contract");
    await addRentalPayment({ rentalId: contract.id, dueDate: "1403/07/01", amount: 400, paymentDate: "1403/07/05", currency: "GBP" });

    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const data = await report("GBP", { startDate: "۱۴۰۳/۰۵/۰۱", endDate: "۱۴۰۳/۰۷/۳۰" });
    expect(warn).toHaveBeenCalledWith("Profit/loss: could not parse row data", "broken");

    expect(data.summary).toEqual({
      salesRevenue: 1500,
      interestIncome: 300,
      rentalIncome: 400,
      totalRevenue: 2200,
      cogs: 1200,
      grossProfit: 300,
      expenses: 300 + 30 + 500,
      netProfit: 300 + 300 + 400 - 830,
      marginPercent: 7.73,
      invoiceCount: 3,
      lineCount: 2,
    });
    expect(data.expensesByCategory).toEqual([
      { category: "حقوق و دستمزد", amount: 500 },
      { category: "دفتر", amount: 300 },
      { category: "بدون دسته", amount: 30 },
    ]);
    expect(data.expensesByTitle).toEqual([
      { title: "کارمند نمونه", category: "حقوق و دستمزد", amount: 500, count: 1 },
      { title: "اجاره", category: "دفتر", amount: 300, count: 3 },
      { title: "برق", category: "بدون دسته", amount: 30, count: 1 },
    ]);
    expect(data.monthly.map((m) => m.key)).toEqual(["1403/05", "1403/06", "1403/07"]);
    const sum = (field: "salesRevenue" | "interestIncome" | "rentalIncome" | "cogs" | "grossProfit" | "expenses" | "netProfit") =>
      data.monthly.reduce((total, m) => total + m[field], 0);
    for (const field of ["salesRevenue", "interestIncome", "rentalIncome", "cogs", "grossProfit", "expenses", "netProfit"] as const) {
      expect(sum(field), field).toBeCloseTo(data.summary[field], 2);
    }
  });

  it("reads dates in any digit script and answers null without both bounds", async () => {
    await addSale({ currency: "CHF", issueDate: "1403/08/01", lines: [line({ description: "قطعه", quantity: 1, unitPrice: 10 })] });
    await addSale({ currency: "CHF", issueDate: "١٤٠٣-٠٨-٠٢", lines: [line({ description: "قطعه", quantity: 1, unitPrice: 20 })] });
    await addSale({ currency: "CHF", issueDate: "۱۴۰۳/۰۹/۰۱", lines: [line({ description: "قطعه", quantity: 1, unitPrice: 40 })] });
    const data = await report("CHF", { startDate: "1403/08/01", endDate: "۱۴۰۳/۰۸/۳۰" });
    expect(data.summary).toMatchObject({ salesRevenue: 30, invoiceCount: 2 });
    expect(data.monthly.map((m) => m.key)).toEqual(["1403/08"]);

    for (const range of [
      { startDate: "", endDate: "۱۴۰۳/۰۸/۳۰" },
      { startDate: "۱۴۰۳/۰۸/۰۱" },
      { startDate: "۱۴۰۳/۰۸/۰۱", endDate: "tomorrow" },
    ]) {
      expect(await getProfitLossData({ currency: "CHF", ...range })).toBeNull();
    }
  });
});

describe("the lines as the report reads them", () => {
  it("cost alike whatever their stored shape, as the whole documents would", async () => {
    await insertItem({ id: "shape-item", name: "کالای شکل", buyPrice: 4 });
    // Lines as older releases, imports or hand edits left them: fields as text in either digit
    // script, left out or null, a boolean quantity, extra fields, and entries that are no line.
    const lines: unknown[] = [
      { description: "  کالای شکل ", quantity: "۳", unitPrice: "12.5", orgId: "shape-item", unit: " جعبه " },
      { description: "كالاي دستي", quantity: 2, unitPrice: 30, discountType: "percentage", discountValue: "10", orgId: null },
      { description: "بی‌قیمت", quantity: true, unitPrice: 7, discountType: null, unit: null, extra: { nested: [1, 2] } },
      { description: null, quantity: 1.5, unitPrice: 40, discountType: "fixed", discountValue: 100 },
      { quantity: 0, unitPrice: 50, description: "صفر" },
      ["not", "a", "line"],
      "a line as text",
      42,
      null,
    ];
    const data = JSON.stringify({ items: lines, calculations: { amountAfterDiscount: 150, total: 150, taxAmount: 0 } });
    const db = await getDb();
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, ?, '', ?, 'SHP', 0, ?)",
      [crypto.randomUUID(), "shape-1", "۱۴۰۳/۰۴/۰۱", data],
    );
    const expected = computeProfitLoss(
      {
        sales: [
          {
            id: "",
            invoiceNumber: "shape-1",
            issueDate: "۱۴۰۳/۰۴/۰۱",
            lines: lines.filter((l): l is DocumentLine => typeof l === "object" && l !== null && !Array.isArray(l)),
            amountAfterDiscount: 150,
            total: 150,
            taxAmount: 0,
            isInstallment: false,
          },
        ],
        purchases: [],
        catalogue: await db.select<CatalogueFacts>("SELECT id, name, unit, buyPrice FROM items ORDER BY name ASC, id ASC"),
        occurrences: [],
      },
      { ...YEAR, currency: "SHP", fallbackProfitPercent: 20 },
    );
    expect(await report("SHP")).toEqual(expected);
    // The lines of quantity above 0: a boolean quantity reads as none.
    expect(expected.summary.lineCount).toBe(3);
  });
});

describe("a change of the fallback percent over the input already read", () => {
  it("answers as a fresh read with that percent would", async () => {
    const range = { startDate: "۱۴۰۳/۰۲/۰۱", endDate: "۱۴۰۳/۰۳/۳۱" };
    await insertItem({ id: "pct-bought", name: "کالای خریده", buyPrice: 0 });
    await insertItem({ id: "pct-listed", name: "کالای فهرست", buyPrice: 40 });
    await addTestPurchase({
      currency: "PCT",
      issueDate: "۱۴۰۳/۰۱/۱۵",
      lines: [line({ description: "کالای خریده", quantity: 4, unitPrice: 60, orgId: "pct-bought" })],
    });
    await addSale({
      currency: "PCT",
      issueDate: "۱۴۰۳/۰۲/۰۵",
      lines: [
        line({ description: "کالای خریده", quantity: 2, unitPrice: 100, orgId: "pct-bought" }),
        line({ description: "کالای فهرست", quantity: 1, unitPrice: 90, orgId: "pct-listed" }),
        line({ description: "خدمت نصب", quantity: 3, unitPrice: 333.33 }),
      ],
    });
    await addSale({
      currency: "PCT",
      issueDate: "۱۴۰۳/۰۳/۱۰",
      lines: [line({ description: "کالای بی‌سابقه", quantity: 1.5, unitPrice: 777 })],
    });
    await addExpense({ title: "اجاره", category: "دفتر", amount: 120, currency: "PCT", type: "monthly", startDate: "۱۴۰۳/۰۲/۰۱" });

    const read = await readProfitLossInput({ currency: "PCT", ...range });
    if (!read) throw new Error("no input");
    const cases: { percent: unknown; applied: number }[] = [
      { percent: undefined, applied: 20 },
      { percent: 0, applied: 0 },
      { percent: 20, applied: 20 },
      { percent: 35, applied: 35 },
      { percent: 12.5, applied: 12.5 },
      { percent: 100, applied: 100 },
      { percent: 150, applied: 100 },
      { percent: -5, applied: 0 },
      { percent: "۳۵", applied: 35 },
      { percent: "abc", applied: 0 },
    ];
    for (const { percent, applied } of cases) {
      const label = String(percent);
      const computed = profitLossOf(read, percent);
      const fresh = await report("PCT", range, percent);
      expect(computed, label).toEqual(fresh);
      expect(computed.range.fallbackProfitPercent, label).toBe(applied);
      expect(computed.costSources, label).toEqual({ purchase: 1, catalog: 1, margin: 2 });
      expect(
        computed.unmatchedLines.map((l) => l.appliedPercent),
        label,
      ).toEqual([applied, applied]);
    }
    // The input stays as read: computing again changes nothing.
    expect(profitLossOf(read, 35)).toEqual(await report("PCT", range, 35));
  });

  it("reads nothing without both readable bounds", async () => {
    for (const range of [{ startDate: "", endDate: "۱۴۰۳/۰۸/۳۰" }, { startDate: "۱۴۰۳/۰۸/۰۱" }, { startDate: "x", endDate: "y" }]) {
      expect(await readProfitLossInput({ currency: "PCT", ...range })).toBeNull();
    }
  });
});

describe("many items bought and sold", () => {
  it("cost each sale day from the purchases, in parts, as the whole documents would", async () => {
    // More items than one read of the day sums takes, each bought before its sale and some
    // bought again between two sales; one typed by hand matches by name only.
    const names = Array.from({ length: 450 }, (_, i) => `کالای انبوه ${i}`);
    const bought = (unitPrice: number) => names.map((description) => line({ description, quantity: 3, unitPrice }));
    await addTestPurchase({ currency: "MNY", issueDate: "۱۴۰۳/۰۲/۰۱", lines: bought(40) });
    await addSale({
      currency: "MNY",
      issueDate: "۱۴۰۳/۰۲/۰۵",
      lines: names.map((description) => line({ description, quantity: 1, unitPrice: 100 })),
    });
    await addTestPurchase({ currency: "MNY", issueDate: "۱۴۰۳/۰۲/۱۰", lines: bought(70) });
    await addSale({
      currency: "MNY",
      issueDate: "۱۴۰۳/۰۲/۲۰",
      lines: [
        ...names.slice(0, 5).map((description) => line({ description, quantity: 2, unitPrice: 120 })),
        line({ description: "خدمت", quantity: 1, unitPrice: 9 }),
      ],
    });
    const db = await getDb();
    const range = dateNumberRange(YEAR.startDate, YEAR.endDate);
    const [sales, purchases, catalogue] = await Promise.all([
      readDocuments(db, "invoices", "MNY", range),
      readDocuments(db, "purchases", "MNY", { low: 1, high: range.high }),
      db.select<CatalogueFacts>("SELECT id, name, unit, buyPrice FROM items ORDER BY name ASC, id ASC"),
    ]);
    const whole = computeProfitLoss(
      { sales: sales.map(saleFactsOf), purchases: purchases.map(purchaseFactsOf), catalogue, occurrences: [] },
      { ...YEAR, currency: "MNY", fallbackProfitPercent: 20 },
    );
    const data = await report("MNY");
    expect(data).toEqual(whole);
    expect(data.costSources).toEqual({ purchase: 455, catalog: 0, margin: 1 });
    // Each purchase line without an item made one of its own; the sold lines find the first of
    // the name in the catalogue's order (its ids are random). From that item's own purchase on,
    // that purchase alone costs them; before it, the purchases of the name do.
    const firstOfName = catalogue.find((item) => item.name === names[0])!;
    const earlier = purchases[0]!.lines.find((l) => l.description === names[0])!;
    const cogs = firstOfName.id === earlier.orgId ? 3 * 40 : 40 + 2 * 70;
    expect(data.itemProfit.find((row) => row.name === names[0])).toMatchObject({ quantity: 3, cogs });
  });
});

describe("whole years", () => {
  /** The report over the whole documents of the currency, as web mode computes it. */
  async function wholeReport(currency: string, range: { startDate: string; endDate: string }): Promise<ProfitLossData> {
    const db = await getDb();
    const numbers = dateNumberRange(range.startDate, range.endDate);
    const [sales, purchases, catalogue] = await Promise.all([
      readDocuments(db, "invoices", currency, numbers),
      readDocuments(db, "purchases", currency, { low: 1, high: numbers.high }),
      db.select<CatalogueFacts>("SELECT id, name, unit, buyPrice FROM items ORDER BY name ASC, id ASC"),
    ]);
    return computeProfitLoss(
      { sales: sales.map(saleFactsOf), purchases: purchases.map(purchaseFactsOf), catalogue, occurrences: [] },
      { ...range, currency, fallbackProfitPercent: 20 },
    );
  }

  it("read as the documents are, a sale dated outside the range in its year cutting that year, and at the catalogue's prices of now", async () => {
    await insertItem({ id: "yr-a", name: "کالای سالانه", buyPrice: 70 });
    await insertItem({ id: "yr-b", name: "کالای بی‌قیمت", buyPrice: 0 });
    const sold = (quantity: number) => [
      line({ description: "کالای سالانه", quantity, unitPrice: 100, orgId: "yr-a" }),
      line({ description: "کالای بی‌قیمت", quantity: 1, unitPrice: 50, orgId: "yr-b" }),
      line({ description: "کالای سالانه", quantity: 1, unitPrice: 90 }),
    ];
    // 1402 has no Esfand 30th, nor any thirteenth month: those two sales lie outside its days.
    const dates = ["۱۴۰۱/۰۱/۰۱", "۱۴۰۱/۰۷/۱۵", "۱۴۰۱/۱۲/۲۹", "۱۴۰۲/۰۳/۰۳", "۱۴۰۲/۱۲/۳۰", "1402/13/01", "۱۴۰۳/۰۱/۰۱"];
    for (const [i, issueDate] of dates.entries()) await addSale({ currency: "YRS", issueDate, lines: sold(i + 1) });
    const ranges = [
      { startDate: "۱۴۰۱/۰۱/۰۱", endDate: "۱۴۰۱/۱۲/۲۹" },
      { startDate: "۱۴۰۱/۰۱/۰۱", endDate: "۱۴۰۲/۱۲/۲۹" },
      { startDate: "۱۴۰۰/۰۱/۰۱", endDate: "۱۴۰۳/۱۲/۳۰" },
      { startDate: "۱۴۰۱/۰۷/۱۵", endDate: "۱۴۰۲/۱۲/۲۹" },
    ];
    for (const range of ranges) {
      const data = await report("YRS", range);
      expect(data, `${range.startDate} to ${range.endDate}`).toEqual(await wholeReport("YRS", range));
    }
    expect((await report("YRS", ranges[1])).summary.invoiceCount).toBe(4);

    // A new buy price costs every sale already made at it, and a price taken away leaves the margin.
    const db = await getDb();
    await db.execute("UPDATE items SET buyPrice = 80 WHERE id = 'yr-a'");
    await db.execute("UPDATE items SET buyPrice = 40 WHERE id = 'yr-b'");
    for (const range of ranges) expect(await report("YRS", range)).toEqual(await wholeReport("YRS", range));
    expect(itemRow(await report("YRS", ranges[0]), "id:yr-a")).toMatchObject({
      // With the line typed by hand, which finds the item by its name.
      cogs: (1 + 2 + 3 + 3) * 80,
      costSource: "catalog",
    });
    await db.execute("DELETE FROM items WHERE id = 'yr-a'");
    for (const range of ranges) expect(await report("YRS", range)).toEqual(await wholeReport("YRS", range));
    expect(itemRow(await report("YRS", ranges[0]), "id:yr-a")).toMatchObject({ costSource: "margin" });
  });
});
