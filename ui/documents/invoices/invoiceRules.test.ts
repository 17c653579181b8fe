import { describe, expect, it } from "vitest";
import type { Invoice } from "../../data/invoices";
import { invoiceBadge, rowEdge, type ListedInvoice } from "./invoiceStatus";
import { invoiceCopyInput } from "./invoiceCopy";
import { pageSelectionState, togglePage, toggleRow, withoutIds } from "./selection";

const cash = { id: "p", date: "1403/01/01", amount: 100, description: "" };
const cheque = {
  ...cash,
  isCheque: true,
  isSubmitted: false,
  cheque: { payerName: "", payeeName: "", bankName: "", number: "1", dueDate: "", image: "" },
};
const plan = (...paid: boolean[]) => ({ installments: paid.map((isPaid, i) => ({ id: `i${i}`, number: i + 1, isPaid })) });

describe("the status badge, first rule that matches", () => {
  it.each<[string, ListedInvoice, string, string]>([
    [
      "instalment sale, every instalment paid",
      { id: "1", isPaid: true, paymentData: [cash], isInstallment: true, installmentData: plan(true, true) },
      "اقساط پرداخت شده",
      "instalment",
    ],
    [
      "instalment sale, one of three paid, though marked paid",
      { id: "2", isPaid: true, paymentData: [cash], isInstallment: true, installmentData: plan(true, false, false) },
      "اقساطی (۱ از ۳)",
      "instalment",
    ],
    ["paid, with a cheque", { id: "3", isPaid: true, paymentData: [cheque], withCheque: true }, " پرداخت شده", "cheque"],
    ["part paid with a cheque", { id: "4", isPaid: false, paymentData: [cheque], withCheque: true }, "پرداخت چکی", "cheque"],
    ["part paid in cash", { id: "5", isPaid: false, paymentData: [cash] }, "پرداخت جزئی", "none"],
    ["nothing paid", { id: "6", isPaid: false, paymentData: [] }, " در انتظار پرداخت", "none"],
  ])("%s", (_name, invoice, text, edge) => {
    expect(invoiceBadge(invoice).text).toBe(text);
    expect(rowEdge(invoice)).toBe(edge);
  });
});

describe("selection across pages", () => {
  const page1 = ["a", "b", "c"];
  const page2 = ["d", "e"];
  it("keeps page 1 when page 2 is selected whole, and shows the mixed state", () => {
    let s = togglePage(new Set(), page1);
    expect(pageSelectionState(s, page1)).toBe(true);
    expect(pageSelectionState(s, page2)).toBe(false);
    s = togglePage(s, page2);
    expect([...s].sort()).toEqual(["a", "b", "c", "d", "e"]);
    s = toggleRow(s, "b", false);
    expect(pageSelectionState(s, page1)).toBe("indeterminate");
    // A mixed page selects its missing rows; a whole page clears only itself.
    s = togglePage(s, page1);
    expect(pageSelectionState(s, page1)).toBe(true);
    s = togglePage(s, page2);
    expect([...s].sort()).toEqual(["a", "b", "c"]);
    expect([...withoutIds(s, ["a", "zz"])].sort()).toEqual(["b", "c"]);
    expect(pageSelectionState(s, [])).toBe(false);
  });
});

describe("the copy of an invoice", () => {
  const source = {
    id: "old",
    invoiceNumber: "دستی-7",
    invoiceNumberOverride: "دستی-7",
    issueDate: "1403/02/01",
    date: "2024-04-20",
    currency: "IRT",
    isPaid: true,
    isClose: true,
    paidDate: "1403/02/02",
    withCheque: true,
    status: "paid",
    createdAt: "x",
    updatedAt: "y",
    customer: { id: "c1", name: "سعید" },
    items: [{ id: "l1", description: "خودکار", quantity: 2, unitPrice: 500, total: 1000 }],
    calculations: { subtotal: 1000, total: 1000, actualPaid: 1000, debt: 0 },
    paymentData: [cheque],
  } as unknown as Invoice;

  it("has no number, no payment and no closed mark, and owes its total", () => {
    const copy = invoiceCopyInput(source, "1403/09/25", "2024-12-15");
    for (const gone of ["id", "invoiceNumber", "invoiceNumberOverride", "createdAt", "updatedAt", "status", "isClose", "paidDate"]) {
      expect(copy).not.toHaveProperty(gone);
    }
    expect(copy).toMatchObject({
      issueDate: "1403/09/25",
      date: "2024-12-15",
      isPaid: false,
      withCheque: false,
      paymentData: [],
      customer: { id: "c1", name: "سعید" },
      items: source.items,
      calculations: { subtotal: 1000, total: 1000, actualPaid: 0, debt: 1000 },
    });
    // The source is left as it was.
    expect(source.calculations.actualPaid).toBe(1000);
  });

  it("starts an instalment schedule again: nothing paid, no cheque on any instalment", () => {
    const sale = {
      ...source,
      isInstallment: true,
      installmentData: {
        finalTotal: 3000,
        forgivenAmount: 50,
        installments: [
          {
            id: "i1",
            number: 1,
            dueDate: "1403/03/01",
            amount: 1000,
            paidAmount: 1000,
            isPaid: true,
            paidDate: "1403/03/01",
            paymentId: "p1",
          },
          {
            id: "i2",
            number: 2,
            dueDate: "1403/04/01",
            amount: 1000,
            paidAmount: 1000,
            isPaid: true,
            isCheque: true,
            isSubmitted: true,
            cheque: { number: "9" },
            chequeGroupId: "g",
            paidAmountBeforeCheque: 200,
            paymentId: "p2",
          },
          { id: "i3", number: 3, dueDate: "1403/05/01", amount: 1000, paidAmount: 300, isPaid: false, forgivenAmount: 10 },
        ],
      },
    } as unknown as Invoice;
    const copy = invoiceCopyInput(sale, "1403/09/25", "2024-12-15");
    expect(copy.withCheque).toBe(false);
    expect(copy.installmentData).not.toHaveProperty("forgivenAmount");
    expect(copy.installmentData?.finalTotal).toBe(3000);
    expect(copy.installmentData?.installments).toEqual([
      { id: "i1", number: 1, dueDate: "1403/03/01", amount: 1000, paidAmount: 0, isPaid: false, paidDate: null, paymentId: null },
      { id: "i2", number: 2, dueDate: "1403/04/01", amount: 1000, paidAmount: 0, isPaid: false, paidDate: null, paymentId: null },
      { id: "i3", number: 3, dueDate: "1403/05/01", amount: 1000, paidAmount: 0, isPaid: false, paidDate: null, paymentId: null },
    ]);
  });
});
