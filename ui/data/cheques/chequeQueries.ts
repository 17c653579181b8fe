// The register's list and its summary.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { likeFolded, PERSIAN_DIGITS, sqlContainsFolded } from "../db/sqlText";
import { round2 } from "../format/amounts";
import { persianDateToNumber } from "../format/dateNumber";
import { sqlDateNumber } from "../db/sqlDateNumber";
import { chequeDateKey, PERSIAN_DATE_GLOB } from "./chequeDates";
import { placeholders } from "../db/chunks";
import { readCheque, SELECT_CHEQUE, text } from "./chequeRecord";
import type { Cheque, ChequeDirection, ChequeQueryOptions, ChequeStatus, ChequesSummary, ChequeTally, PagedResult } from "./types";

const CHEQUE_PAGE_SIZE = 15;

export const CHEQUE_STATUSES: readonly ChequeStatus[] = Object.freeze(["pending", "collected", "bounced"]);
export const CHEQUE_DIRECTIONS: readonly ChequeDirection[] = Object.freeze(["incoming", "outgoing"]);

const SEARCHED_COLUMNS = ["number", "payerName", "payeeName", "bankName", "partyName", "originalPartyName", "description"] as const;

export const isChequeStatus = (value: unknown): value is ChequeStatus => CHEQUE_STATUSES.includes(value as ChequeStatus);
export const isChequeDirection = (value: unknown): value is ChequeDirection => CHEQUE_DIRECTIONS.includes(value as ChequeDirection);

/** A date number written as the date field writes dates: "YYYY/MM/DD" in Persian digits. */
function writtenDate(dateNumber: number): string {
  const digits = String(Math.max(0, Math.trunc(dateNumber)))
    .padStart(8, "0")
    .replace(/\d/g, (d) => PERSIAN_DIGITS[Number(d)]!);
  return `${digits.slice(0, 4)}/${digits.slice(4, 6)}/${digits.slice(6, 8)}`;
}

function conditions(options: ChequeQueryOptions): { sql: string; values: unknown[] } {
  const tests: string[] = [];
  const values: unknown[] = [];
  if (isChequeStatus(options.status)) {
    tests.push("status = ?");
    values.push(options.status);
  }
  if (isChequeDirection(options.direction)) {
    tests.push("direction = ?");
    values.push(options.direction);
  }
  if (options.transferFilter === "mine") tests.push("transferredAt IS NULL AND direction = 'outgoing'");
  else if (options.transferFilter === "transferred") tests.push("transferredAt IS NOT NULL");
  const partyType = text(options.partyType);
  if (partyType !== "" && partyType !== "all") {
    tests.push("partyType = ?");
    values.push(partyType);
  }
  if (text(options.partyId) !== "") {
    tests.push("partyId = ?");
    values.push(text(options.partyId));
  }
  const overdueBefore = text(options.overdueBefore).trim();
  if (overdueBefore !== "") {
    // A due date written as the date field writes it is compared as text (its text order is
    // the order of the date numbers); any other is read through the general reader. An
    // unreadable due date (number 0) is never overdue.
    const today = persianDateToNumber(overdueBefore);
    tests.push(
      `status = 'pending' AND (CASE WHEN dueDate GLOB '${PERSIAN_DATE_GLOB}' THEN dueDate > ? AND dueDate < ? ` +
        `ELSE ${sqlDateNumber("dueDate")} BETWEEN 1 AND ? END)`,
    );
    values.push(writtenDate(0), writtenDate(today), today - 1);
  }
  const search = text(options.search).trim();
  if (search !== "") {
    const pattern = likeFolded(search);
    tests.push(`(${SEARCHED_COLUMNS.map(sqlContainsFolded).join(" OR ")})`);
    values.push(...SEARCHED_COLUMNS.map(() => pattern));
  }
  return { sql: tests.length ? `WHERE ${tests.join(" AND ")}` : "", values };
}

/** The statements of a page (the benchmark's baseline sends the same): the count, the rowids
 * of the page in order (only the sort keys of the matching rows are read), then those rows. */
