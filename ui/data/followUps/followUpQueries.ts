// The home page's follow-ups, asked of the database directly: the unpaid sales and purchases
// whose due date is at most a week ahead (or past), or, without a due date, that were issued
// more than a week ago; and the pending cheques due within a week. Counts and the first rows
// only, from the days kept for them with each write, so the cost does not grow with the book.
import { SELECT_CHEQUE, readCheque } from "../cheques/chequeRecord";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { CHEQUE_FOLLOW_UP_TABLE, FOLLOW_UP_TABLES } from "../db/followUpSchema";
import { round2 } from "../format/amounts";
import { approximateDayCount } from "./dayCount";
import type { ChequesFallingDue, FollowUpItem, FollowUps } from "./types";

/** A week: how far ahead a due date, and how far back an undated issue, is followed up. */
export const FOLLOW_UP_DAYS = 7;
export const FOLLOW_UP_ROWS = 10;

interface DocumentSide {
  type: FollowUpItem["type"];
  table: "invoices" | "purchases";
  numberColumn: string;
  partyColumn: string;
  partyTable: "customers" | "suppliers";
  partyField: string;
  preview: string;
}

const SIDES: readonly DocumentSide[] = [
  {
    type: "invoice",
    table: "invoices",
    numberColumn: "invoiceNumber",
    partyColumn: "customerId",
    partyTable: "customers",
    partyField: "customer",
    preview: "/dashboard/invoices/preview",
  },
  {
    type: "purchase",
    table: "purchases",
    numberColumn: "purchaseNumber",
    partyColumn: "supplierId",
    partyTable: "suppliers",
    partyField: "supplier",
    preview: "/dashboard/purchases/preview",
  },
];

// The listed documents of one side, earliest first, each row with the side's count and
// overdue count, from the kept follow-up days: the dated documents due by the end of the week
// and the undated ones issued before its start are two ranges of one index, each read in day
// order up to the row limit and counted without opening a document. `today`, the week and the
// row limit are bound.
function listedSql(side: DocumentSide): string {
  const t = FOLLOW_UP_TABLES[side.table];
  const ranges = ["hasDue = 1 AND dayNum <= ?1 + ?2", "hasDue = 0 AND dayNum < ?1 - ?2"];
  const count = (extra: string) => ranges.map((range) => `(SELECT COUNT(*) FROM ${t} WHERE ${range}${extra})`).join(" + ");
  const firstOf = (range: string) =>
    `SELECT * FROM (SELECT docRowid AS rid, hasDue, dayNum AS dateNum FROM ${t} WHERE ${range} ORDER BY dayNum, docRowid LIMIT ?3)`;
  return (
    `SELECT rid, hasDue, dateNum, ${count("")} AS n, ${count(" AND dayNum < ?1")} AS overdue ` +
    `FROM (${ranges.map(firstOf).join(" UNION ALL ")}) ORDER BY dateNum, rid LIMIT ?3`
  );
}

