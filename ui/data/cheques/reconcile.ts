// Bringing a document's stored cheque rows in step with the rows it calls for, writing only
// what differs: an unchanged document costs no write at all. Rows are matched by source key.
import type { Db } from "../db/connection";
import { placeholders } from "../db/chunks";
import { isTransferred } from "./chequeRecord";
import type { Cheque } from "./types";
import type { WantedCheque } from "./wantedCheques";

/** The fields a document sets on its rows, each compared before anything is written. */
const DOCUMENT_FIELDS = [
  "status",
  "number",
  "payerName",
  "payeeName",
  "bankName",
  "dueDate",
  "image",
  "date",
  "amount",
  "currency",
  "description",
  "partyType",
  "partyId",
  "partyName",
  "sourceType",
  "paymentId",
  "installmentId",
  "chequeGroupId",
] as const;

type DocumentField = (typeof DOCUMENT_FIELDS)[number];

const PARTY_FIELDS: readonly DocumentField[] = ["partyType", "partyId", "partyName"];
/** A purchase's sync leaves these as they are on the rows it updates. */
const NOT_SET_BY_PURCHASE: readonly DocumentField[] = ["sourceType", "installmentId", "chequeGroupId"];

export interface ReconcileOptions {
  kind: "invoice" | "purchase";
  invoiceId: string | null;
  purchaseId: string | null;
  /** The millisecond clock value, as text, stamped on every row written. */
  stamp: string;
}

/** The values a stored row takes from its wanted form: a bounced row stays bounced, a
 * transferred row keeps its own party. */
function targetValues(existing: Cheque, wanted: WantedCheque, kind: ReconcileOptions["kind"]): Partial<Record<DocumentField, unknown>> {
  const values: Partial<Record<DocumentField, unknown>> = {};
  for (const field of DOCUMENT_FIELDS) {
    if (kind === "purchase" && NOT_SET_BY_PURCHASE.includes(field)) continue;
    if (isTransferred(existing) && PARTY_FIELDS.includes(field)) continue;
    values[field] = wanted[field];
  }
  if (existing.status === "bounced") values.status = "bounced";
  return values;
}

function differs(existing: Cheque, values: Partial<Record<DocumentField, unknown>>): boolean {
  return Object.entries(values).some(([field, value]) => (existing as unknown as Record<string, unknown>)[field] !== value);
}

/** A new row: its own id and direction, every document field of the wanted cheque, its key,
 * its document, and the stamp. */
async function insertRow(db: Db, wanted: WantedCheque, options: ReconcileOptions): Promise<void> {
  const row: Record<string, unknown> = { id: crypto.randomUUID(), direction: wanted.direction };
  for (const field of DOCUMENT_FIELDS) row[field] = wanted[field];
  row.sourceKey = wanted.sourceKey;
  row.invoiceId = options.invoiceId;
  row.purchaseId = options.purchaseId;
  row.transferSettledSource = 0;
  row.createdAt = options.stamp;
  row.updatedAt = options.stamp;
  const columns = Object.keys(row);
  await db.write(`INSERT INTO cheques (${columns.join(", ")}) VALUES (${placeholders(columns.length)})`, Object.values(row));
}

export interface ChequePlan {
  deletes: string[];
  updates: { id: string; values: Partial<Record<DocumentField, unknown>> }[];
  inserts: WantedCheque[];
}

export const planSize = (plan: ChequePlan): number => plan.deletes.length + plan.updates.length + plan.inserts.length;

/**
 * What it takes to bring `existing` (a document's stored rows) in step with `wanted`. A
 * transferred row is never deleted: it carries the transfer, and the document keeps pointing
 * to it. While a transferred row stands for a group cheque, the per-instalment rows of that
 * group are not added beside it; the rows of cheques passed on to a purchase stand for their
 * payments there.
 */
export function planChequeRows(existing: readonly Cheque[], wanted: readonly WantedCheque[], options: ReconcileOptions): ChequePlan {
  const byKey = new Map<string, Cheque>();
  for (const row of existing) if (row.sourceKey) byKey.set(row.sourceKey, row);
  const wantedKeys = new Set(wanted.map((w) => w.sourceKey));
  const transferredGroups = new Set(
    existing
      .filter((row) => isTransferred(row) && row.chequeGroupId && row.invoiceId === options.invoiceId)
      .map((row) => row.chequeGroupId!),
  );
  const transferredPayments = new Set(
    existing
      .filter((row) => isTransferred(row) && row.appliedPurchaseId !== null && row.appliedPurchaseId === options.purchaseId)
      .map((row) => row.appliedPaymentId),
  );
  const plan: ChequePlan = { deletes: [], updates: [], inserts: [] };
  for (const row of existing) {
    if (isTransferred(row)) continue;
    if (options.kind === "purchase" && row.sourceType !== "purchase") continue;
    if (!row.sourceKey || !wantedKeys.has(row.sourceKey)) plan.deletes.push(row.id);
  }
  for (const w of wanted) {
    const row = byKey.get(w.sourceKey);
    if (row) {
      const values = targetValues(row, w, options.kind);
      if (differs(row, values)) plan.updates.push({ id: row.id, values });
      continue;
    }
    if (options.kind === "invoice" && w.chequeGroupId && transferredGroups.has(w.chequeGroupId)) continue;
    if (options.kind === "purchase" && w.paymentId && transferredPayments.has(w.paymentId)) continue;
    plan.inserts.push(w);
  }
  return plan;
}

/** Writes a plan: deletes, then updates, then inserts (a key is only inserted where no row
 * holds it, so the unique key index never objects). */
export async function applyChequePlan(db: Db, plan: ChequePlan, options: ReconcileOptions): Promise<void> {
  if (plan.deletes.length > 0) {
    for (let i = 0; i < plan.deletes.length; i += 400) {
      const part = plan.deletes.slice(i, i + 400);
      await db.write(`DELETE FROM cheques WHERE id IN (${placeholders(part.length)})`, part);
    }
  }
  for (const { id, values } of plan.updates) {
    const fields = Object.keys(values);
    await db.write(`UPDATE cheques SET ${fields.map((f) => `${f} = ?`).join(", ")}, updatedAt = ? WHERE id = ?`, [
      ...Object.values(values),
      options.stamp,
      id,
    ]);
  }
  for (const w of plan.inserts) await insertRow(db, w, options);
}