export function chequePageStatements(page: number, pageSize: number, options: ChequeQueryOptions) {
  const where = conditions(options);
  const { limit, offset } = pageWindow(page, pageSize, CHEQUE_PAGE_SIZE);
  // Rows without a due date come first; ties by the payment's date.
  const order = `ORDER BY ${chequeDateKey("dueDate")}, ${chequeDateKey("date")}, rowid`;
  return {
    count: { sql: `SELECT COUNT(*) AS n FROM cheques ${where.sql}`, values: where.values },
    rowids: { sql: `SELECT rowid AS rid FROM cheques ${where.sql} ${order} LIMIT ? OFFSET ?`, values: [...where.values, limit, offset] },
    rows: (rowids: readonly number[]) => ({
      sql: `${SELECT_CHEQUE.replace("SELECT ", "SELECT rowid AS rid, ")} WHERE rowid IN (${placeholders(rowids.length)})`,
      values: [...rowids],
    }),
    offset,
  };
}

export async function getChequesWith(
  db: Db,
  page = 1,
  pageSize = CHEQUE_PAGE_SIZE,
  options: ChequeQueryOptions = {},
): Promise<PagedResult<Cheque>> {
  const statements = chequePageStatements(page, pageSize, options);
  const [count] = await db.select<{ n: number }>(statements.count.sql, statements.count.values);
  const totalCount = Number(count?.n ?? 0) || 0;
  if (totalCount <= statements.offset) return { data: [], totalCount };
  const ids = (await db.select<{ rid: number }>(statements.rowids.sql, statements.rowids.values)).map((r) => r.rid);
  if (ids.length === 0) return { data: [], totalCount };
  const rows = statements.rows(ids);
  const byRowid = new Map((await db.select<Record<string, unknown>>(rows.sql, rows.values)).map((row) => [Number(row.rid), row]));
  return { data: ids.flatMap((rid) => (byRowid.has(rid) ? [readCheque(byRowid.get(rid)!)] : [])), totalCount };
}

/** One page of the register, ordered by due date (rows without one first), then by the
 * payment's date; only the page's rows are read. */
export async function getCheques(page = 1, pageSize = CHEQUE_PAGE_SIZE, options: ChequeQueryOptions = {}): Promise<PagedResult<Cheque>> {
  return getChequesWith(await getDb(), page, pageSize, options);
}

/** The statement counting the pending cheques due before `today`. */
export function overdueCountStatement(today: string) {
  const where = conditions({ overdueBefore: today });
  return { sql: `SELECT COUNT(*) AS n FROM cheques ${where.sql}`, values: where.values };
}

export async function countOverdueChequesWith(db: Db, today: string): Promise<number> {
  if (persianDateToNumber(today) <= 0) return 0;
  const statement = overdueCountStatement(today);
  const [row] = await db.select<{ n: number }>(statement.sql, statement.values);
  return Number(row?.n ?? 0) || 0;
}

/** How many pending cheques are due before `today` (a Jalali date), counted in SQL. */
export async function countOverdueCheques(today: string): Promise<number> {
  return countOverdueChequesWith(await getDb(), today);
}

export const CHEQUE_SUMMARY_SQL =
  "SELECT direction, status, COALESCE(NULLIF(currency, ''), 'UNKNOWN') AS currency, COUNT(*) AS n, TOTAL(amount) AS total " +
  "FROM cheques GROUP BY direction, status, COALESCE(NULLIF(currency, ''), 'UNKNOWN')";

const emptyTally = (): ChequeTally => ({ count: 0, amounts: {} });

function addTo(tally: ChequeTally, count: number, currency: string, sum: number): void {
  tally.count += count;
  tally.amounts[currency] = round2((tally.amounts[currency] ?? 0) + sum);
}

export async function getChequesSummaryWith(db: Db): Promise<ChequesSummary> {
  const rows = await db.select<{ direction: string; status: string; currency: string; n: number; total: number }>(CHEQUE_SUMMARY_SQL);
  const summary: ChequesSummary = {
    totalCount: 0,
    byStatus: { pending: emptyTally(), collected: emptyTally(), bounced: emptyTally() },
    byDirection: { incoming: emptyTally(), outgoing: emptyTally() },
  };
  for (const row of rows) {
    const count = Number(row.n) || 0;
    const sum = Number(row.total) || 0;
    summary.totalCount += count;
    if (isChequeStatus(row.status)) addTo(summary.byStatus[row.status], count, String(row.currency), sum);
    if (isChequeDirection(row.direction)) addTo(summary.byDirection[row.direction], count, String(row.currency), sum);
  }
  return summary;
}

/** Counts and per-currency sums by status and by direction. */
export async function getChequesSummary(): Promise<ChequesSummary> {
  return getChequesSummaryWith(await getDb());
}

export async function getChequeByIdWith(db: Db, id: string): Promise<Cheque | null> {
  const [row] = await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE id = ?`, [id]);
  return row ? readCheque(row) : null;
}
