import { describe, expect, it } from "vitest";
import type { LedgerEntry, PeriodBalance } from "../../data/ledger";
import { footerLines, paymentLabel, type StatementInvoice, statementEntries, statementRows } from "./statementRules";
import { CUSTOMER_STATEMENT_WORDING as CUSTOMER, SUPPLIER_STATEMENT_WORDING as SUPPLIER } from "./wording";

const invoice = (over: Partial<StatementInvoice>): StatementInvoice =>
  ({
    id: over.id ?? "i1",
    invoiceNumber: "00012",
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    isPaid: false,
    calculations: {},
    items: [],
    paymentData: [],
    customer: { id: "c", name: "مریم" },
    ...over,
  }) as StatementInvoice;

const adjustment = (id: string, date: string): LedgerEntry =>
  ({ id, date, amount: -100, currency: "IRT", description: "اصلاح" }) as LedgerEntry;

const balances = (entries: Record<string, Partial<PeriodBalance>>): Record<string, PeriodBalance> =>
  Object.fromEntries(
    Object.entries(entries).map(([currency, b]) => [currency, { carried: 0, closing: 0, carriedHasAdjustments: false, ...b }]),
  );

describe("the statement's entries", () => {
  it("orders by date number, documents before adjustments on one day, numbered from 1", () => {
    const entries = statementEntries({
      invoices: [invoice({ id: "a", issueDate: "1403/5/10" }), invoice({ id: "b", issueDate: "۱۴۰۳/۰۵/۲۰" })],
      manualAdjustments: [adjustment("m1", "۱۴۰۳/۰۵/۱۰"), adjustment("m0", "۱۴۰۳/۰۵/۰۲")],
    });
    expect(entries.map((e) => [e.type === "invoice" ? e.invoice.id : e.adjustment.id, e.seq])).toEqual([
      ["m0", 1],
      ["a", 2],
      ["m1", 3],
      ["b", 4],
    ]);
  });

  it("lays a block out as its header, its lines when detailed, then every payment", () => {
    const sale = invoice({
      items: [{ id: "l1", description: "کالا", quantity: 2, unitPrice: 5, total: 10 } as never],
      paymentData: [{ id: "p1", date: "۱۴۰۳/۰۶/۰۱", amount: 4, description: "" }],
    });
    const entries = statementEntries({ invoices: [sale], manualAdjustments: [adjustment("m", "۱۴۰۳/۰۵/۰۱")] });
    expect(statementRows(entries, false, CUSTOMER).map((r) => r.kind)).toEqual(["invoice-row", "payment-row", "manual-row"]);
    expect(statementRows(entries, true, CUSTOMER).map((r) => [r.kind, r.text])).toEqual([
      ["invoice-row", "فاکتور فروش شماره 00012"],
      ["item-row", "کالا"],
      ["payment-row", "پرداختی (فاکتور 00012)"],
      ["manual-row", "اصلاح"],
    ]);
  });

  it.each<[string, Partial<StatementInvoice>, string[]]>([
    ["an ordinary sale", {}, ["پرداختی (فاکتور 7)", "پرداختی (فاکتور 7)"]],
    [
      "an instalment sale with an advance",
      { isInstallment: true, installmentData: { advanceAmount: 500 } },
      ["پرداختی (فاکتور 7) - پیش پرداخت", "پرداختی (فاکتور 7) - قسط 1", "پرداختی (فاکتور 7) - قسط 2"],
    ],
    [
      "an instalment sale without an advance",
      { isInstallment: true, installmentData: { advanceAmount: 0 } },
      ["پرداختی (فاکتور 7) - قسط 1", "پرداختی (فاکتور 7) - قسط 2"],
    ],
  ])("labels the payments of %s", (_name, over, labels) => {
    const sale = invoice({ invoiceNumber: "7", ...over });
    expect(labels.map((_, position) => paymentLabel(sale, position, CUSTOMER))).toEqual(labels);
  });
});

