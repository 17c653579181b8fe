// Issuing a sales invoice or instalment sale: the row with its document, the customer's
// ledger rows and the stock of its lines, in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { applySaleStockWith } from "../catalogue";
import { getPartyBalancesWith } from "../ledger";
import { readAmount, round2 } from "../format/amounts";
import {
  customerIdOf,
  DEFAULT_INVOICE_CURRENCY,
  documentFields,
  documentHoldsCheque,
  invoiceTotal,
  nonEmpty,
  todayUtc,
} from "./invoiceDocument";
import { insertIssueRows } from "./invoiceLedger";
import { assignInvoiceNumberWith, type AssignedInvoiceNumber, type NumberingSettings } from "./numbering";
import { hasCheque, SYSTEM_PAYMENT_TEXTS, sumCountedPayments, type PaymentRecord } from "./paymentRecords";
import type { InvoiceInput, StoredInvoice } from "./types";

/** The amounts and paid state that follow from a total and the payments. */
export function paidState(total: number, payments: readonly PaymentRecord[]): { actualPaid: number; debt: number; isPaid: 0 | 1 } {
  const counted = round2(sumCountedPayments(payments));
  const debt = Math.max(0, round2(total - counted));
  return { actualPaid: Math.min(counted, total), debt, isPaid: debt === 0 || total === 0 ? 1 : 0 };
}

async function creditPayment(
  db: Db,
  customerId: string,
  currency: string,
  total: number,
  given: number,
  issueDate: string,
): Promise<PaymentRecord | null> {
  const balances = await getPartyBalancesWith(db, "customer", customerId);
  const balance = balances[currency] ?? 0;
  if (!(balance < 0)) return null;
  const used = round2(Math.min(-balance, Math.max(0, total - given)));
  if (used <= 0) return null;
  return { id: crypto.randomUUID(), date: issueDate, amount: used, method: "credit", description: SYSTEM_PAYMENT_TEXTS.credit };
}

export async function addInvoiceWith(db: Db, invoice: InvoiceInput): Promise<StoredInvoice> {
  const invoiceNumber = nonEmpty(invoice.invoiceNumber);
  if (invoiceNumber === null) throw new Error("addInvoice: the invoice has no number");
  return db.transaction(async (tx) => {
    const id = nonEmpty(invoice.id) ?? crypto.randomUUID();
    const customerId = customerIdOf(invoice);
    const issueDate = nonEmpty(invoice.issueDate) ?? todayUtc();
    const currency = nonEmpty(invoice.currency) ?? DEFAULT_INVOICE_CURRENCY;
    const doc = documentFields(invoice);
    const isInstallment = doc.isInstallment === true;
    const total = invoiceTotal(doc);

    // Every payment gets an id here, so that its ledger row and its cheque can point to it.
    const payments: PaymentRecord[] = (Array.isArray(doc.paymentData) ? doc.paymentData : []).map((p) => ({
      ...p,
      id: nonEmpty(p.id) ?? crypto.randomUUID(),
    }));
    const given = round2(payments.reduce((sum, p) => sum + readAmount(p.amount), 0));
    // Earlier credit pays what no payment covers; an instalment sale keeps its plan instead.
    if (given === 0 && customerId !== "" && !isInstallment) {
      const credit = await creditPayment(tx, customerId, currency, total, given, issueDate);
      if (credit) payments.push(credit);
    }
    if (total === 0) {
      payments.push({ id: crypto.randomUUID(), date: issueDate, amount: 0, method: "free", description: SYSTEM_PAYMENT_TEXTS.free });
    }
    const state = paidState(total, payments);
    const stored = {
      ...doc,
      paymentData: payments,
      withCheque: documentHoldsCheque(doc, hasCheque(payments)),
      calculations: { ...(doc.calculations ?? {}), total, actualPaid: state.actualPaid, debt: state.debt },
    };

    await tx.write("INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, ?, ?, ?, ?, ?, ?)", [
      id,
      invoiceNumber,
      customerId,
      issueDate,
      currency,
      state.isPaid,
      JSON.stringify(stored),
    ]);
    if (customerId !== "") {
      await insertIssueRows(tx, {
        customerId,
        invoiceId: id,
        invoiceNumber,
        issueDate,
        currency,
        isInstallment,
        total,
        payments,
        now: Date.now(),
      });
    }
    await applySaleStockWith(tx, stored.items);
    return { ...invoice, ...stored, id, invoiceNumber, customerId, issueDate, currency, isPaid: state.isPaid === 1 };
  });
}

/** Stores a complete new invoice (with its number) and its ledger rows and stock changes. */
export async function addInvoice(invoice: InvoiceInput): Promise<StoredInvoice> {
  return addInvoiceWith(await getDb(), invoice);
}

export interface IssuedInvoice {
  invoice: StoredInvoice;
  /** The value the counter `invoiceNumbering` takes now, or null when it stays (a number typed
   * by hand, or numbering with the sequence switched off). */
  numberingCounter: number | null;
}

export async function issueInvoiceWith(
  db: Db,
  invoice: InvoiceInput,
  settings: NumberingSettings | null | undefined,
): Promise<IssuedInvoice> {
  return db.transaction(async (tx) =>
    issueNumberedInvoiceWith(tx, invoice, await assignInvoiceNumberWith(tx, invoice, settings), settings),
  );
}

/** Stores a new invoice under the number `assigned` gave it, in the transaction that took the
 * number (`assignInvoiceNumberWith` on the same handle), so two invoices never take one number. */
export async function issueNumberedInvoiceWith(
  db: Db,
  invoice: InvoiceInput,
  assigned: AssignedInvoiceNumber,
  settings: NumberingSettings | null | undefined,
): Promise<IssuedInvoice> {
  return db.transaction(async (tx) => {
    const today = todayUtc();
    // The assigned id and number always win over fields the invoice brings along.
    const complete: InvoiceInput = {
      date: today,
      ...invoice,
      issueDate: nonEmpty(invoice.issueDate) ?? today,
      id: crypto.randomUUID(),
      invoiceNumber: assigned.invoiceNumber,
    };
    const stored = await addInvoiceWith(tx, complete);
    const bySequence = settings?.useInvoiceSequence !== false;
    return { invoice: stored, numberingCounter: bySequence ? assigned.sequence : null };
  });
}

/** Numbers a new invoice (the number shown by `getNextInvoiceNumber`), gives it a new id and
 * stores it, all in one transaction, so two invoices never take the same number. */
export async function issueInvoice(invoice: InvoiceInput, settings: NumberingSettings | null | undefined): Promise<IssuedInvoice> {
  return issueInvoiceWith(await getDb(), invoice, settings);
}
