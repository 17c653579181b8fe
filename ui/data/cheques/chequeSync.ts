// Keeping the derived cheque rows of one sale or one purchase in step with the document. The
// document is the master; a sync writes only what differs, and never fails its caller: a
// failure is undone, logged and swallowed (the next sync, at the latest the next start,
// repairs the rows). A transferred row stays whatever the document says (it carries the
// transfer): deleting its source is refused elsewhere until the transfer is reverted.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { atomically } from "../db/atomic";
import {
  PURCHASE_SOURCE_SELECT,
  purchaseChequeRows,
  purchaseSource,
  SALE_SOURCE_SELECT,
  saleChequeRows,
  saleSource,
  type PurchaseSourceRow,
  type SaleSourceRow,
  WRITTEN_PURCHASE_SOURCE_SELECT,
  WRITTEN_SALE_SOURCE_SELECT,
} from "./documentRows";
import type { WrittenDocument } from "../db/documentHooks";
import { applyChequePlan, planChequeRows, planSize, type ChequePlan, type ReconcileOptions } from "./reconcile";
import type { Cheque } from "./types";
import { wantedPurchaseCheques, wantedSaleCheques } from "./wantedCheques";

export const syncStamp = (): string => String(Date.now());

/** What it takes to bring a sale's stored rows in step (the sale missing: its rows go, except
 * transferred ones). Throws when the sale's document cannot be read. */
export function planSale(invoiceId: string, sale: SaleSourceRow | undefined, existing: readonly Cheque[], stamp: string) {
  const options = { kind: "invoice" as const, invoiceId, purchaseId: null, stamp };
  const wanted = sale ? wantedSaleCheques(saleSource(sale)) : [];
  return { plan: planChequeRows(existing, wanted, options), options };
}

export function planPurchase(purchaseId: string, purchase: PurchaseSourceRow | undefined, existing: readonly Cheque[], stamp: string) {
  const options = { kind: "purchase" as const, invoiceId: null, purchaseId, stamp };
  const wanted = purchase ? wantedPurchaseCheques(purchaseSource(purchase)) : [];
  return { plan: planChequeRows(existing, wanted, options), options };
}

async function applyPlanned(db: Db, planned: { plan: ChequePlan; options: ReconcileOptions }): Promise<number> {
  const size = planSize(planned.plan);
  if (size > 0) await applyChequePlan(db, planned.plan, planned.options);
  return size;
}

/** `written`: the sale as the caller has just written it, read from those values. */
export async function syncInvoiceChequesWith(db: Db, invoiceId: string | null | undefined, written?: WrittenDocument): Promise<number> {
  if (!invoiceId) return 0;
  try {
    return await atomically(db, async (tx) => {
      const [sale] = written
        ? await tx.select<SaleSourceRow>(WRITTEN_SALE_SOURCE_SELECT, [invoiceId, written.currency, written.partyId, written.data])
        : await tx.select<SaleSourceRow>(`${SALE_SOURCE_SELECT} WHERE i.id = ?`, [invoiceId]);
      const existing = await saleChequeRows(tx, invoiceId);
      return applyPlanned(tx, planSale(invoiceId, sale, existing, syncStamp()));
    });
  } catch (err) {
    console.warn("Could not sync cheques for invoice:", invoiceId, err);
    return 0;
  }
}

/** Re-synchronises the cheque rows of a sale or instalment sale; on `handle` when given (a
 * caller's transaction, or the connection being opened). */
export async function syncInvoiceCheques(invoiceId: string | null | undefined, handle?: Db): Promise<void> {
  await syncInvoiceChequesWith(handle ?? (await getDb()), invoiceId);
}

/** `written`: the purchase as the caller has just written it, read from those values. */
export async function syncPurchaseChequesWith(db: Db, purchaseId: string | null | undefined, written?: WrittenDocument): Promise<number> {
  if (!purchaseId) return 0;
  try {
    return await atomically(db, async (tx) => {
      const [purchase] = written
        ? await tx.select<PurchaseSourceRow>(WRITTEN_PURCHASE_SOURCE_SELECT, [purchaseId, written.currency, written.partyId, written.data])
        : await tx.select<PurchaseSourceRow>(`${PURCHASE_SOURCE_SELECT} WHERE p.id = ?`, [purchaseId]);
      const existing = await purchaseChequeRows(tx, purchaseId);
      return applyPlanned(tx, planPurchase(purchaseId, purchase, existing, syncStamp()));
    });
  } catch (err) {
    console.warn("Could not sync cheques for purchase:", purchaseId, err);
    return 0;
  }
}

export async function syncPurchaseCheques(purchaseId: string | null | undefined, handle?: Db): Promise<void> {
  await syncPurchaseChequesWith(handle ?? (await getDb()), purchaseId);
}
