import { describe, expect, it } from "vitest";
import type { PaymentRecord } from "../../data/invoices";
import type { Purchase } from "../../data/purchases";
import { discountLabel, paymentDetails, paymentType, printedBank, printedPayments, printStatus, taxLabel } from "./printFigures";

const cheque = (over: Partial<PaymentRecord> = {}): PaymentRecord =>
  ({
    date: "۱۴۰۳/۰۲/۱۲",
    amount: 600,
    description: "",
    method: "cheque",
    isCheque: true,
    isSubmitted: false,
    cheque: { number: "123", bankName: "ملت", payerName: "علی", payeeName: "", dueDate: "۱۴۰۳/۰۳/۱۰", image: "" },
    ...over,
  }) as PaymentRecord;

describe("the printed purchase's words", () => {
  it.each<[string, Partial<Purchase>, string]>([
    ["paid", { isPaid: true, calculations: { actualPaid: 1000 } }, "پرداخت شده"],
    ["partly paid", { isPaid: false, calculations: { actualPaid: 1 } }, "پرداخت جزئی"],
    ["unpaid", { isPaid: false, calculations: {} }, "پرداخت نشده"],
  ])("the status of a purchase %s", (_name, purchase, word) => {
    expect(printStatus(purchase as Purchase)).toBe(word);
  });

  it.each<[string, Partial<Purchase>, string]>([
    ["a percentage discount of 10", { discountType: "percentage", discountValue: 10 }, "تخفیف (۱۰٪):"],
    ["a fixed discount", { discountType: "fixed", discountValue: 300 }, "تخفیف:"],
    ["a percentage without a value", { discountType: "percentage", discountValue: 0 }, "تخفیف:"],
  ])("labels %s", (_name, purchase, label) => {
    expect(discountLabel(purchase as Purchase)).toBe(label);
  });

  it.each([
    [9, "مالیات (۹٪):"],
    [0, "مالیات:"],
  ])("labels a tax rate of %s", (rate, label) => {
    expect(taxLabel({ taxRate: rate })).toBe(label);
  });

  it.each<[string, PaymentRecord, string, string]>([
    ["a pending cheque", cheque(), "چک (در انتظار)", "- - چک شماره 123 - ملت - صاحب: علی - سررسید ۱۴۰۳/۰۳/۱۰"],
    [
      "a collected cheque",
      cheque({ isSubmitted: true, description: "قسط" }),
      "چک (وصول شده)",
      "قسط - چک شماره 123 - ملت - صاحب: علی - سررسید ۱۴۰۳/۰۳/۱۰",
    ],
    ["a credit payment", { date: "", amount: 5, description: "از محل اعتبار قبلی", method: "credit" }, "اعتبار", "از محل اعتبار قبلی"],
    ["a cash payment", { date: "", amount: 5, description: "", method: "cash" }, "نقدی", "-"],
  ])("reads %s", (_name, payment, type, details) => {
    expect(paymentType(payment)).toBe(type);
    expect(paymentDetails(payment)).toBe(details);
  });

  it("shows the payments only when one has an amount or a description", () => {
    const empty = { date: "", amount: 0, description: "" };
    expect(printedPayments([empty])).toEqual([]);
    expect(printedPayments([empty, { ...empty, description: "یادداشت" }])).toHaveLength(2);
  });

  it.each<[string, Purchase["bankDetails"], boolean]>([
    ["none", null, false],
    ["only a holder", { holderName: "علی", bankName: "", card: "", iban: "", account: "" }, false],
    ["a card", { holderName: "", bankName: "", card: "6037", iban: "", account: "" }, true],
    ["an account", { holderName: "", bankName: "", card: "", iban: "", account: "12" }, true],
  ])("prints the bank block for %s: %s", (_name, bankDetails, shown) => {
    expect(printedBank({ bankDetails }) !== null).toBe(shown);
  });
});
