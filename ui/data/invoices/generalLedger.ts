// The general sales journal: the invoices (instalment sales included) of a date range as
// journal lines, optionally with the purchases of the same range.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { persianDateToNumber } from "../format";
import { parsePartyData } from "../customers";
import { readAmount } from "../format/amounts";
import { datedRowsCte, MAX_CLASS_DATE_NUMBER, uniformDateClass, type DatedTable } from "./issueDateOrder";
import { isPlainObject, parseInvoiceDocument, text, UNKNOWN_CUSTOMER_NAME } from "./invoiceDocument";

export interface JournalBankDetails {
  holderName: string;
  bankName: string;
  card: string;
  iban: string;
  account: string;
  [field: string]: unknown;
}

export interface JournalLine {
  id: string;
  date: string;
  docNumber: string;
  type: "sale" | "purchase";
  description: string;
  entityName: string;
  entityType: "customer" | "supplier";
  currency: string | null;
  total: number;
  paid: number;
  debt: number;
  items: unknown[];
  bankDetails?: JournalBankDetails;
}

interface DocumentRow {
  id: string;
  issueDate: string | null;
  number: string | null;
  currency: string | null;
  data: string | null;
  partyName: string | null;
  partyData: string | null;
}

interface Range {
  low: number;
  high: number;
}

function rangeOf(startDate: string, endDate: string): Range {
  return {
    low: startDate ? persianDateToNumber(startDate) : Number.NEGATIVE_INFINITY,
    high: endDate ? persianDateToNumber(endDate) : Number.POSITIVE_INFINITY,
  };
}

const SOURCES: Readonly<Record<DatedTable, { number: string; parties: string; partyColumn: string }>> = Object.freeze({
  invoices: { number: "invoiceNumber", parties: "customers", partyColumn: "customerId" },
  purchases: { number: "purchaseNumber", parties: "suppliers", partyColumn: "supplierId" },
});

// Documents read per answer: a year of a big book is more than the host sends in one answer.
const ROWS_PER_READ = 500;

/** Every row of the ordered query, read a bounded part at a time. */
async function selectInBatches(db: Db, sql: string, values: readonly unknown[]): Promise<DocumentRow[]> {
  const rows: DocumentRow[] = [];
  for (;;) {
    const part = await db.select<DocumentRow>(`${sql} LIMIT ? OFFSET ?`, [...values, ROWS_PER_READ, rows.length]);
    rows.push(...part);
    if (part.length < ROWS_PER_READ) return rows;
  }
}

/** The rows of the table whose issue date's number lies in the range: on the date index when
 * the stored dates allow it, else by the date number computed in the query. */
async function rowsInRange(db: Db, table: DatedTable, range: Range): Promise<DocumentRow[]> {
  const { number, parties, partyColumn } = SOURCES[table];
  const columns =
    `t.id, t.issueDate, t.${number} AS number, t.currency, t.data, p.name AS partyName` +
    (table === "purchases" ? ", p.data AS partyData" : ", NULL AS partyData");
  const join = `LEFT JOIN ${parties} p ON p.id = t.${partyColumn}`;
  if (range.low > range.high) return [];
  const cls = await uniformDateClass(db, table);
  if (cls) {
    if (range.low > MAX_CLASS_DATE_NUMBER || range.high < 0) return [];
    const low = cls.textOf(Math.max(0, range.low));
    const high = cls.textOf(Math.min(MAX_CLASS_DATE_NUMBER, range.high));
    return selectInBatches(
      db,
      `SELECT ${columns} FROM ${table} t ${join} WHERE t.issueDate >= ? AND t.issueDate <= ? ORDER BY t.issueDate ASC, t.rowid ASC`,
      [low, high],
    );
  }
  const bounds: string[] = [];
  const values: number[] = [];
  if (Number.isFinite(range.low)) {
    bounds.push("dated.dateNumber >= ?");
    values.push(range.low);
  }
  if (Number.isFinite(range.high)) {
    bounds.push("dated.dateNumber <= ?");
    values.push(range.high);
  }
  return selectInBatches(
    db,
    `WITH ${datedRowsCte(table)} SELECT ${columns} FROM dated JOIN ${table} t ON t.rowid = dated.rid ${join} ` +
      `${bounds.length ? `WHERE ${bounds.join(" AND ")} ` : ""}ORDER BY dated.dateNumber ASC, t.rowid ASC`,
    values,
  );
}

function nameOf(row: DocumentRow, embedded: unknown): string {
  return text(row.partyName) || (isPlainObject(embedded) ? text(embedded.name) : "") || UNKNOWN_CUSTOMER_NAME;
}

function amountsOf(doc: Record<string, unknown>): Pick<JournalLine, "total" | "paid" | "debt" | "items"> {
  const calc = isPlainObject(doc.calculations) ? doc.calculations : {};
  return {
    total: readAmount(calc.total),
    paid: readAmount(calc.actualPaid),
    debt: readAmount(calc.debt),
    items: Array.isArray(doc.items) ? doc.items : [],
  };
}

const BANK_FIELDS = ["holderName", "bankName", "card", "iban", "account"] as const;

function bankDetailsOf(doc: Record<string, unknown>, supplierData: string | null): JournalBankDetails {
  const own = doc.bankDetails;
  if (isPlainObject(own) && Object.keys(own).length > 0) return own as JournalBankDetails;
  let data: Record<string, unknown> = {};
  try {
    data = parsePartyData(supplierData);
  } catch {
    // A supplier record that does not parse has no bank fields.
  }
  const details = {} as JournalBankDetails;
  for (const field of BANK_FIELDS) details[field] = text(data[field]);
  return details;
}

function saleLine(row: DocumentRow): JournalLine {
  const doc = parseInvoiceDocument(row.data);
  return {
    id: row.id,
    date: text(row.issueDate),
    docNumber: text(row.number),
    type: "sale",
    description: `فاکتور فروش شماره ${text(row.number)}`,
    entityName: nameOf(row, doc.customer),
    entityType: "customer",
    currency: row.currency,
    ...amountsOf(doc),
  };
}

function purchaseLine(row: DocumentRow): JournalLine {
  const doc = parseInvoiceDocument(row.data) as Record<string, unknown>;
  return {
    id: row.id,
    date: text(row.issueDate),
    docNumber: text(row.number),
    type: "purchase",
    description: `فاکتور خرید شماره ${text(row.number)}`,
    entityName: nameOf(row, doc.supplier),
    entityType: "supplier",
    currency: row.currency,
    ...amountsOf(doc),
    bankDetails: bankDetailsOf(doc, row.partyData),
  };
}

export async function getGeneralLedgerWith(db: Db, startDate = "", endDate = "", includePurchases = false): Promise<JournalLine[]> {
  const range = rangeOf(text(startDate), text(endDate));
  const lines = (await rowsInRange(db, "invoices", range)).map(saleLine);
  if (includePurchases) lines.push(...(await rowsInRange(db, "purchases", range)).map(purchaseLine));
  // By the date number, then by the document number as text.
  const keyed = lines.map((line) => ({ line, date: persianDateToNumber(line.date) }));
  keyed.sort((a, b) => a.date - b.date || (a.line.docNumber < b.line.docNumber ? -1 : a.line.docNumber > b.line.docNumber ? 1 : 0));
  return keyed.map((k) => k.line);
}

/** The journal lines of the range (either bound may be empty), compared by date number. */
export async function getGeneralLedger(startDate = "", endDate = "", includePurchases = false): Promise<JournalLine[]> {
  return getGeneralLedgerWith(await getDb(), startDate, endDate, includePurchases);
}
