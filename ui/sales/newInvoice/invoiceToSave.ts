// The invoice the form hands to the data context when it saves.
import type { InvoiceInput, PaymentRecord } from "../../data/invoices";
import type { InvoiceFormState } from "./invoiceForm";
import { computedLines, liveAmounts } from "./liveAmounts";
import { NEW_INVOICE_TEXTS } from "./texts";

export interface ManualNumber {
  on: boolean;
  typed: string;
}

/** The typed number to use, or null for an automatic one. A typed number that is blank after
 * trimming counts as empty: an invoice numbered "   " could never be found or told apart. */
export function manualNumberOf({ on, typed }: ManualNumber): string | null {
  if (!on) return null;
  return typed.trim() === "" ? null : typed;
}

export function invoiceToSave(form: InvoiceFormState, manual: ManualNumber, newId: () => string = () => crypto.randomUUID()): InvoiceInput {
  const items = computedLines(form.items);
  const amounts = liveAmounts({ ...form, items, paymentData: [] });
  // Paid at issue is possible only on an invoice with something to pay.
  const paidAtIssue = form.isPaid && amounts.total > 0;
  const payments: PaymentRecord[] = paidAtIssue
    ? [{ id: newId(), description: NEW_INVOICE_TEXTS.paidAtIssue, date: form.issueDate, amount: amounts.total }]
    : [];
  const calculations = liveAmounts({ ...form, items, paymentData: payments });
  const { invoiceNumberOverride: _dropped, ...rest } = form as InvoiceFormState & { invoiceNumberOverride?: unknown };
  const number = manualNumberOf(manual);
  return {
    ...rest,
    items,
    isPaid: paidAtIssue,
    calculations,
    paymentData: payments,
    paidDate: paidAtIssue ? form.issueDate : "",
    ...(number !== null ? { invoiceNumberOverride: number } : {}),
  };
}
