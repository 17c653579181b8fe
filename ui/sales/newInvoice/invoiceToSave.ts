// The invoice the form hands to the data context when it saves.
import type { InvoiceInput, PaymentRecord } from "../../data/invoices";
import type { InvoiceFormState } from "../../documents/invoiceForm/invoiceForm";
import { computedLines, liveAmounts } from "../../documents/invoiceForm/liveAmounts";
import { manualNumberOf, type ManualNumber } from "../../documents/invoiceForm/manualNumber";
import { NEW_INVOICE_TEXTS } from "../../documents/invoiceForm/texts";

export { manualNumberOf, type ManualNumber } from "../../documents/invoiceForm/manualNumber";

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
