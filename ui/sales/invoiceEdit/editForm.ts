// The edit form's rules: the form state from a stored invoice, the paid state from the
// invoice's own payments, and the invoice handed back to be stored.
import { createEmptyLineItem, persianDateToNumber, round2 } from "../../data/format";
import { isPaymentCounted, sumCountedPayments, type Invoice, type InvoiceInput, type PaymentRecord } from "../../data/invoices";
import type { UserSettings } from "../../data/settings";
import type { EditorLine } from "../../documents/lineItems/editorLine";
import { defaultUnitOf, initialInvoiceForm, type InvoiceFormState } from "../../documents/invoiceForm/invoiceForm";
import { manualNumberOf, type ManualNumber } from "../newInvoice/invoiceToSave";
import { computedLines, liveAmounts } from "../../documents/invoiceForm/liveAmounts";

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

function defaultBankId(settings: UserSettings | null): string | null {
  const id = settings?.defaultBankId;
  if (!id || !Array.isArray(settings?.bankDetails)) return null;
  return settings.bankDetails.some((account) => account.id === id) ? id : null;
}

/** The form of a stored invoice: every line with an id (one empty line when it has none), the
 * bank box from the stored choice, else the settings' default account. */
export function formFromInvoice(
  invoice: Invoice,
  settings: UserSettings | null,
  newId: () => string = () => crypto.randomUUID(),
): InvoiceFormState {
  const base = initialInvoiceForm(settings);
  const bank = defaultBankId(settings);
  const customer = (invoice.customer ?? {}) as Record<string, unknown>;
  const items: EditorLine[] =
    invoice.items.length > 0
      ? invoice.items.map((line) => ({ ...(line as EditorLine), id: text((line as { id?: unknown }).id) || newId() }))
      : [createEmptyLineItem(defaultUnitOf(settings))];
  return {
    ...base,
    customer: {
      name: text(customer.name),
      phone: text(customer.phone),
      address: text(customer.address),
      nationalCode: text(customer.nationalCode),
      id: text(customer.id) || text(invoice.customerId),
    },
    items,
    discountType: (invoice.discountType as InvoiceFormState["discountType"]) ?? "fixed",
    discountValue: Number(invoice.discountValue ?? 0) || 0,
    taxRate: Number(invoice.taxRate ?? 0) || 0,
    paperSize: text(invoice.paperSize) || base.paperSize,
    notes: text(invoice.notes),
    issueDate: text(invoice.issueDate),
    dueDate: text(invoice.dueDate),
    paidDate: text(invoice.paidDate),
    isPaid: invoice.isPaid,
    paymentData: invoice.paymentData,
    showPaymentInfo: typeof invoice.showPaymentInfo === "boolean" ? invoice.showPaymentInfo : bank !== null,
    selectedBankAccount: Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount : bank !== null ? [bank] : [],
    templateId: text(invoice.templateId) || base.templateId,
    currency: text(invoice.currency) || base.currency,
    dateType: text(invoice.dateType) || base.dateType,
  };
}

/** Paid when the total is not above the counted payments; the paid date is then the latest
 * counted payment's business date (null without one); an unpaid invoice has none. */
export function editedPaidState(total: number, payments: readonly PaymentRecord[]): { isPaid: boolean; paidDate: string | null } {
  const counted = round2(sumCountedPayments(payments));
  if (round2(total) > counted) return { isPaid: false, paidDate: null };
  let latest: PaymentRecord | null = null;
  for (const p of payments) {
    if (!isPaymentCounted(p)) continue;
    if (!latest || persianDateToNumber(p.date) > persianDateToNumber(latest.date)) latest = p;
  }
  return { isPaid: true, paidDate: latest ? text(latest.date) || null : null };
}

/** The edited invoice as it is handed to be stored. An empty typed number keeps the stored one. */
export function editedInvoiceToSave(form: InvoiceFormState, manual: ManualNumber): InvoiceInput {
  const items = computedLines(form.items);
  const calculations = liveAmounts({ ...form, items });
  const { isPaid, paidDate } = editedPaidState(calculations.total, form.paymentData);
  const number = manualNumberOf(manual);
  return {
    ...form,
    items,
    calculations,
    isPaid,
    paidDate,
    ...(number !== null ? { invoiceNumber: number, invoiceNumberOverride: number } : {}),
  };
}
