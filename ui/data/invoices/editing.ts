// Editing, closing and deleting invoices. Each keeps the customer's ledger rows and the stock
// of the lines in step with the document, in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { applySaleEditStockWith, returnSaleStockWith, stockQuantities } from "../catalogue";
import { chunked, idList, placeholders } from "../db/chunks";
import {
  customerIdOf,
  DEFAULT_INVOICE_CURRENCY,
  documentFields,
  invoiceTotal,
  nonEmpty,
  parseInvoiceDocument,
  saleLedgerTotal,
  SELECT_INVOICE_ROW,
} from "./invoiceDocument";
import { insertIssueRows, invoiceRowText, invoiceRowType } from "./invoiceLedger";
import { paidState } from "./issuing";
import { documentHooks } from "../db/configuration";
import type { PaymentRecord } from "./paymentRecords";
import type { InvoiceDocument, InvoiceInput, InvoiceRow, StoredInvoice } from "./types";

async function readRow(db: Db, id: string): Promise<InvoiceRow | null> {
  const [row] = await db.select<InvoiceRow>(`${SELECT_INVOICE_ROW} WHERE id = ?`, [id]);
  return row ?? null;
}

/** An edited invoice as stored, and per item the units its edit put back in stock (negative:
 * took out), so that a held item list can follow without reading every item again. */
export interface InvoiceEdit {
  invoice: StoredInvoice;
  stockReturns: Map<string, number>;
}

export async function updateInvoiceWith(db: Db, id: string, changes: InvoiceInput): Promise<StoredInvoice | null> {
  return (await editInvoiceWith(db, id, changes))?.invoice ?? null;
}

/** `updateInvoiceWith`, answering the stock moves of the edit too. */
export async function editInvoiceWith(db: Db, id: string, changes: InvoiceInput): Promise<InvoiceEdit | null> {
  return db.transaction(async (tx) => {
    const row = await readRow(tx, id);
    if (!row) return null;
    const storedDoc = parseInvoiceDocument(row.data);
    const merged: InvoiceInput = { ...storedDoc, ...changes };
    const doc: InvoiceDocument = documentFields(merged);

    const storedCustomerId = row.customerId ?? "";
    const customerId = customerIdOf(merged) || storedCustomerId;
    const invoiceNumber = nonEmpty(merged.invoiceNumber) ?? row.invoiceNumber ?? "";
    const issueDate = nonEmpty(merged.issueDate) ?? row.issueDate ?? "";
    const currency = nonEmpty(merged.currency) ?? nonEmpty(row.currency) ?? DEFAULT_INVOICE_CURRENCY;
    const isInstallment = doc.isInstallment === true;

    let payments: PaymentRecord[] = Array.isArray(doc.paymentData) ? [...doc.paymentData] : [];
    // Credit taken from the old customer's balance, or from a balance in the old currency, is
    // not a payment of the invoice as it now stands: it goes back to where it came from.
    const storedCurrency = nonEmpty(row.currency) ?? DEFAULT_INVOICE_CURRENCY;
    const partyChanged = storedCustomerId !== "" && customerId !== storedCustomerId;
    const droppedCredit = partyChanged || currency !== storedCurrency ? payments.filter((p) => p.method === "credit") : [];
    if (droppedCredit.length > 0) payments = payments.filter((p) => p.method !== "credit");

    // The paid state follows the debt, never a flag sent along with the changes.
    const total = invoiceTotal(doc);
    const state = paidState(total, payments);
    const stored: InvoiceDocument = {
      ...doc,
      paymentData: payments,
      calculations: { ...(doc.calculations ?? {}), actualPaid: state.actualPaid, debt: state.debt },
      ...(state.isPaid === 1 ? {} : { paidDate: null }),
    };

    const storedData = JSON.stringify(stored);
    await tx.write(
      "UPDATE invoices SET invoiceNumber = ?, customerId = ?, issueDate = ?, currency = ?, isPaid = ?, data = ? WHERE id = ?",
      [invoiceNumber, customerId, issueDate, currency, state.isPaid, storedData, id],
    );

    if (customerId !== "") {
      for (const part of chunked(droppedCredit.map((p) => p.id).filter((pid): pid is string => !!pid))) {
        await tx.write(`DELETE FROM customer_ledger WHERE reference_id = ? AND paymentId IN (${placeholders(part.length)})`, [id, ...part]);
      }
      const [existing] = await tx.select<{ n: number }>("SELECT COUNT(*) AS n FROM customer_ledger WHERE reference_id = ?", [id]);
      if (!existing || Number(existing.n) === 0) {
        // An invoice that gets its first customer gets the rows it would have had at issue.
        await insertIssueRows(tx, {
          customerId,
          invoiceId: id,
          invoiceNumber,
          issueDate,
          currency,
          isInstallment,
          total: saleLedgerTotal(stored),
          payments,
          now: Date.now(),
        });
      } else {
        const type = invoiceRowType(isInstallment);
        await tx.write(
          "UPDATE customer_ledger SET amount = ?, currency = ?, date = ?, description = ?, customerId = ? WHERE reference_id = ? AND type = ?",
          [saleLedgerTotal(stored), currency, issueDate, invoiceRowText(invoiceNumber, isInstallment), customerId, id, type],
        );
        await tx.write("UPDATE customer_ledger SET customerId = ?, currency = ? WHERE reference_id = ? AND type IS NOT ?", [
          customerId,
          currency,
          id,
          type,
        ]);
      }
    }
    const stockReturns = Array.isArray(changes.items)
      ? await applySaleEditStockWith(tx, storedDoc.items, stored.items)
      : new Map<string, number>();
    // The register's cheques follow the edited sale (its customer, currency and cheques) in the
    // same transaction, as an edited purchase's do.
    await documentHooks().syncInvoiceCheques(tx, id, { currency, partyId: customerId || null, data: storedData });
    return {
      invoice: { ...merged, ...stored, id, invoiceNumber, customerId, issueDate, currency, isPaid: state.isPaid === 1 },
      stockReturns,
    };
  });
}

