// Storing a new purchase: its stock, the supplier's existing credit, the row, the supplier's
// ledger rows and its cheques, in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { applyPurchaseStockWith, type StockLine } from "../catalogue/stock";
import type { LineItem } from "../format/lineItems";
import { atomically } from "../db/atomic";
import { documentHooks } from "../db/configuration";
import { readAmount, round2 } from "../format/amounts";
import { nonEmpty, todayUtc } from "../invoices/invoiceDocument";
import { hasCheque, SYSTEM_PAYMENT_TEXTS, type PaymentRecord } from "../invoices/paymentRecords";
import { getPartyBalancesWith } from "../ledger/partyBalances";
import { lastCountedPaymentDate, purchasePaidState } from "./purchaseAmounts";
import { DEFAULT_PURCHASE_CURRENCY, purchaseDocumentFields, supplierIdOf } from "./purchaseDocument";
import { insertMissingPaymentRows, insertPurchaseRow, type PurchaseRef } from "./purchaseLedger";
import type { PurchaseDocument, PurchaseInput, StoredPurchase } from "./types";

/** The supplier's credit in the purchase's currency, as a payment covering what no given
 * payment covers; null when there is none to use. */
async function creditPayment(db: Db, purchase: PurchaseRef, total: number, given: number): Promise<PaymentRecord | null> {
  const balances = await getPartyBalancesWith(db, "supplier", purchase.supplierId);
  const balance = balances[purchase.currency] ?? 0;
  if (!(balance < 0)) return null;
  const used = round2(Math.min(-balance, Math.max(0, total - given)));
  if (used <= 0) return null;
  return { id: crypto.randomUUID(), date: purchase.issueDate, amount: used, method: "credit", description: SYSTEM_PAYMENT_TEXTS.credit };
}

export async function addPurchaseWith(db: Db, purchase: PurchaseInput): Promise<StoredPurchase> {
  const purchaseNumber = nonEmpty(purchase.purchaseNumber);
  if (purchaseNumber === null) throw new Error("addPurchase: the purchase has no number");
  return atomically(db, async (tx) => {
    const ref: PurchaseRef = {
      id: nonEmpty(purchase.id) ?? crypto.randomUUID(),
      purchaseNumber,
      supplierId: supplierIdOf(purchase),
      issueDate: nonEmpty(purchase.issueDate) ?? todayUtc(),
      currency: nonEmpty(purchase.currency) ?? DEFAULT_PURCHASE_CURRENCY,
    };
    const doc = purchaseDocumentFields(purchase);
    const total = round2(readAmount(doc.calculations?.total));
    // Every payment gets an id, so that its ledger row and its cheque can point to it.
    const payments: PaymentRecord[] = (Array.isArray(doc.paymentData) ? doc.paymentData : []).map((p) => ({
      ...p,
      id: nonEmpty(p.id) ?? crypto.randomUUID(),
    }));
    const given = round2(payments.reduce((sum, p) => sum + readAmount(p.amount), 0));
    if (given === 0 && ref.supplierId !== "" && total > 0) {
      const credit = await creditPayment(tx, ref, total, given);
      if (credit) payments.push(credit);
    }
    // The paid state follows the debt, never a flag sent along.
    const state = purchasePaidState(total, payments);
    const lines = (Array.isArray(doc.items) ? doc.items : []) as unknown as StockLine[];
    const items = (await applyPurchaseStockWith(tx, lines)) as unknown as LineItem[];
    const stored: PurchaseDocument = {
      ...doc,
      items,
      paymentData: payments,
      withCheque: hasCheque(payments),
      calculations: { ...(doc.calculations ?? {}), total, actualPaid: state.actualPaid, debt: state.debt },
      paidDate: state.isPaid ? (nonEmpty(doc.paidDate) ?? (lastCountedPaymentDate(payments) || null)) : null,
    };
    const storedData = JSON.stringify(stored);
    await tx.write(
      "INSERT INTO purchases (id, purchaseNumber, supplierId, issueDate, currency, isPaid, data) VALUES (?, ?, ?, ?, ?, ?, ?)",
      [ref.id, ref.purchaseNumber, ref.supplierId, ref.issueDate, ref.currency, state.isPaid ? 1 : 0, storedData],
    );
    if (ref.supplierId !== "") {
      const now = Date.now();
      await insertPurchaseRow(tx, ref, total, now);
      await insertMissingPaymentRows(tx, ref, payments, new Set(), now);
    }
    await documentHooks().syncPurchaseCheques(tx, ref.id, { currency: ref.currency, partyId: ref.supplierId, data: storedData });
    return {
      ...purchase,
      ...stored,
      id: ref.id,
      purchaseNumber: ref.purchaseNumber,
      supplierId: ref.supplierId,
      issueDate: ref.issueDate,
      currency: ref.currency,
      isPaid: state.isPaid,
    };
  });
}

/** Stores a complete new purchase (with its number): stock in, the supplier's credit applied,
 * ledger rows and cheques written. */
export async function addPurchase(purchase: PurchaseInput): Promise<StoredPurchase> {
  return addPurchaseWith(await getDb(), purchase);
}