// The shown fields of the picked rows.
function detailsSql(side: DocumentSide, count: number): string {
  const doc = (field: string) => `CASE WHEN json_valid(d.data) THEN json_extract(d.data, '$.${field}') END`;
  return (
    `SELECT d.rowid AS rid, d.id, d.${side.numberColumn} AS number, d.${side.partyColumn} AS partyId, d.currency, d.issueDate, ` +
    `p.name AS storedName, ${doc(`${side.partyField}.name`)} AS documentName, TRIM(COALESCE(${doc("dueDate")}, '')) AS dueText, ` +
    `${doc("calculations.total")} AS total, ${doc("calculations.debt")} AS debt ` +
    `FROM ${side.table} d LEFT JOIN ${side.partyTable} p ON p.id = d.${side.partyColumn} ` +
    `WHERE d.rowid IN (${Array.from({ length: count }, () => "?").join(", ")})`
  );
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const amount = (value: unknown): number => round2(Number(value) || 0);

function readItem(side: DocumentSide, row: Record<string, unknown>, today: number): FollowUpItem {
  const dateNum = Number(row.dateNum) || 0;
  const hasDueDate = Number(row.hasDue) === 1;
  const partyId = text(row.partyId) || null;
  const id = text(row.id);
  return {
    type: side.type,
    id,
    number: text(row.number),
    party: text(row.storedName).trim() || text(row.documentName).trim() || "—",
    partyId,
    dueDate: hasDueDate ? text(row.dueText) : text(row.issueDate),
    hasDueDate,
    total: amount(row.total),
    debt: amount(row.debt),
    currency: text(row.currency),
    href: `${side.preview}?id=${encodeURIComponent(id)}`,
    dateNum,
    daysLeft: dateNum - today,
    isOverdue: dateNum < today,
  };
}

/** The follow-ups on `today` (a business date): both sides' counts and the earliest rows. */
export async function getFollowUpsWith(db: Db, today: string, limit = FOLLOW_UP_ROWS): Promise<FollowUps> {
  const now = approximateDayCount(today);
  const answers = await Promise.all(
    SIDES.map(async (side) => {
      const picked = await db.select<Record<string, unknown>>(listedSql(side), [now, FOLLOW_UP_DAYS, limit]);
      const count = Number(picked[0]?.n) || 0;
      const overdue = Number(picked[0]?.overdue) || 0;
      if (picked.length === 0) return { side, count, overdue, rows: [] as Record<string, unknown>[] };
      const details = await db.select<Record<string, unknown>>(
        detailsSql(side, picked.length),
        picked.map((p) => p.rid),
      );
      const byRowid = new Map(details.map((row) => [Number(row.rid), row]));
      const rows = picked.flatMap((p) => {
        const row = byRowid.get(Number(p.rid));
        return row ? [{ ...row, hasDue: p.hasDue, dateNum: p.dateNum }] : [];
      });
      return { side, count, overdue, rows };
    }),
  );
  const items = answers
    .flatMap(({ side, rows }) => rows.map((row) => readItem(side, row, now)))
    // Stable: on a tie the sales come before the purchases, as the lists are read.
    .sort((a, b) => a.dateNum - b.dateNum)
    .slice(0, limit);
  return {
    items,
    count: answers.reduce((sum, a) => sum + a.count, 0),
    overdueCount: answers.reduce((sum, a) => sum + a.overdue, 0),
  };
}

export async function getFollowUps(today: string, limit = FOLLOW_UP_ROWS): Promise<FollowUps> {
  return getFollowUpsWith(await getDb(), today, limit);
}

// Pending cheques with a due date, of both directions, from their kept due days: the range of
// those due by the end of the week, in day order. `today` and the week are bound.
const DUE_CHEQUES = `SELECT chequeRowid AS rid, dayNum AS dateNum, paidNumber FROM ${CHEQUE_FOLLOW_UP_TABLE} WHERE dayNum <= ?1 + ?2`;

/** The pending cheques due at most a week after `today` (past ones included), earliest first:
 * their count and the first rows. */
export async function getChequesFallingDueWith(db: Db, today: string, limit = FOLLOW_UP_ROWS): Promise<ChequesFallingDue> {
  const now = approximateDayCount(today);
  const picked = await db.select<{ rid: number; dateNum: number; n: number }>(
    `SELECT rid, dateNum, (SELECT COUNT(*) FROM (${DUE_CHEQUES})) AS n FROM (${DUE_CHEQUES}) ORDER BY dateNum, paidNumber, rid LIMIT ?3`,
    [now, FOLLOW_UP_DAYS, limit],
  );
  const count = Number(picked[0]?.n) || 0;
  if (picked.length === 0) return { rows: [], count };
  const rows = await db.select<Record<string, unknown>>(
    `${SELECT_CHEQUE.replace("SELECT ", "SELECT rowid AS rid, ")} WHERE rowid IN (${picked.map(() => "?").join(", ")})`,
    picked.map((p) => p.rid),
  );
  const byRowid = new Map(rows.map((row) => [Number(row.rid), row]));
  return {
    count,
    rows: picked.flatMap((p) => {
      const row = byRowid.get(Number(p.rid));
      return row ? [{ cheque: readCheque(row), daysLeft: (Number(p.dateNum) || 0) - now }] : [];
    }),
  };
}

export async function getChequesFallingDue(today: string, limit = FOLLOW_UP_ROWS): Promise<ChequesFallingDue> {
  return getChequesFallingDueWith(await getDb(), today, limit);
}