describe("the statement's footer", () => {
  const summary = { IRT: { totalAmount: 1000, totalPaid: 400, totalDebt: 600 } };
  const labelsOf = (lines: ReturnType<typeof footerLines>) => lines.map((l) => [l.label, l.amount ?? l.value]);

  it.each<[string, Parameters<typeof footerLines>[0], Record<string, Partial<PeriodBalance>>, (string | number)[][]]>([
    [
      "the balance equals the period's debt: no carried line",
      summary,
      { IRT: { closing: 600 } },
      [
        ["جمع فاکتورها :", 1000],
        ["پرداختی‌ها : ", 400],
        ["مانده نهایی حساب (بدهی کل) :", 600],
      ],
    ],
    [
      "a credit before the period and no documents: only the final credit",
      {},
      { IRT: { carried: -2_000_000, closing: -2_000_000 } },
      [["بستانکار نهایی (کل) :", 2_000_000]],
    ],
    [
      "a debt carried in, with adjustments before the period",
      summary,
      { IRT: { carried: 250, closing: 850, carriedHasAdjustments: true } },
      [
        ["جمع فاکتورها :", 1000],
        ["پرداختی‌ها : ", 400],
        ["مانده از قبل (شامل اصلاحیه‌ها) :", 250],
        ["مانده نهایی حساب (بدهی کل) :", 850],
      ],
    ],
    [
      "a credit carried in, another currency only in the ledger",
      summary,
      { IRT: { carried: -50, closing: 550 }, USD: { carried: -5, closing: -5 } },
      [
        ["جمع فاکتورها :", 1000],
        ["پرداختی‌ها : ", 400],
        ["بستانکار از قبل :", 50],
        ["مانده نهایی حساب (بدهی کل) :", 550],
        ["بستانکار نهایی (کل) :", 5],
      ],
    ],
    [
      "every currency settled",
      { IRT: { totalAmount: 1000, totalPaid: 1000, totalDebt: 0 } },
      { IRT: { closing: 0 }, USD: { closing: 0 } },
      [
        ["جمع فاکتورها :", 1000],
        ["پرداختی‌ها : ", 1000],
        ["مانده نهایی (کل) :", "حساب تسویه"],
      ],
    ],
  ])("%s", (_name, sums, period, expected) => {
    expect(labelsOf(footerLines(sums, balances(period), CUSTOMER))).toEqual(expected);
  });

  // A supplier's positive balance is what the business owes it: a credit in the supplier's favour.
  it.each<[string, Parameters<typeof footerLines>[0], Record<string, Partial<PeriodBalance>>, (string | number)[][]]>([
    [
      "1,000 with debt 400 in the range, 500 owed before it and 900 at its end",
      { IRT: { totalAmount: 1000, totalPaid: 600, totalDebt: 400 } },
      { IRT: { carried: 500, closing: 900 } },
      [
        ["جمع فاکتورها :", 1000],
        ["پرداختی‌ها : ", 600],
        ["بستانکار از قبل :", 500],
        ["بستانکار نهایی (کل) :", 900],
      ],
    ],
    [
      "no purchases in the range but a balance: only the closing line",
      {},
      { IRT: { carried: 700, closing: 700 } },
      [["بستانکار نهایی (کل) :", 700]],
    ],
    [
      "a credit the supplier holds, carried with adjustments",
      { IRT: { totalAmount: 100, totalPaid: 100, totalDebt: 0 } },
      { IRT: { carried: -300, closing: -300, carriedHasAdjustments: true } },
      [
        ["جمع فاکتورها :", 100],
        ["پرداختی‌ها : ", 100],
        ["مانده از قبل (شامل اصلاحیه‌ها) :", 300],
        ["مانده نهایی حساب (بدهی کل) :", 300],
      ],
    ],
    ["a settled supplier", {}, { IRT: { closing: 0 } }, [["مانده نهایی (کل) :", "حساب تسویه"]]],
  ])("for a supplier: %s", (_name, sums, period, expected) => {
    expect(labelsOf(footerLines(sums, balances(period), SUPPLIER))).toEqual(expected);
  });

  it("words a purchase's rows as a purchase", () => {
    const bought = invoice({ invoiceNumber: "12", paymentData: [{ id: "p", date: "۱۴۰۳/۰۲/۰۱", amount: 4, description: "" }] });
    const entries = statementEntries({ invoices: [bought], manualAdjustments: [] });
    expect(statementRows(entries, false, SUPPLIER).map((r) => [r.kind, r.text])).toEqual([
      ["purchase-row", "فاکتور خرید شماره 12"],
      ["payment-row", "پرداختی (فاکتور خرید 12)"],
    ]);
  });
});
