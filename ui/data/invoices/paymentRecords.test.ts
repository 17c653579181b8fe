import { describe, expect, it } from "vitest";
import {
  buildPaymentRecord,
  clearInstallmentChequeFields,
  describePaymentForLedger,
  emptyPaymentDraft,
  hasCheque,
  installmentWithCheque,
  isPaymentCounted,
  ledgerTypeForPayment,
  sumCountedPayments,
  sumPendingCheques,
  type PaymentRecord,
} from "./paymentRecords";

const cheque = { payerName: "علی", payeeName: "", bankName: "ملت", number: "123", dueDate: "۱۴۰۳/۰۵/۰۱", image: "" };

describe("building a payment record", () => {
  it.each([
    ["true as text", "true", false],
    ["1", 1, false],
    ["the boolean", true, true],
  ])("a cheque draft with isSubmitted %s is collected: %s", (_n, isSubmitted, collected) => {
    const record = buildPaymentRecord({ ...emptyPaymentDraft(), method: "cheque", amount: "1500", isSubmitted, cheque });
    expect(record.isSubmitted).toBe(collected);
    expect(record.amount).toBe(1500);
    expect(record).not.toHaveProperty("method");
  });

  it("keeps a receipt image only on a payment that is not a cheque, and trims texts", () => {
    const cash = buildPaymentRecord({ ...emptyPaymentDraft(), amount: "x", description: "  نقد ", receiptImage: "uploads/r.png" });
    expect(cash).toEqual({ date: "", amount: 0, description: "نقد", receiptImage: "uploads/r.png" });
    const chequeRecord = buildPaymentRecord({
      ...emptyPaymentDraft(),
      method: "cheque",
      receiptImage: "uploads/r.png",
      cheque: { ...cheque, number: " 123 ", image: "uploads/c.png" },
    });
    expect(chequeRecord).not.toHaveProperty("receiptImage");
    expect(chequeRecord.cheque).toMatchObject({ number: "123", image: "uploads/c.png" });
  });
});

describe("counted payments and ledger texts", () => {
  const payments: PaymentRecord[] = [
    { id: "a", date: "", amount: 500, description: "", isCheque: true, isSubmitted: true, cheque },
    { id: "b", date: "", amount: 300, description: "", isCheque: true, isSubmitted: false, cheque },
    { id: "c", date: "", amount: 200, description: "" },
  ];

  it("counts collected cheques and other payments, not pending cheques", () => {
    expect(sumCountedPayments(payments)).toBe(700);
    expect(sumPendingCheques(payments)).toBe(300);
    expect(hasCheque(payments)).toBe(true);
    expect(isPaymentCounted(undefined)).toBe(false);
    expect(sumCountedPayments(undefined)).toBe(0);
  });

  it.each([
    ["a collected cheque", payments[0], "چک شماره 123 - ملت - سررسید ۱۴۰۳/۰۵/۰۱ - وصول شده"],
    ["a pending cheque", payments[1], "چک شماره 123 - ملت - سررسید ۱۴۰۳/۰۵/۰۱"],
    ["cash without a description", payments[2], ""],
    [
      "a leftover cheque on a cash payment",
      { date: "", amount: 1, description: "نقد", cheque: { ...cheque, bankName: "", dueDate: "" } },
      "نقد - چک شماره 123 - وصول شده",
    ],
  ])("%s", (_n, payment, expected) => {
    expect(describePaymentForLedger(payment as PaymentRecord)).toBe(expected);
  });

  it("books a credit payment as credit used", () => {
    expect(ledgerTypeForPayment({ date: "", amount: 1, description: "", method: "credit" })).toBe("credit_used");
    expect(ledgerTypeForPayment({ date: "", amount: 1, description: "" })).toBe("payment");
  });
});

describe("cheques on instalments", () => {
  const installment = {
    id: "i",
    amount: 1000,
    paidAmount: 300,
    isPaid: false,
    paidDate: null,
    paymentId: "p",
    dueDate: "1403/01/01",
    number: 2,
  };

  it("keeps what was paid before a pending cheque and pays the instalment once it is collected", () => {
    const pending = installmentWithCheque(installment, { isSubmitted: false, cheque, paidAmountBeforeCheque: 300 });
    expect(pending).toMatchObject({ isCheque: true, isSubmitted: false, paidAmount: 300, isPaid: false, paidDate: null, paymentId: null });
    const collected = installmentWithCheque(installment, { isSubmitted: true, cheque, paidAmountBeforeCheque: 300, date: "" });
    expect(collected).toMatchObject({ paidAmount: 1000, isPaid: true, paidDate: "۱۴۰۳/۰۵/۰۱", paymentId: "p" });
    expect(installmentWithCheque(installment, null)).toBe(installment);
    const cleared = clearInstallmentChequeFields(collected);
    expect(cleared).not.toHaveProperty("cheque");
    expect(cleared).toMatchObject({ paidAmount: 300, isPaid: false, paidDate: null, paymentId: null, number: 2 });
  });
});
