// Adding, changing and removing one payment of a sales invoice after issue. Each recomputes
// the invoice from its lines and counted payments, keeps the payment's ledger row in step and
// re-synchronises the invoice's cheques, all in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { calculateInvoiceAmounts } from "./arithmetic";
import { readAmount, round2 } from "../format/amounts";
import { INVALID_AMOUNT, nonNegativeAmount, type InvalidAmountRefusal } from "../format/amountInput";
import { documentHooks } from "../db/configuration";
import type { WrittenDocument } from "../db/documentHooks";
import { documentHoldsCheque, parseInvoiceDocument, SELECT_INVOICE_ROW, text } from "./invoiceDocument";
import { insertLedgerRow, invoicePaymentRowText } from "./invoiceLedger";
import { hasCheque, isPaymentCounted, ledgerTypeForPayment, sumCountedPayments, type PaymentRecord } from "./paymentRecords";
import { withSavepoint } from "../db/savepoint";
import type { InvoiceDocument, InvoiceRow, RecomputedInvoice } from "./types";

export interface UpdatePaymentOptions {
  /** The change comes from the purchase that the cheque was passed on to. */
  fromLinkedPurchase?: boolean;
  /** The change comes from the transfer of the cheque itself. */
  transferTimeSettled?: boolean;
}

/** The document recomputed after its payments changed: the six amounts from the lines (an
 * instalment sale keeps its final total with the interest), the counted payments, the debt
 * and the paid state. */
export function recomputeInvoiceDocument(doc: InvoiceDocument, payments: readonly PaymentRecord[]): RecomputedInvoice {
  const amounts = calculateInvoiceAmounts(doc);
  const isInstallment = doc.isInstallment === true;
  const finalTotal = readAmount(doc.installmentData?.finalTotal);
  const total = isInstallment && finalTotal > 0 ? round2(finalTotal) : amounts.total;
  const counted = round2(sumCountedPayments(payments));
  const debt = Math.max(0, round2(total - counted));
  const paid = debt === 0;
  const lastCounted = [...payments].reverse().find((p) => isPaymentCounted(p));
  const paidDate = paid ? text(lastCounted?.date) || text(doc.paidDate) || null : null;
  const calculations = {
    ...(isInstallment ? (doc.calculations ?? {}) : {}),
    ...amounts,
    total,
    actualPaid: Math.min(counted, total),
    debt,
  };
  return {
    ...doc,
    paymentData: [...payments],
    withCheque: documentHoldsCheque(doc, hasCheque(payments)),
    calculations,
    paidDate,
    isPaid: paid,
    debt,
  };
}

async function readInvoice(db: Db, id: string): Promise<InvoiceRow | null> {
  const [row] = await db.select<InvoiceRow>(`${SELECT_INVOICE_ROW} WHERE id = ?`, [id]);
  return row ?? null;
}

/** Writes the recomputed invoice; answers it as written, for the cheque re-sync. */
async function writeRecomputed(db: Db, row: InvoiceRow, recomputed: RecomputedInvoice): Promise<WrittenDocument> {
  const { isPaid, debt: _debt, ...doc } = recomputed;
  const data = JSON.stringify(doc);
  await db.write("UPDATE invoices SET isPaid = ?, data = ? WHERE id = ?", [isPaid ? 1 : 0, data, row.id]);
  return { currency: row.currency ?? null, partyId: row.customerId ?? null, data };
}

/** The cheque re-sync never fails the payment: a failing sync is undone and logged, and the
 * next sync of the invoice (at the latest the next start) repairs the rows. */
async function syncCheques(db: Db, invoiceId: string, written: WrittenDocument): Promise<void> {
  try {
    await withSavepoint(db, () => documentHooks().syncInvoiceCheques(db, invoiceId, written));
  } catch (err) {
    console.warn("Could not sync cheques for invoice:", invoiceId, err);
  }
}

