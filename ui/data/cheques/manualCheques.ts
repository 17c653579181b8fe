// Cheques typed in on the register, and the one change a derived cheque allows (its status).
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { readAmount } from "../format/amounts";
import { placeholders } from "../db/chunks";
import { setExpensePaymentSubmittedWith } from "../expenses/store";
import { withSavepoint } from "../db/savepoint";
import { atomically } from "../db/atomic";
import { text, textOrNull } from "./chequeRecord";
import { getChequeByIdWith, isChequeDirection, isChequeStatus } from "./chequeQueries";
import type { Cheque, ChequeFields } from "./types";

const MANUAL_TEXT_FIELDS = [
  "number",
  "payerName",
  "payeeName",
  "bankName",
  "dueDate",
  "image",
  "date",
  "description",
  "partyName",
] as const;

export async function addChequeWith(db: Db, fields: ChequeFields): Promise<Cheque | { error: "invalid_direction" }> {
  if (!isChequeDirection(fields.direction)) return { error: "invalid_direction" };
  const now = new Date().toISOString();
  const id = text(fields.id) || crypto.randomUUID();
  const values: Record<string, unknown> = {
    id,
    direction: fields.direction,
    status: isChequeStatus(fields.status) ? fields.status : "pending",
    amount: readAmount(fields.amount),
    currency: textOrNull(fields.currency),
    partyType: textOrNull(fields.partyType),
    partyId: textOrNull(fields.partyId),
    sourceType: "manual",
    transferSettledSource: 0,
    createdAt: now,
    updatedAt: now,
  };
  for (const field of MANUAL_TEXT_FIELDS) values[field] = text(fields[field]);
  const columns = Object.keys(values);
  return atomically(db, async (tx) => {
    await tx.write(`INSERT INTO cheques (${columns.join(", ")}) VALUES (${placeholders(columns.length)})`, Object.values(values));
    return (await getChequeByIdWith(tx, id))!;
  });
}

/** Stores a cheque typed in on the register ("manual": no source, no links). */
export async function addCheque(fields: ChequeFields): Promise<Cheque | { error: "invalid_direction" }> {
  return addChequeWith(await getDb(), fields);
}

/** The columns a change writes: a manual cheque may change its own fields, a derived cheque
 * only its status (its document holds the rest). */
function changedValues(cheque: Cheque, fields: ChequeFields): Record<string, unknown> {
  const values: Record<string, unknown> = {};
  const given = (field: keyof ChequeFields) => Object.hasOwn(fields, field) && fields[field] !== undefined;
  if (given("status") && isChequeStatus(fields.status)) values.status = fields.status;
  if (cheque.sourceType !== "manual") return values;
  if (given("direction") && isChequeDirection(fields.direction)) values.direction = fields.direction;
  for (const field of MANUAL_TEXT_FIELDS) if (given(field)) values[field] = text(fields[field]);
  if (given("amount")) values.amount = readAmount(fields.amount);
  if (given("currency")) values.currency = textOrNull(fields.currency);
  if (given("partyType")) values.partyType = textOrNull(fields.partyType);
  if (given("partyId")) values.partyId = textOrNull(fields.partyId);
  return values;
}

export async function updateChequeWith(db: Db, id: string, fields: ChequeFields): Promise<Cheque | null> {
  return atomically(db, async (tx) => {
    const cheque = await getChequeByIdWith(tx, id);
    if (!cheque) return null;
    const values = changedValues(cheque, fields ?? {});
    const columns = Object.keys(values);
    if (columns.length === 0) return cheque;
    await tx.write(`UPDATE cheques SET ${columns.map((c) => `${c} = ?`).join(", ")}, updatedAt = ? WHERE id = ?`, [
      ...Object.values(values),
      new Date().toISOString(),
      id,
    ]);
    // A bounced expense cheque has not paid the expense.
    if (values.status === "bounced" && cheque.sourceType === "expense" && cheque.paymentId) {
      try {
        await withSavepoint(tx, () => setExpensePaymentSubmittedWith(tx, cheque.paymentId!, false));
      } catch (err) {
        console.error("updateCheque: could not un-settle the expense payment:", err);
      }
    }
    return getChequeByIdWith(tx, id);
  });
}

/** Changes a cheque; the re-read row, the row unchanged when no given field applies, or null
 * when there is no such cheque. Bouncing changes no document and no ledger. */
export async function updateCheque(id: string, fields: ChequeFields): Promise<Cheque | null> {
  return updateChequeWith(await getDb(), id, fields);
}
