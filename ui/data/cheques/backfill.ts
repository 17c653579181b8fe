// The start-up re-sync of every document that holds a cheque. It looks first (in SQL) for the
// documents whose derived rows may be out of step, and syncs only those, writing only what
// differs: on a register in step it sends back nothing and writes nothing, so start-up does
// not grow with the number of cheques written. A document that cannot be read is logged and
// skipped; the others are still brought in step.
// Which documents to look at is listed in the database itself: triggers note every sale and
// purchase written, and every derived row changed, since the last re-sync, so a start on a
// register in step reads one count. A file without that list (an older one, or restored from
// an older archive) is looked at whole, once.
import type { Db } from "../db/connection";
import { placeholders } from "../db/chunks";
import { CHEQUE_SYNC_PENDING, CHEQUE_SYNC_STATE } from "../db/chequeSyncSchema";
import { withSavepoint } from "../db/savepoint";
import { PURCHASES_OUT_OF_STEP_SQL, SALES_OUT_OF_STEP_SQL } from "./backfillDiff";
import { SELECT_CHEQUE, readCheque } from "./chequeRecord";
import { planPurchase, planSale, syncStamp } from "./chequeSync";
import { PURCHASE_SOURCE_SELECT, SALE_SOURCE_SELECT, type PurchaseSourceRow, type SaleSourceRow } from "./documentRows";
import { applyChequePlan, planSize, type ChequePlan, type ReconcileOptions } from "./reconcile";
import type { Cheque } from "./types";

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

/** The listed documents of one source that still exist. */
async function pendingIds(db: Db, source: "invoice" | "purchase"): Promise<string[]> {
  const table = source === "invoice" ? "invoices" : "purchases";
  const rows = await db.select<{ id: string }>(
    `SELECT p.id FROM ${CHEQUE_SYNC_PENDING} p JOIN ${table} d ON d.id = p.id WHERE p.source = ? ORDER BY p.id`,
    [source],
  );
  return rows.map((r) => r.id);
}

/** `listed`: only the documents written since the last re-sync; else every one that may be out of step. */
async function backfillSales(db: Db, stamp: string, listed: boolean, failed: string[]): Promise<number> {
  const ids = listed ? await pendingIds(db, "invoice") : (await db.select<{ id: string }>(SALES_OUT_OF_STEP_SQL)).map((r) => r.id);
  let synced = 0;
  for (let start = 0; start < ids.length; start += CHUNK) {
    const part = ids.slice(start, start + CHUNK);
    const marks = placeholders(part.length);
    const sales = await db.select<SaleSourceRow>(`${SALE_SOURCE_SELECT} WHERE i.id IN (${marks})`, part);
    const stored = await db.select<Record<string, unknown>>(
      `${SELECT_CHEQUE} WHERE invoiceId IN (${marks}) AND sourceType != 'manual'`,
      part,
    );
    const byInvoice = groupBy(stored.map(readCheque), (row) => row.invoiceId);
    const saleById = new Map(sales.map((sale) => [sale.id, sale]));
    for (const id of part) {
      try {
        if (await applyOne(db, planSale(id, saleById.get(id), byInvoice.get(id) ?? [], stamp))) synced += 1;
      } catch (err) {
        failed.push(id);
        console.warn("Could not sync cheques for invoice:", id, err);
      }
    }
  }
  return synced;
}

async function backfillPurchases(db: Db, stamp: string, listed: boolean, failed: string[]): Promise<number> {
  const ids = listed ? await pendingIds(db, "purchase") : (await db.select<{ id: string }>(PURCHASES_OUT_OF_STEP_SQL)).map((r) => r.id);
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
        failed.push(id);
        console.warn("Could not sync cheques for purchase:", id, err);
      }
    }
  }
  return synced;
}

interface SyncState {
  tracked: number;
  pending: number;
}

/** Whether the file keeps its list of documents written since the last sync, and whether
 * that list names any. */
async function syncState(handle: Db): Promise<{ listed: boolean; pending: boolean }> {
  const [state] = await handle.select<SyncState>(
    `SELECT (SELECT COUNT(*) FROM ${CHEQUE_SYNC_STATE} WHERE id = 1) AS tracked, EXISTS (SELECT 1 FROM ${CHEQUE_SYNC_PENDING}) AS pending`,
  );
  return { listed: Number(state?.tracked) === 1, pending: Number(state?.pending) !== 0 };
}

/** The third start-up migration's look: true when it has nothing to sync. */
export async function chequesInStep(handle: Db): Promise<boolean> {
  const { listed, pending } = await syncState(handle);
  return listed && !pending;
}

/** Notes that every document's cheques are listed from now on: what the backfill leaves in a
 * new book too, whose documents hold no cheque yet. */
export async function markChequesListed(handle: Db): Promise<void> {
  await handle.write(`INSERT OR IGNORE INTO ${CHEQUE_SYNC_STATE} (id, completeSince) VALUES (1, ?)`, [new Date().toISOString()]);
}

/** The third start-up migration, on the connection being opened. */
export async function backfillCheques(handle: Db): Promise<void> {
  try {
    const { listed, pending } = await syncState(handle);
    if (listed && !pending) return;
    const stamp = syncStamp();
    const failedSales: string[] = [];
    const failedPurchases: string[] = [];
    // Purchases after sales: a sale's cheque passed on to a purchase is listed under it too.
    const invoices = await backfillSales(handle, stamp, listed, failedSales);
    const purchases = await backfillPurchases(handle, stamp, listed, failedPurchases);
    // What could not be synced stays listed (and is not written again), to be tried at the next start.
    const failed = [...failedSales.map((id) => `invoice:${id}`), ...failedPurchases.map((id) => `purchase:${id}`)];
    if (failed.length === 0) await handle.write(`DELETE FROM ${CHEQUE_SYNC_PENDING}`);
    else {
      await handle.write(`DELETE FROM ${CHEQUE_SYNC_PENDING} WHERE source || ':' || id NOT IN (SELECT value FROM json_each(?))`, [
        JSON.stringify(failed),
      ]);
      for (const [source, ids] of [
        ["invoice", failedSales],
        ["purchase", failedPurchases],
      ] as const) {
        for (const id of ids) await handle.write(`INSERT OR IGNORE INTO ${CHEQUE_SYNC_PENDING} (source, id) VALUES (?, ?)`, [source, id]);
      }
    }
    if (!listed) await markChequesListed(handle);
    if (invoices > 0 || purchases > 0) console.log(`Cheques backfill: synced ${invoices} invoice(s), ${purchases} purchase(s)`);
  } catch (err) {
    console.error("Cheques backfill failed:", err);
  }
}