function paymentRowValues(row: InvoiceRow, payment: PaymentRecord, date: string) {
  return {
    customerId: row.customerId ?? "",
    date,
    tdate: Date.now(),
    type: ledgerTypeForPayment(payment),
    amount: -readAmount(payment.amount),
    currency: text(row.currency) || "IRT",
    invoiceId: row.id,
    paymentId: payment.id ?? null,
    description: invoicePaymentRowText(text(row.invoiceNumber), payment),
  };
}

export async function addPaymentToInvoiceWith(
  db: Db,
  invoiceId: string,
  payment: PaymentRecord,
): Promise<RecomputedInvoice | InvalidAmountRefusal | null> {
  const amount = nonNegativeAmount(payment?.amount);
  if (amount === null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const row = await readInvoice(tx, invoiceId);
    if (!row) return null;
    const doc = parseInvoiceDocument(row.data);
    // The invoice gives the payment its id; one given by the caller is replaced.
    const added: PaymentRecord = { ...payment, amount, id: crypto.randomUUID() };
    const payments = [...(Array.isArray(doc.paymentData) ? doc.paymentData : []), added];
    const recomputed = recomputeInvoiceDocument(doc, payments);
    const written = await writeRecomputed(tx, row, recomputed);
    if (text(row.customerId) !== "" && isPaymentCounted(added)) {
      await insertLedgerRow(tx, paymentRowValues(row, added, text(added.date)));
    }
    await syncCheques(tx, invoiceId, written);
    return recomputed;
  });
}

/** Adds a payment; the recomputed invoice, null when there is no such invoice, or the refusal
 * of an amount that is not a number of 0 or more. */
export async function addPaymentToInvoice(
  invoiceId: string,
  payment: PaymentRecord,
): Promise<RecomputedInvoice | InvalidAmountRefusal | null> {
  return addPaymentToInvoiceWith(await getDb(), invoiceId, payment);
}

interface TransferredChequeRow {
  purchaseId: string;
  purchasePaymentId: string;
}

async function transferredChequesOf(db: Db, paymentId: string): Promise<TransferredChequeRow[]> {
  return db.select<TransferredChequeRow>(
    "SELECT appliedPurchaseId AS purchaseId, appliedPaymentId AS purchasePaymentId FROM cheques " +
      "WHERE transferredAt IS NOT NULL AND sourceType = 'invoice' AND paymentId = ? " +
      "AND appliedPurchaseId IS NOT NULL AND appliedPaymentId IS NOT NULL",
    [paymentId],
  );
}

/** A received cheque passed on to a purchase follows its collected state there. */
async function mirrorSettleToPurchases(db: Db, paymentId: string, isSubmitted: boolean): Promise<void> {
  const rows = await transferredChequesOf(db, paymentId);
  for (const cheque of rows) {
    try {
      await withSavepoint(db, () =>
        documentHooks().updateLinkedPurchasePayment(
          db,
          cheque.purchaseId,
          cheque.purchasePaymentId,
          { isSubmitted },
          { fromLinkedInvoice: true },
        ),
      );
    } catch (err) {
      console.error(
        "updatePaymentToInvoice: mirroring settle to purchase failed:",
        paymentId,
        cheque.purchaseId,
        cheque.purchasePaymentId,
        err,
      );
    }
  }
}

