// The customer statement: the customer's sales documents and manual balance adjustments in a
// date range, with per-currency totals. It only reads; the statement page works out the
// running and final balances from this and the ledger.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import type { LedgerEntry } from "../ledger/types";
import {
  isPlainObject,
  parseInvoiceDocument,
  readInvoiceBase,
  SELECT_INVOICE_ROW,
  text,
  UNKNOWN_CUSTOMER_NAME,
} from "../invoices/invoiceDocument";
import type { InvoiceBase, InvoiceRow } from "../invoices/types";
import { byDateNumber, dateRange, inRange, rangeCondition, statementTotals, type StatementAmounts } from "./statementTotals";

export interface StatementInvoice extends InvoiceBase {
  customer: { id: string; name: string };
}

export interface PartyStatement {
  invoices: StatementInvoice[];
  summaryByCurrency: Record<string, StatementAmounts>;
  closingBalances: Record<string, number>;
  invoiceCount: number;
  manualAdjustments: LedgerEntry[];
}

const compareText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

export async function getCustomerStatementWith(
  db: Db,
  customerId: string,
  fromDate?: string | null,
  toDate?: string | null,
): Promise<PartyStatement> {
  const range = dateRange(fromDate, toDate);
  const [party] = await db.select<{ name: string | null }>("SELECT name FROM customers WHERE id = ?", [customerId]);
  // The range is applied in the query, on the date numbers (any digit script), so a month of
  // a customer with tens of thousands of documents parses one month.
  const issued = rangeCondition("issueDate", range);
  const rows = await db.select<InvoiceRow>(`${SELECT_INVOICE_ROW} WHERE customerId = ?${issued.sql}`, [customerId, ...issued.values]);
  const invoices: StatementInvoice[] = [];
  for (const row of rows) {
    if (!inRange(row.issueDate, range)) continue;
    let doc: ReturnType<typeof parseInvoiceDocument>;
    try {
      doc = parseInvoiceDocument(row.data);
    } catch (err) {
      // One damaged document must not hide the rest of the statement.
      console.error("Could not read a document of the customer statement:", row.id, err);
      continue;
    }
    const documentName = isPlainObject(doc.customer) ? text(doc.customer.name) : "";
    invoices.push({
      ...readInvoiceBase(row, doc),
      customer: { id: text(row.customerId), name: text(party?.name) || documentName || UNKNOWN_CUSTOMER_NAME },
    });
  }
  invoices.sort(
    byDateNumber(
      (i) => i.issueDate,
      (a, b) => compareText(text(a.invoiceNumber), text(b.invoiceNumber)),
    ),
  );
  const dated = rangeCondition("date", range);
  const ledger = await db.select<LedgerEntry>(
    `SELECT * FROM customer_ledger WHERE customerId = ? AND type = 'manual_adjustment'${dated.sql}`,
    [customerId, ...dated.values],
  );
  const manualAdjustments = ledger
    .filter((entry) => inRange(entry.date, range))
    .sort(
      byDateNumber(
        (e) => e.date,
        (a, b) => Number(a.tdate ?? 0) - Number(b.tdate ?? 0),
      ),
    );
  return { invoices, ...statementTotals(invoices), invoiceCount: invoices.length, manualAdjustments };
}

/** The customer's documents and manual adjustments dated within the bounds (an empty bound is
 * left out), oldest first, with per-currency totals. */
export async function getCustomerStatement(customerId: string, fromDate?: string | null, toDate?: string | null): Promise<PartyStatement> {
  return getCustomerStatementWith(await getDb(), customerId, fromDate, toDate);
}
