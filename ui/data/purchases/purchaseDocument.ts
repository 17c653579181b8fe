// Between a purchase and its row: which fields are columns, the document JSON, the read form.
import { isPlainObject, text } from "../invoices/invoiceDocument";
import type { Purchase, PurchaseDocument, PurchaseRow } from "./types";

/** Fields that are columns, that reads add, or that a write answers beside the document:
 * never stored in `data`. */
const NOT_IN_DOCUMENT: ReadonlySet<string> = new Set([
  "id",
  "purchaseNumber",
  "supplier",
  "supplierId",
  "issueDate",
  "currency",
  "isPaid",
  "data",
  "debt",
  "supplierName",
  "supplierPhone",
  "supplierSecondPhone",
  "supplierLocalPhone",
  "supplierNationalCode",
  "supplierAddress",
  "supplierData",
]);

export const DEFAULT_PURCHASE_CURRENCY = "IRT";
export const UNKNOWN_SUPPLIER_NAME = "نامشخص";

export const SELECT_PURCHASE_ROW = "SELECT id, purchaseNumber, supplierId, issueDate, currency, isPaid, data FROM purchases";

export function purchaseDocumentFields(purchase: Readonly<Record<string, unknown>>): PurchaseDocument {
  const doc: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(purchase)) if (!NOT_IN_DOCUMENT.has(key) && value !== undefined) doc[key] = value;
  return doc as PurchaseDocument;
}

/** The stored document; a malformed text fails the read (it is corrupt data, and a write must
 * never replace it with an empty document). */
export function parsePurchaseDocument(data: string | null | undefined): PurchaseDocument {
  if (data === null || data === undefined || data === "") return {};
  const parsed: unknown = JSON.parse(data);
  return isPlainObject(parsed) ? (parsed as PurchaseDocument) : {};
}

/** The row as one document: the data fields, then the columns, `isPaid` as a boolean and the
 * defaults of `calculations`, `items` and `paymentData`. */
export function readPurchase(row: PurchaseRow, doc: PurchaseDocument, supplier: Purchase["supplier"]): Purchase {
  const { data: _data, isPaid, ...columns } = row;
  return {
    ...doc,
    ...columns,
    isPaid: Number(isPaid) === 1,
    calculations: isPlainObject(doc.calculations) ? doc.calculations : {},
    items: Array.isArray(doc.items) ? doc.items : [],
    paymentData: Array.isArray(doc.paymentData) ? doc.paymentData : [],
    supplier,
  } as Purchase;
}

export const supplierIdOf = (value: { supplier?: { id?: unknown } | null; supplierId?: unknown }): string =>
  text(value.supplier?.id) || text(value.supplierId);