export async function updatePaymentToInvoiceWith(
  db: Db,
  invoiceId: string,
  paymentId: string,
  changes: Partial<PaymentRecord>,
  options: UpdatePaymentOptions = {},
): Promise<RecomputedInvoice | InvalidAmountRefusal | null> {
  const amount = Object.hasOwn(changes ?? {}, "amount") ? nonNegativeAmount(changes.amount) : undefined;
  if (amount === null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const row = await readInvoice(tx, invoiceId);
    if (!row) return null;
    const doc = parseInvoiceDocument(row.data);
    const payments = Array.isArray(doc.paymentData) ? [...doc.paymentData] : [];
    const index = payments.findIndex((p) => p.id === paymentId);
    if (index < 0) return null;
    const changed: PaymentRecord = {
      ...payments[index]!,
      ...changes,
      ...(amount !== undefined ? { amount } : {}),
      id: payments[index]!.id,
    };
    payments[index] = changed;
    // Looked at before anything is written: the re-sync never marks a row transferred or
    // passed on, so a payment without such a cheque now has none after it either.
    const mirror =
      !options.fromLinkedPurchase && !options.transferTimeSettled && Object.hasOwn(changes, "isSubmitted")
        ? (await transferredChequesOf(tx, paymentId)).length > 0
        : false;
    const recomputed = recomputeInvoiceDocument(doc, payments);
    const written = await writeRecomputed(tx, row, recomputed);

    if (text(row.customerId) !== "") {
      const [ledgerRow] = await tx.select<{ id: string }>(
        "SELECT id FROM customer_ledger WHERE reference_id = ? AND paymentId = ? LIMIT 1",
        [invoiceId, paymentId],
      );
      if (isPaymentCounted(changed)) {
        // An edited payment sorts in the ledger at the time of the edit.
        const values = paymentRowValues(row, changed, text(changed.date) || text(row.issueDate));
        if (ledgerRow) {
          await tx.write(
            "UPDATE customer_ledger SET amount = ?, date = ?, tdate = ?, currency = ?, type = ?, description = ? WHERE id = ?",
            [values.amount, values.date, String(values.tdate), values.currency, values.type, values.description, ledgerRow.id],
          );
        } else {
          await insertLedgerRow(tx, values);
        }
      } else if (ledgerRow) {
        await tx.write("DELETE FROM customer_ledger WHERE reference_id = ? AND paymentId = ?", [invoiceId, paymentId]);
      }
    }
    await syncCheques(tx, invoiceId, written);
    if (mirror) await mirrorSettleToPurchases(tx, paymentId, changes.isSubmitted === true);
    return recomputed;
  });
}

/** Changes a payment (collecting or un-collecting a cheque included); the recomputed invoice,
 * or null when there is no such invoice or payment. */
export async function updatePaymentToInvoice(
  invoiceId: string,
  paymentId: string,
  changes: Partial<PaymentRecord>,
  options: UpdatePaymentOptions = {},
): Promise<RecomputedInvoice | InvalidAmountRefusal | null> {
  return updatePaymentToInvoiceWith(await getDb(), invoiceId, paymentId, changes, options);
}

export async function deletePaymentFromInvoiceWith(
  db: Db,
  invoiceId: string,
  paymentId: string,
): Promise<RecomputedInvoice | { error: "cheque_transferred" } | null> {
  return db.transaction(async (tx) => {
    const row = await readInvoice(tx, invoiceId);
    if (!row) return null;
    // The payment's cheque was passed on: its transfer is reverted first.
    const blocked = await documentHooks().transferredChequeBlock(tx, [invoiceId], paymentId);
    if (blocked) return { error: blocked };
    const doc = parseInvoiceDocument(row.data);
    const payments = Array.isArray(doc.paymentData) ? doc.paymentData : [];
    const kept = payments.filter((p) => p.id !== paymentId);
    // Removing a payment the invoice does not hold is a failure, not a silent success.
    if (kept.length === payments.length) return null;
    const recomputed = recomputeInvoiceDocument(doc, kept);
    const written = await writeRecomputed(tx, row, recomputed);
    if (text(row.customerId) !== "") {
      await tx.write("DELETE FROM customer_ledger WHERE reference_id = ? AND paymentId = ?", [invoiceId, paymentId]);
    }
    await syncCheques(tx, invoiceId, written);
    return recomputed;
  });
}

/** Removes a payment; the recomputed invoice, or null when there is no such invoice or payment;
 * refused while the payment's cheque is transferred. */
export async function deletePaymentFromInvoice(
  invoiceId: string,
  paymentId: string,
): Promise<RecomputedInvoice | { error: "cheque_transferred" } | null> {
  return deletePaymentFromInvoiceWith(await getDb(), invoiceId, paymentId);
}
