// The instalment sale the form hands to the data context: the plan with its rows and their
// cheques, the advance and one payment per collected cheque, and the figures over the plan.
import { readAmount, round2, toPersianNumber } from "../../data/format";
import { emptyChequeDraft, sumCountedPayments, type InvoiceInput, type PaymentRecord } from "../../data/invoices";
import type { Installment } from "../../data/instalments";
import { computedLines, liveAmounts } from "../../documents/invoiceForm/liveAmounts";
import { manualNumberOf, type ManualNumber } from "../../documents/invoiceForm/manualNumber";
import { countOr } from "../schedule";
import { rowsWithCheques } from "./chequeDrafts";
import { DEFAULT_COUNT, type ChequeDrafts, type FormPlan, type InstalmentFormState } from "./instalmentForm";
import { SALE_TEXTS as T } from "./texts";

const collected = (row: Installment) => row.isCheque === true && row.isSubmitted === true;

export function instalmentToSave(
  form: InstalmentFormState,
  plan: FormPlan,
  drafts: ChequeDrafts,
  manual: ManualNumber,
  newId: () => string = () => crypto.randomUUID(),
): InvoiceInput {
  const rows = rowsWithCheques(plan.installments, drafts).map((row) =>
    collected(row) && !row.paymentId ? { ...row, paymentId: newId() } : row,
  );
  const chequePayments: PaymentRecord[] = rows.filter(collected).map((row) => ({
    id: row.paymentId ?? newId(),
    date: row.paidDate || form.issueDate,
    amount: row.amount,
    method: "cheque",
    isCheque: true,
    isSubmitted: true,
    installmentId: row.id,
    cheque: { ...emptyChequeDraft(), ...(row.cheque ?? {}) },
    description: T.chequePayment(toPersianNumber(row.number)),
  }));
  const advance = readAmount(form.installmentData.advanceAmount);
  const payments: PaymentRecord[] = [
    ...(advance > 0 ? [{ id: newId(), description: T.advancePayment, date: form.issueDate, amount: advance }] : []),
    ...chequePayments,
  ];

  const items = computedLines(form.items);
  const cash = liveAmounts({ ...form, items, paymentData: [] });
  const actualPaid = round2(sumCountedPayments(payments));
  const debt = round2(Math.max(0, plan.finalTotal - actualPaid));
  const { mode: _mode, installments: _rows, ...figures } = plan;
  const number = manualNumberOf(manual);
  const { invoiceNumberOverride: _dropped, ...rest } = form as InstalmentFormState & { invoiceNumberOverride?: unknown };
  return {
    ...rest,
    items,
    isPaid: debt === 0 && rows.every((row) => row.isPaid === true),
    paidDate: "",
    calculations: {
      ...cash,
      total: plan.finalTotal,
      subtotal: round2(cash.subtotal + plan.totalInterest),
      cashPrice: cash.total,
      actualPaid,
      debt,
    },
    installmentData: {
      ...form.installmentData,
      ...figures,
      installmentCount: plan.mode === "manual" ? rows.length : countOr(form.installmentData.installmentCount, DEFAULT_COUNT),
      installments: rows,
    },
    paymentData: payments,
    withCheque: rows.some((row) => row.isCheque === true),
    ...(number !== null ? { invoiceNumberOverride: number } : {}),
  };
}
