// The supplier statement: the supplier's purchases and manual balance adjustments in a date
// range, with per-currency totals. The closing balances are the unpaid remainders of the
// purchases in the range; the statement page closes with the ledger balances instead.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import type { LedgerEntry } from "../ledger/types";
import { text } from "../invoices/invoiceDocument";
import { parsePurchaseDocument, readPurchase } from "../purchases/purchaseDocument";
import type { Purchase, PurchaseRow } from "../purchases/types";
import { byDateNumber, dateRange, inRange, rangeCondition, statementTotals, type StatementAmounts } from "./statementTotals";

export interface SupplierStatement {
  purchases: Purchase[];
  summaryByCurrency: Record<string, StatementAmounts>;
  closingBalances: Record<string, number>;
  purchaseCount: number;
  manualAdjustments: LedgerEntry[];
}

const byNumber = (a: Purchase, b: Purchase): number =>
  (parseInt(text(a.purchaseNumber), 10) || 0) - (parseInt(text(b.purchaseNumber), 10) || 0) ||
  (text(a.purchaseNumber) < text(b.purchaseNumber) ? -1 : text(a.purchaseNumber) > text(b.purchaseNumber) ? 1 : 0);

export async function getSupplierStatementWith(
  db: Db,
  supplierId: string,
  fromDate?: string | null,
  toDate?: string | null,
): Promise<SupplierStatement> {
  const range = dateRange(fromDate, toDate);
  // The range is applied in the query, on the date numbers (any digit script), so a month of a
  // supplier with tens of thousands of purchases parses one month.
  const issued = rangeCondition("issueDate", range);
  const rows = await db.select<PurchaseRow>(
    `SELECT id, purchaseNumber, supplierId, issueDate, currency, isPaid, data FROM purchases WHERE supplierId = ?${issued.sql}`,
    [supplierId, ...issued.values],
  );
  const purchases: Purchase[] = [];
  for (const row of rows) {
    if (!inRange(row.issueDate, range)) continue;
    try {
      purchases.push(readPurchase(row, parsePurchaseDocument(row.data), { id: supplierId }));
    } catch (err) {
      console.error("Could not read a document of the supplier statement:", row.id, err);
    }
  }
  purchases.sort(byDateNumber((p) => p.issueDate, byNumber));
  const dated = rangeCondition("date", range);
  const ledger = await db.select<LedgerEntry>(
    `SELECT * FROM supplier_ledger WHERE supplierId = ? AND type = 'manual_adjustment'${dated.sql}`,
    [supplierId, ...dated.values],
  );
  const manualAdjustments = ledger
    .filter((entry) => inRange(entry.date, range))
    .sort(
      byDateNumber(
        (e) => e.date,
        (a, b) => Number(a.tdate ?? 0) - Number(b.tdate ?? 0),
      ),
    );
  return { purchases, ...statementTotals(purchases), purchaseCount: purchases.length, manualAdjustments };
}

/** The supplier's purchases and manual adjustments within the bounds (each optional), oldest
 * first, with per-currency totals. */
export async function getSupplierStatement(
  supplierId: string,
  fromDate?: string | null,
  toDate?: string | null,
): Promise<SupplierStatement> {
  return getSupplierStatementWith(await getDb(), supplierId, fromDate, toDate);
}
