// The due status of an instalment or a received cheque: collected, overdue, due within a week
// ("upcoming") or later. The week is counted in true Jalali days, across month and year ends.
import { jalaliDaysBetween } from "../../data/calendar/jalali";
import { persianDateToNumber } from "../../data/format";
import { readDateParts } from "../../data/format/businessDate";

export type DueStatus = "collected" | "overdue" | "upcoming" | "pending" | "bounced";

export const UPCOMING_DAYS = 7;

export const DUE_BADGES: Readonly<Record<DueStatus, string>> = Object.freeze({
  collected: "وصول شده",
  overdue: "سررسید گذشته",
  upcoming: "به زودی",
  pending: "سررسید نشده",
  bounced: "برگشتی",
});

export const UNKNOWN_BADGE = "نامشخص";

function partsOf(date: string): { year: number; month: number; day: number } | null {
  const reading = readDateParts(date);
  if (reading.kind !== "ok") return null;
  const [year, month, day] = reading.parts;
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  return { year, month, day };
}

/** `today` is today's date in the user's calendar. A missing or unreadable due date counts as
 * overdue (its date number is 0). */
export function dueStatus(dueDate: string | null | undefined, today: string, collected = false): DueStatus {
  if (collected) return "collected";
  const due = String(dueDate ?? "");
  if (persianDateToNumber(due) < persianDateToNumber(today)) return "overdue";
  const a = partsOf(today);
  const b = partsOf(due);
  if (!a || !b) return "pending";
  return jalaliDaysBetween(a, b) <= UPCOMING_DAYS ? "upcoming" : "pending";
}
