// Reading what the syncs compare: the cheque-bearing parts of sales and purchases (never their
// lines), and the stored rows derived from them.
import type { Db } from "../db/connection";
import { SELECT_CHEQUE, readCheque, text } from "./chequeRecord";
import type { Cheque } from "./types";
import { partyDisplayName, type PurchaseChequeSource, type SaleChequeSource } from "./wantedCheques";

/** A document's data is readable when empty (an empty document) or valid JSON. */
const READABLE = (alias: string) => `(${alias}.data IS NULL OR ${alias}.data = '' OR json_valid(${alias}.data))`;
const PARSED = (alias: string) => `CASE WHEN json_valid(${alias}.data) THEN ${alias}.data ELSE '{}' END`;

/** The cheque payments of a document with their positions in `paymentData` (a payment without
 * an id is keyed by its position), as a JSON list of [position, payment]. */
const CHEQUE_PAYMENTS = (alias: string) =>
  `(SELECT json_group_array(json_array(p.key, json(p.value))) FROM json_each(${PARSED(alias)}, '$.paymentData') p ` +
  `WHERE json_type(${PARSED(alias)}, '$.paymentData') = 'array' AND p.type = 'object' AND json_extract(p.value, '$.isCheque') = 1)`;

/** The instalments that hold a cheque or belong to a cheque group (the rest never make a row). */
const CHEQUE_INSTALLMENTS = (alias: string) =>
  `(SELECT json_group_array(json(q.value)) FROM json_each(${PARSED(alias)}, '$.installmentData.installments') q ` +
  `WHERE json_type(${PARSED(alias)}, '$.installmentData.installments') = 'array' AND q.type = 'object' ` +
  "AND (json_extract(q.value, '$.isCheque') = 1 OR COALESCE(json_extract(q.value, '$.chequeGroupId'), '') != ''))";

export const SALE_SOURCE_SELECT =
  `SELECT i.id, i.currency, i.customerId, c.name AS customerName, ${READABLE("i")} AS readable, ` +
  `${CHEQUE_PAYMENTS("i")} AS payments, ${CHEQUE_INSTALLMENTS("i")} AS installments, ` +
  `CASE WHEN json_valid(i.data) THEN json_extract(i.data, '$.customer.name') END AS documentCustomerName ` +
  "FROM invoices i LEFT JOIN customers c ON c.id = i.customerId";

export const PURCHASE_SOURCE_SELECT =
  `SELECT p.id, p.currency, p.supplierId, s.name AS supplierName, ${READABLE("p")} AS readable, ` +
  `${CHEQUE_PAYMENTS("p")} AS payments ` +
  "FROM purchases p LEFT JOIN suppliers s ON s.id = p.supplierId";

// The same readings over a document given as values ("?" for id, currency, party id and data,
// in that order), for a document written in the caller's transaction and not yet sent.
const givenDocument = (alias: string, partyColumn: string) => `(SELECT ? AS id, ? AS currency, ? AS ${partyColumn}, ? AS data) ${alias}`;

export const WRITTEN_SALE_SOURCE_SELECT = SALE_SOURCE_SELECT.replace("FROM invoices i", `FROM ${givenDocument("i", "customerId")}`);

export const WRITTEN_PURCHASE_SOURCE_SELECT = PURCHASE_SOURCE_SELECT.replace(
  "FROM purchases p",
  `FROM ${givenDocument("p", "supplierId")}`,
);

export interface SaleSourceRow {
  id: string;
  currency: string | null;
  customerId: string | null;
  customerName: string | null;
  readable: number | null;
  payments: string | null;
  installments: string | null;
  documentCustomerName: unknown;
}

export interface PurchaseSourceRow {
  id: string;
  currency: string | null;
  supplierId: string | null;
  supplierName: string | null;
  readable: number | null;
  payments: string | null;
}

export class UnreadableDocumentError extends Error {
  constructor(kind: string, id: string) {
    super(`the ${kind} document ${id} cannot be read`);
    this.name = "UnreadableDocumentError";
  }
}

const parseList = (json: string | null): unknown[] => {
  const list: unknown = json ? JSON.parse(json) : [];
  return Array.isArray(list) ? list : [];
};

/** The cheque payments back in their places of `paymentData` (the other places left empty). */
function paymentsInPlace(json: string | null): unknown[] {
  const payments: unknown[] = [];
  for (const entry of parseList(json)) {
    if (Array.isArray(entry) && typeof entry[0] === "number") payments[entry[0]] = entry[1];
  }
  return payments;
}

export function saleSource(row: SaleSourceRow): SaleChequeSource {
  if (Number(row.readable) !== 1) throw new UnreadableDocumentError("sales", row.id);
  return {
    invoiceId: row.id,
    currency: text(row.currency) || null,
    customerId: text(row.customerId) || null,
    partyName: partyDisplayName(row.customerName, row.documentCustomerName),
    paymentData: paymentsInPlace(row.payments),
    installments: parseList(row.installments),
  };
}

export function purchaseSource(row: PurchaseSourceRow): PurchaseChequeSource {
  if (Number(row.readable) !== 1) throw new UnreadableDocumentError("purchase", row.id);
  return {
    purchaseId: row.id,
    currency: text(row.currency) || null,
    supplierId: text(row.supplierId) || null,
    partyName: partyDisplayName(row.supplierName, null),
    paymentData: paymentsInPlace(row.payments),
  };
}

/** The rows derived from a sale (manual cheques never are). */
export async function saleChequeRows(db: Db, invoiceId: string): Promise<Cheque[]> {
  const rows = await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE invoiceId = ? AND sourceType != 'manual'`, [invoiceId]);
  return rows.map(readCheque);
}

/** A purchase's own rows, and the rows of cheques passed on to it. */
export async function purchaseChequeRows(db: Db, purchaseId: string): Promise<Cheque[]> {
  const rows = await db.select<Record<string, unknown>>(
    `${SELECT_CHEQUE} WHERE (purchaseId = ? AND sourceType = 'purchase') OR (appliedPurchaseId = ? AND sourceType != 'purchase')`,
    [purchaseId, purchaseId],
  );
  return rows.map(readCheque);
}
