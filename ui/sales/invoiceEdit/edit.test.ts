import { describe, expect, it } from "vitest";
import type { Invoice, PaymentRecord } from "../../data/invoices";
import type { UserSettings } from "../../data/settings";
import { editedInvoiceToSave, editedPaidState, formFromInvoice } from "./editForm";

const SETTINGS = {
  currency: "IRT",
  locale: "fa",
  bankDetails: [{ id: "b1", bankName: "ملت", owner: "", card: "", account: "", iban: "" }],
  defaultBankId: "b1",
} as unknown as UserSettings;

const pay = (amount: number, date: string, extra: Partial<PaymentRecord> = {}): PaymentRecord => ({
  id: date,
  date,
  amount,
  description: "",
  ...extra,
});

function stored(fields: Partial<Invoice> = {}): Invoice {
  return {
    id: "inv-1",
    invoiceNumber: "12",
    customerId: "c1",
    issueDate: "1403/01/10",
    currency: "IRT",
    isPaid: false,
    customer: { id: "c1", name: "رضا", phone: "0912", address: "", nationalCode: "" },
    items: [{ id: "l1", description: "خودکار", quantity: 2, unitPrice: 500, unit: "عدد" }],
    calculations: {},
    paymentData: [],
    ...fields,
  } as Invoice;
}

describe("the edit form", () => {
  it("starts from the stored invoice, with line ids and the bank defaults", () => {
    const form = formFromInvoice(stored({ items: [{ description: "x", quantity: 1, unitPrice: 1 } as never] }), SETTINGS, () => "new-id");
    expect(form.items[0]!.id).toBe("new-id");
    expect(form.customer).toMatchObject({ id: "c1", name: "رضا" });
    expect([form.showPaymentInfo, form.selectedBankAccount]).toEqual([true, ["b1"]]);
    const kept = formFromInvoice(stored({ showPaymentInfo: false, selectedBankAccount: [] }), SETTINGS);
    expect([kept.showPaymentInfo, kept.selectedBankAccount]).toEqual([false, []]);
    expect(formFromInvoice(stored({ items: [] }), SETTINGS).items).toHaveLength(1);
  });

  it.each([
    {
      name: "600 collected and 400 pending on 1,000: unpaid, debt 400",
      payments: [
        pay(600, "1403/02/01", { isCheque: true, isSubmitted: true }),
        pay(400, "1403/03/01", { isCheque: true, isSubmitted: false }),
      ],
      isPaid: false,
      paidDate: null,
      actualPaid: 600,
      debt: 400,
    },
    {
      name: "paid in full: the paid date is the latest counted payment's by date",
      payments: [pay(300, "۱۴۰۳/۱۱/۰۱"), pay(700, "1403/02/05"), pay(50, "1404/01/01", { isCheque: true })],
      isPaid: true,
      paidDate: "۱۴۰۳/۱۱/۰۱",
      actualPaid: 1000,
      debt: 0,
    },
  ])("$name", ({ payments, isPaid, paidDate, actualPaid, debt }) => {
    const form = { ...formFromInvoice(stored({ paymentData: payments }), SETTINGS) };
    const sent = editedInvoiceToSave(form, { on: false, typed: "" });
    expect({ isPaid: sent.isPaid, paidDate: sent.paidDate }).toEqual({ isPaid, paidDate });
    expect(sent.calculations).toMatchObject({ total: 1000, actualPaid, debt });
  });

  it.each([
    { total: 800, isPaid: true },
    { total: 1200, isPaid: false },
  ])("lines lowered or raised around 1,000 paid: total $total paid=$isPaid", ({ total, isPaid }) => {
    expect(editedPaidState(total, [pay(1000, "1403/02/01")]).isPaid).toBe(isPaid);
  });

  it.each([
    { manual: { on: true, typed: "" }, number: undefined },
    { manual: { on: true, typed: "   " }, number: undefined },
    { manual: { on: false, typed: "A-7" }, number: undefined },
    { manual: { on: true, typed: "A-7" }, number: "A-7" },
  ])("the typed number $manual.typed (switch $manual.on) sends $number", ({ manual, number }) => {
    const sent = editedInvoiceToSave(formFromInvoice(stored(), SETTINGS), manual);
    expect(sent.invoiceNumber).toBe(number);
    expect(sent.invoiceNumberOverride).toBe(number);
  });
});
