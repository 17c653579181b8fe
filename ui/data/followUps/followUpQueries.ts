// The home page's follow-ups, asked of the database directly: the unpaid sales and purchases
// whose due date is at most a week ahead (or past), or, without a due date, that were issued
// more than a week ago; and the pending cheques due within a week. Counts and the first rows
// only, so the cost does not grow with the book's older, settled documents.
import { SELECT_CHEQUE, readCheque } from "../cheques/chequeRecord";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { sqlDateNumber } from "../db/sqlDateNumber";
import { round2 } from "../format/amounts";
import { approximateDayCount, sqlDayCountOfNumber } from "./dayCount";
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
// overdue count: only the due date is read from each unpaid document, in one pass; `today`,
// the week and the row limit are bound.
function listedSql(side: DocumentSide): string {
  return (
    "WITH docs AS MATERIALIZED (" +
    "SELECT rowid AS rid, TRIM(COALESCE(CASE WHEN json_valid(data) THEN data ->> '$.dueDate' END, '')) AS dueText, issueDate " +
    `FROM ${side.table} WHERE COALESCE(isPaid, 0) = 0), ` +
    "dated AS MATERIALIZED (SELECT rid, dueText != '' AS hasDue, " +
    `${sqlDateNumber("CASE WHEN dueText != '' THEN dueText ELSE issueDate END")} AS dateNumber FROM docs), ` +
    `counted AS (SELECT rid, hasDue, ${sqlDayCountOfNumber("dateNumber")} AS dateNum FROM dated), ` +
    "listed AS (SELECT * FROM counted WHERE (hasDue AND dateNum <= ?1 + ?2) OR (NOT hasDue AND dateNum < ?1 - ?2)) " +
    "SELECT rid, hasDue, dateNum, COUNT(*) OVER () AS n, TOTAL(dateNum < ?1) OVER () AS overdue FROM listed ORDER BY dateNum, rid LIMIT ?3"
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

// Pending cheques with a due date, of both directions, with the day count of that date.
const DUE_CHEQUES =
  "WITH dated AS MATERIALIZED (SELECT rowid AS rid, id, " +
  `${sqlDateNumber("dueDate")} AS dateNumber, ${sqlDateNumber("date")} AS paidNumber ` +
  "FROM cheques WHERE status = 'pending' AND TRIM(COALESCE(dueDate, '')) != ''), " +
  `counted AS (SELECT rid, id, paidNumber, ${sqlDayCountOfNumber("dateNumber")} AS dateNum FROM dated) ` +
  "SELECT rid, id, dateNum, paidNumber FROM counted WHERE dateNum <= ?1 + ?2";

/** The pending cheques due at most a week after `today` (past ones included), earliest first:
 * their count and the first rows. */
export async function getChequesFallingDueWith(db: Db, today: string, limit = FOLLOW_UP_ROWS): Promise<ChequesFallingDue> {
  const now = approximateDayCount(today);
  const picked = await db.select<{ rid: number; dateNum: number; n: number }>(
    `SELECT rid, dateNum, COUNT(*) OVER () AS n FROM (${DUE_CHEQUES}) ORDER BY dateNum, paidNumber, rid LIMIT ?3`,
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
