// The start-up re-sync of every document that holds a cheque. It compares first and writes
// only differences, so on a register already in step it writes nothing: start-up does not
// grow with the number of cheques written. A document that cannot be read is logged and
// skipped; the others are still brought in step.
import type { Db } from "../db/connection";
import { SELECT_CHEQUE, readCheque } from "./chequeRecord";
import { planPurchase, planSale, syncStamp } from "./chequeSync";
import { withSavepoint } from "../invoices/savepoint";
import { applyChequePlan, planSize, type ChequePlan, type ReconcileOptions } from "./reconcile";
import { PURCHASE_SOURCE_SELECT, SALE_SOURCE_SELECT, type PurchaseSourceRow, type SaleSourceRow } from "./documentRows";
import type { Cheque } from "./types";
import "./documentHooks";

// Documents that hold a cheque (by the stored flag, or a plain text match on the JSON), and
// documents that still have derived rows (those must lose rows they no longer call for).
const SALE_CANDIDATES =
  "(json_valid(i.data) AND json_extract(i.data, '$.withCheque') = 1) OR i.data LIKE '%\"isCheque\":true%' " +
  "OR i.id IN (SELECT invoiceId FROM cheques WHERE invoiceId IS NOT NULL AND sourceType != 'manual')";
const PURCHASE_CANDIDATES =
  "(json_valid(p.data) AND json_extract(p.data, '$.withCheque') = 1) OR p.data LIKE '%\"isCheque\":true%' " +
  "OR p.id IN (SELECT purchaseId FROM cheques WHERE purchaseId IS NOT NULL AND sourceType = 'purchase')";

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
  const sales = await db.select<SaleSourceRow>(`${SALE_SOURCE_SELECT} WHERE ${SALE_CANDIDATES}`);
  const stored = await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE invoiceId IS NOT NULL AND sourceType != 'manual'`);
  const byInvoice = groupBy(stored.map(readCheque), (row) => row.invoiceId);
  const saleById = new Map(sales.map((sale) => [sale.id, sale]));
  const ids = new Set([...saleById.keys(), ...byInvoice.keys()]);
  let synced = 0;
  for (const id of ids) {
    try {
      if (await applyOne(db, planSale(id, saleById.get(id), byInvoice.get(id) ?? [], stamp))) synced += 1;
    } catch (err) {
      console.warn("Could not sync cheques for invoice:", id, err);
    }
  }
  return synced;
}

async function backfillPurchases(db: Db, stamp: string): Promise<number> {
  const purchases = await db.select<PurchaseSourceRow>(`${PURCHASE_SOURCE_SELECT} WHERE ${PURCHASE_CANDIDATES}`);
  const stored = await db.select<Record<string, unknown>>(
    `${SELECT_CHEQUE} WHERE (purchaseId IS NOT NULL AND sourceType = 'purchase') OR (appliedPurchaseId IS NOT NULL AND sourceType != 'purchase')`,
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
  const ids = new Set([...purchaseById.keys(), ...own.keys()]);
  let synced = 0;
  for (const id of ids) {
    try {
      const existing = [...(own.get(id) ?? []), ...(applied.get(id) ?? [])];
      if (await applyOne(db, planPurchase(id, purchaseById.get(id), existing, stamp))) synced += 1;
    } catch (err) {
      console.warn("Could not sync cheques for purchase:", id, err);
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
