// Rules the database keeps itself, so that they hold whichever page writes: the guard that
// refuses a transaction's writes when another page wrote after its first read, one monthly
// slip per person and month, and one contract at a time for a rental item. The rules are
// triggers on new and changed rows only, so a book that already holds a double (written by an
// older release) still opens and keeps every row.
import type { SchemaStatement } from "./schema";
import { CHANGED_MEANWHILE } from "./hostTransaction";

const statement = (sql: string): SchemaStatement => ({ kind: "statement", sql });

/** What the database answers for a second monthly slip of one person and month. */
export const MONTHLY_SLIP_EXISTS = "a monthly slip of this person and month exists";
/** What the database answers for a contract that shares a day with another of its item. */
export const RENTAL_OVERLAP = "the rental item is taken on a day of this contract";

// A normalised date "YYYY/MM/DD": dates compare as texts only in that form.
const isDate = (column: string): string => `${column} GLOB '[0-9][0-9][0-9][0-9]/[0-9][0-9]/[0-9][0-9]'`;
const orNull = (column: string): string => `CASE WHEN ${isDate(column)} THEN ${column} END`;

// The last day a stored contract holds its item; NULL: open, no end. A contract that is not
// active ends on its end date, or on its return date when it came back earlier or has no end
// date; without either it ends on its start day.
const heldUntil = (r: string): string =>
  `CASE WHEN ${r}.status = 'active' THEN ${orNull(`${r}.endDate`)} ` +
  `WHEN ${orNull(`${r}.returnDate`)} IS NOT NULL AND (${orNull(`${r}.endDate`)} IS NULL OR ${r}.returnDate < ${r}.endDate) THEN ${r}.returnDate ` +
  `ELSE COALESCE(${orNull(`${r}.endDate`)}, ${r}.startDate) END`;

// Another contract of the same item, not cancelled, whose days meet the new one's (an open end
// is no limit; the end day counts as held).
const overlapping =
  `EXISTS (SELECT 1 FROM rentals r WHERE r.rentalItemId = NEW.rentalItemId AND r.id <> NEW.id AND r.status <> 'cancelled' ` +
  `AND ${isDate("r.startDate")} AND (${orNull("NEW.endDate")} IS NULL OR r.startDate <= NEW.endDate) ` +
  `AND (${heldUntil("r")} IS NULL OR ${heldUntil("r")} >= NEW.startDate))`;

const newContractCounts = `NEW.status <> 'cancelled' AND NEW.rentalItemId IS NOT NULL AND NEW.rentalItemId <> '' AND ${isDate("NEW.startDate")}`;

const otherMonthlySlip =
  "EXISTS (SELECT 1 FROM payroll_items p WHERE p.personnelId = NEW.personnelId AND p.period = NEW.period AND p.kind = 'monthly' AND p.id <> NEW.id)";

export const WRITE_RULES_SCHEMA_STEPS: readonly SchemaStatement[] = Object.freeze([
  // A view whose insert only checks: the stamp given must be where the writes still stand.
  statement("CREATE VIEW IF NOT EXISTS write_guard AS SELECT 0 AS stamp"),
  statement(
    "CREATE TRIGGER IF NOT EXISTS write_guard_check INSTEAD OF INSERT ON write_guard " +
      `WHEN NEW.stamp IS NOT total_changes() BEGIN SELECT RAISE(ABORT, '${CHANGED_MEANWHILE}'); END`,
  ),
  statement(
    "CREATE TRIGGER IF NOT EXISTS payroll_monthly_once_insert BEFORE INSERT ON payroll_items " +
      `WHEN NEW.kind = 'monthly' AND ${otherMonthlySlip} BEGIN SELECT RAISE(ABORT, '${MONTHLY_SLIP_EXISTS}'); END`,
  ),
  // Only a change of the person, the kind or the month is checked: an older double stays editable.
  statement(
    "CREATE TRIGGER IF NOT EXISTS payroll_monthly_once_update BEFORE UPDATE OF personnelId, kind, period ON payroll_items " +
      "WHEN NEW.kind = 'monthly' AND (OLD.kind IS NOT NEW.kind OR OLD.period IS NOT NEW.period OR OLD.personnelId IS NOT NEW.personnelId) " +
      `AND ${otherMonthlySlip} BEGIN SELECT RAISE(ABORT, '${MONTHLY_SLIP_EXISTS}'); END`,
  ),
  statement(
    "CREATE TRIGGER IF NOT EXISTS rental_overlap_insert BEFORE INSERT ON rentals " +
      `WHEN ${newContractCounts} AND ${overlapping} BEGIN SELECT RAISE(ABORT, '${RENTAL_OVERLAP}'); END`,
  ),
  // Only a change of the item or the dates is checked: a status change or an older double's
  // other fields are written as before.
  statement(
    "CREATE TRIGGER IF NOT EXISTS rental_overlap_update BEFORE UPDATE OF rentalItemId, startDate, endDate ON rentals " +
      "WHEN (OLD.rentalItemId IS NOT NEW.rentalItemId OR OLD.startDate IS NOT NEW.startDate OR OLD.endDate IS NOT NEW.endDate) " +
      `AND ${newContractCounts} AND ${overlapping} BEGIN SELECT RAISE(ABORT, '${RENTAL_OVERLAP}'); END`,
  ),
]);
