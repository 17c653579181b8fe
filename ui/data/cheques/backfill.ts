// The start-up re-sync of every document that holds a cheque. It looks first (in SQL) for the
// documents whose derived rows may be out of step, and syncs only those, writing only what
// differs: on a register in step it sends back nothing and writes nothing, so start-up does
// not grow with the number of cheques written. A document that cannot be read is logged and
// skipped; the others are still brought in step.
import type { Db } from "../db/connection";
import { placeholders } from "../catalogue/chunks";
import { withSavepoint } from "../invoices/savepoint";
import { PURCHASES_OUT_OF_STEP_SQL, SALES_OUT_OF_STEP_SQL } from "./backfillDiff";
import { SELECT_CHEQUE, readCheque } from "./chequeRecord";
import { planPurchase, planSale, syncStamp } from "./chequeSync";
import { PURCHASE_SOURCE_SELECT, SALE_SOURCE_SELECT, type PurchaseSourceRow, type SaleSourceRow } from "./documentRows";
import { applyChequePlan, planSize, type ChequePlan, type ReconcileOptions } from "./reconcile";
import type { Cheque } from "./types";
import "./documentHooks";

const CHUNK = 400;

/** Writes one document's differences under a savepoint: a failing document is undone alone. */
async function applyOne(db: Db, planned: { plan: ChequePlan; options: ReconcileOptions }): Promise<boolean> {
  if (planSize(planned.plan) === 0) return false;
  await withSavepoint(db, () => applyChequePlan(db, planned.plan, planned.options));
  return true;
}

function groupBy(rows: readonly Cheque[], key: (row: Cheque) => string | null): Map<string, Cheque[]> {
  const groups = new Map<string, Cheque[]>();
  for (const row of rows) {
    const k = key(row);
    if (!k) continue;
    const list = groups.get(k);
    if (list) list.push(row);
    else groups.set(k, [row]);
  }
  return groups;
}

async function backfillSales(db: Db, stamp: string): Promise<number> {
  const ids = (await db.select<{ id: string }>(SALES_OUT_OF_STEP_SQL)).map((r) => r.id);
  let synced = 0;
  for (let start = 0; start < ids.length; start += CHUNK) {
    const part = ids.slice(start, start + CHUNK);
    const marks = placeholders(part.length);
    const sales = await db.select<SaleSourceRow>(`${SALE_SOURCE_SELECT} WHERE i.id IN (${marks})`, part);
    const stored = await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE invoiceId IN (${marks}) AND sourceType != 'manual'`, part);
    const byInvoice = groupBy(stored.map(readCheque), (row) => row.invoiceId);
    const saleById = new Map(sales.map((sale) => [sale.id, sale]));
    for (const id of part) {
      try {
        if (await applyOne(db, planSale(id, saleById.get(id), byInvoice.get(id) ?? [], stamp))) synced += 1;
      } catch (err) {
        console.warn("Could not sync cheques for invoice:", id, err);
      }
    }
  }
  return synced;
}

async function backfillPurchases(db: Db, stamp: string): Promise<number> {
  const ids = (await db.select<{ id: string }>(PURCHASES_OUT_OF_STEP_SQL)).map((r) => r.id);
  let synced = 0;
  for (let start = 0; start < ids.length; start += CHUNK) {
    const part = ids.slice(start, start + CHUNK);
    const marks = placeholders(part.length);
    const purchases = await db.select<PurchaseSourceRow>(`${PURCHASE_SOURCE_SELECT} WHERE p.id IN (${marks})`, part);
    const stored = await db.select<Record<string, unknown>>(
      `${SELECT_CHEQUE} WHERE (purchaseId IN (${marks}) AND sourceType = 'purchase') OR (appliedPurchaseId IN (${marks}) AND sourceType != 'purchase')`,
      [...part, ...part],
    );
    const rows = stored.map(readCheque);
    const own = groupBy(
      rows.filter((row) => row.sourceType === "purchase"),
      (row) => row.purchaseId,
    );
    const applied = groupBy(
      rows.filter((row) => row.sourceType !== "purchase"),
      (row) => row.appliedPurchaseId,
    );
    const purchaseById = new Map(purchases.map((p) => [p.id, p]));
    for (const id of part) {
      try {
        const existing = [...(own.get(id) ?? []), ...(applied.get(id) ?? [])];
        if (await applyOne(db, planPurchase(id, purchaseById.get(id), existing, stamp))) synced += 1;
      } catch (err) {
        console.warn("Could not sync cheques for purchase:", id, err);
      }
    }
  }
  return synced;
}

/** The third start-up migration, on the connection being opened. */
export async function backfillCheques(handle: Db): Promise<void> {
  try {
    const stamp = syncStamp();
    const invoices = await backfillSales(handle, stamp);
    const purchases = await backfillPurchases(handle, stamp);
    if (invoices > 0 || purchases > 0) console.log(`Cheques backfill: synced ${invoices} invoice(s), ${purchases} purchase(s)`);
  } catch (err) {
    console.error("Cheques backfill failed:", err);
  }
}