/** Writes the edited invoice: columns, document, its ledger rows and the stock change. */
export async function updateInvoice(id: string, changes: InvoiceInput): Promise<StoredInvoice | null> {
  return updateInvoiceWith(await getDb(), id, changes);
}

export type CloseInvoiceResult = { data: InvoiceDocument } | { error: "invoice_is_unpaid" } | null;

export async function closeInvoiceWith(db: Db, id: string): Promise<CloseInvoiceResult> {
  return db.transaction(async (tx) => {
    const row = await readRow(tx, id);
    if (!row) return null;
    if (Number(row.isPaid) !== 1) return { error: "invoice_is_unpaid" };
    const doc = { ...parseInvoiceDocument(row.data), isClose: true };
    await tx.write("UPDATE invoices SET data = ? WHERE id = ?", [JSON.stringify(doc), id]);
    return { data: doc };
  });
}

/** Closes a paid invoice for good. */
export async function closeInvoice(id: string): Promise<CloseInvoiceResult> {
  return closeInvoiceWith(await getDb(), id);
}

/** Deletes the invoices; answers per item the units their lines put back in stock. */
async function deleteInvoicesWith(tx: Db, ids: readonly string[]): Promise<Map<string, number>> {
  const returns = new Map<string, number>();
  for (const part of chunked(ids)) {
    const rows = await tx.select<{ data: string | null }>(`SELECT data FROM invoices WHERE id IN (${placeholders(part.length)})`, part);
    const lines = rows.flatMap((row) => {
      const items = parseInvoiceDocument(row.data).items;
      return Array.isArray(items) ? items : [];
    });
    await returnSaleStockWith(tx, lines);
    for (const [id, units] of stockQuantities(lines)) returns.set(id, (returns.get(id) ?? 0) + units);
  }
  for (const part of chunked(ids)) {
    const marks = placeholders(part.length);
    await tx.write(`DELETE FROM customer_ledger WHERE reference_id IN (${marks})`, part);
    await tx.write(`DELETE FROM invoices WHERE id IN (${marks})`, part);
    // Cheques entered by hand on the register stay.
    await tx.write(`DELETE FROM cheques WHERE invoiceId IN (${marks}) AND sourceType != 'manual'`, part);
  }
  return returns;
}

/** A refusal: a cheque of the invoice was passed on (transferred); revert the transfer first. */
export type DeleteInvoiceResult = true | { error: "cheque_transferred" };

export async function deleteInvoiceWith(db: Db, id: string): Promise<DeleteInvoiceResult> {
  return deleteInvoicesBatchWith(db, [id]);
}

/** Deletes an invoice with its ledger rows and derived cheques, returning its stock. */
export async function deleteInvoice(id: string): Promise<DeleteInvoiceResult> {
  return deleteInvoiceWith(await getDb(), id);
}

/** The deletion's answer with the units per item it put back in stock, for the held items. */
export type DeleteInvoicesStockAnswer = { stockReturns: Map<string, number> } | { error: "cheque_transferred" };

export async function deleteInvoicesReturningStockWith(
  db: Db,
  ids: readonly string[] | null | undefined,
): Promise<DeleteInvoicesStockAnswer> {
  const list = idList(ids);
  if (list.length === 0) return { stockReturns: new Map() };
  return db.transaction(async (tx) => {
    const blocked = await documentHooks().transferredChequeBlock(tx, list);
    if (blocked) return { error: blocked };
    return { stockReturns: await deleteInvoicesWith(tx, list) };
  });
}

export async function deleteInvoicesBatchWith(db: Db, ids: readonly string[] | null | undefined): Promise<DeleteInvoiceResult> {
  const answer = await deleteInvoicesReturningStockWith(db, ids);
  return "error" in answer ? answer : true;
}

export async function deleteInvoicesBatch(ids: readonly string[] | null | undefined): Promise<DeleteInvoiceResult> {
  if (!ids || ids.length === 0) return true;
  return deleteInvoicesBatchWith(await getDb(), ids);
}
