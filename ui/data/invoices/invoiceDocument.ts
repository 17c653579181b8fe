// Between an invoice and its row: which fields are columns, which the reads add, the document
// JSON, and the total that the ledger and the paid state follow.
import { readAmount, round2 } from "../format/amounts";
import type { InvoiceBase, InvoiceDocument, InvoiceInput, InvoiceRow } from "./types";

/** Fields that live in columns (or, for `customer`, in the customer's row). */
export const INVOICE_COLUMN_FIELDS = Object.freeze([
  "id",
  "invoiceNumber",
  "customer",
  "customerId",
  "issueDate",
  "currency",
  "isPaid",
] as const);

/** Fields that reads add from joined rows; never stored in the document. */
export const INVOICE_JOINED_FIELDS = Object.freeze([
  "customerName",
  "customerPhone",
  "customerSecondPhone",
  "customerLocalPhone",
  "customerNationalCode",
  "customerAddress",
  "customerData",
  "data",
] as const);

const NOT_IN_DOCUMENT: ReadonlySet<string> = new Set<string>([
  ...INVOICE_COLUMN_FIELDS,
  ...INVOICE_JOINED_FIELDS,
  // What a recompute answers beside the document; the document holds it inside `calculations`.
  "debt",
]);

/** "IRT" for a record without a currency. */
export const DEFAULT_INVOICE_CURRENCY = "IRT";

export const UNKNOWN_CUSTOMER_NAME = "نامشخص";

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The given text, or null when it is empty. */
export const nonEmpty = (value: unknown): string | null => {
  const t = text(value);
  return t === "" ? null : t;
};

/** The document part of an invoice: everything but the column and joined fields. */
export function documentFields(invoice: Readonly<Record<string, unknown>>): InvoiceDocument {
  const doc: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(invoice)) {
    if (!NOT_IN_DOCUMENT.has(key) && value !== undefined) doc[key] = value;
  }
  return doc as InvoiceDocument;
}

/** The stored document of a row. A malformed text fails the read: it is corrupt data, and a
 * write must never replace it with an empty document. */
export function parseInvoiceDocument(data: string | null | undefined): InvoiceDocument {
  if (data === null || data === undefined || data === "") return {};
  const parsed: unknown = JSON.parse(data);
  return isPlainObject(parsed) ? (parsed as InvoiceDocument) : {};
}

/** A row as it is read, but for its customer: the columns, the document laid over them,
 * `isPaid` as a boolean and the defaults of `calculations`, `items` and `paymentData`. */
export function readInvoiceBase(row: InvoiceRow, doc: InvoiceDocument): InvoiceBase {
  const { data: _data, isPaid, ...columns } = row;
  return {
    ...columns,
    ...doc,
    isPaid: Number(isPaid) === 1,
    calculations: isPlainObject(doc.calculations) ? doc.calculations : {},
    items: Array.isArray(doc.items) ? doc.items : [],
    paymentData: Array.isArray(doc.paymentData) ? doc.paymentData : [],
  } as InvoiceBase;
}

export function customerIdOf(invoice: Pick<InvoiceInput, "customer" | "customerId">): string {
  return text(invoice.customer?.id);
}

/** The total the ledger and the paid state follow: an instalment sale's final total (with its
 * interest), else the calculated total; 0 when missing. */
export function invoiceTotal(doc: InvoiceDocument): number {
  const calculated = readAmount(doc.calculations?.total);
  if (doc.isInstallment === true) {
    const finalTotal = readAmount(doc.installmentData?.finalTotal);
    return round2(finalTotal > 0 ? finalTotal : calculated);
  }
  return round2(calculated);
}

/** The amount of the document's own ledger row. For an instalment sale that is the total as
 * issued: an early settlement lowers `finalTotal` by the interest it forgives and books that
 * forgiveness as a row of its own, so the sale's row keeps the forgiven sum too. */
export function saleLedgerTotal(doc: InvoiceDocument): number {
  const total = invoiceTotal(doc);
  if (doc.isInstallment !== true) return total;
  return round2(total + Math.max(0, readAmount(doc.installmentData?.forgivenAmount)));
}

/** True when any payment, or (on an instalment sale) any instalment, holds a cheque. */
export function documentHoldsCheque(doc: InvoiceDocument, paymentsHoldCheque: boolean): boolean {
  if (paymentsHoldCheque) return true;
  if (doc.isInstallment !== true) return false;
  const installments = doc.installmentData?.installments;
  return Array.isArray(installments) && installments.some((i) => isPlainObject(i) && i.isCheque === true);
}

export const SELECT_INVOICE_ROW = "SELECT id, invoiceNumber, customerId, issueDate, currency, isPaid, data FROM invoices";

export type { InvoiceRow };

/** Today as "YYYY-MM-DD" by the clock in UTC. */
export function todayUtc(): string {
  return new Date().toISOString().slice(0, 10);
}
