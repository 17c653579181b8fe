// Reading the sales and purchases of the report: the lines and the few amounts the engine
// needs, in parallel slices, so a large book never travels as one huge answer. A document
// whose JSON cannot be read is used with empty data and a warning.
import { documentDateClass, rangedDocumentsOf, type DateNumberRange } from "../analytics/documentRange";
import type { Db } from "../db/connection";
import type { DatedTable } from "../invoices/issueDateOrder";
import type { DocumentLine, PurchaseFacts, SaleFacts } from "./types";

/** Rows per slice of the detail reads. */
const SLICE = 5000;

const DETAILS: Readonly<Record<DatedTable, { number: string; head: readonly string[] }>> = Object.freeze({
  invoices: {
    number: "invoiceNumber",
    head: [
      "$.calculations.amountAfterDiscount",
      "$.calculations.total",
      "$.calculations.taxAmount",
      "$.isInstallment",
      "$.installmentData.totalInterest",
    ],
  },
  purchases: { number: "purchaseNumber", head: ["$.calculations.amountAfterDiscount", "$.calculations.discountAmount"] },
});

function detailSql(table: DatedTable): string {
  const { number, head } = DETAILS[table];
  return (
    `SELECT d.rowid AS rid, d.id AS id, d.${number} AS number, d.issueDate AS issueDate, json_valid(d.data) AS ok, ` +
    `CASE WHEN json_valid(d.data) THEN json_extract(d.data, ${head.map((p) => `'${p}'`).join(", ")}) END AS head, ` +
    `CASE WHEN json_valid(d.data) THEN CASE WHEN json_type(d.data, '$.installmentData') NOT IN ('null') THEN 1 ELSE 0 END END AS hasPlan, ` +
    "CASE WHEN json_valid(d.data) THEN CASE WHEN json_type(d.data, '$.items') = 'array' THEN json_extract(d.data, '$.items') END END AS lines " +
    `FROM ${table} d WHERE d.rowid IN (SELECT value FROM json_each(?))`
  );
}

interface DetailRow {
  rid: number;
  id: string | null;
  number: string | null;
  issueDate: string | null;
  ok: number | null;
  head: string | null;
  hasPlan: number | null;
  lines: string | null;
}

export interface ReadDocument {
  id: string;
  number: string;
  issueDate: string;
  /** The head amounts in the order of the table's paths; empty when the JSON was unreadable. */
  head: unknown[];
  hasPlan: boolean;
  lines: DocumentLine[];
}

function readLines(text: string | null): DocumentLine[] {
  if (!text) return [];
  const lines: unknown = JSON.parse(text);
  if (!Array.isArray(lines)) return [];
  return lines.filter((line): line is DocumentLine => typeof line === "object" && line !== null && !Array.isArray(line));
}

function readDocument(row: DetailRow): ReadDocument {
  const id = String(row.id ?? "");
  if (Number(row.ok) !== 1) {
    console.warn("Profit/loss: could not parse row data", id);
    return { id, number: String(row.number ?? ""), issueDate: String(row.issueDate ?? ""), head: [], hasPlan: false, lines: [] };
  }
  return {
    id,
    number: String(row.number ?? ""),
    issueDate: String(row.issueDate ?? ""),
    head: row.head ? (JSON.parse(row.head) as unknown[]) : [],
    hasPlan: Number(row.hasPlan) === 1,
    lines: readLines(row.lines),
  };
}

/**
 * The documents of the currency dated in the range, in issue-date order (ties in row order):
 * first their row ids by the date, then the details in parallel slices.
 */
export async function readDocuments(db: Db, table: DatedTable, currency: string, range: DateNumberRange): Promise<ReadDocument[]> {
  const docs = rangedDocumentsOf(await documentDateClass(db, table), table, currency, range);
  const ids = await db.select<{ rid: number }>(
    `${docs.ctes.length ? `WITH ${docs.ctes.join(", ")} ` : ""}SELECT d.rowid AS rid FROM ${docs.from} ` +
      `WHERE ${docs.where} ORDER BY ${docs.dateOrder} ASC, d.rowid ASC`,
    docs.values,
  );
  const order = new Map<number, number>();
  ids.forEach((row, i) => {
    order.set(row.rid, i);
  });
  const slices: number[][] = [];
  for (let i = 0; i < ids.length; i += SLICE) slices.push(ids.slice(i, i + SLICE).map((row) => row.rid));
  const sql = detailSql(table);
  const parts = await Promise.all(slices.map((slice) => db.select<DetailRow>(sql, [JSON.stringify(slice)])));
  const rows = parts.flat();
  rows.sort((a, b) => order.get(a.rid)! - order.get(b.rid)!);
  return rows.map(readDocument);
}

export function saleFactsOf(doc: ReadDocument): SaleFacts {
  const [amountAfterDiscount, total, taxAmount, isInstallment, totalInterest] = doc.head;
  return {
    id: doc.id,
    invoiceNumber: doc.number,
    issueDate: doc.issueDate,
    lines: doc.lines,
    amountAfterDiscount,
    total,
    taxAmount,
    // JSON true comes out of the query as 1.
    isInstallment: Boolean(isInstallment) || doc.hasPlan,
    totalInterest,
  };
}

export function purchaseFactsOf(doc: ReadDocument): PurchaseFacts {
  const [amountAfterDiscount, discountAmount] = doc.head;
  return { id: doc.id, issueDate: doc.issueDate, lines: doc.lines, amountAfterDiscount, discountAmount };
}
