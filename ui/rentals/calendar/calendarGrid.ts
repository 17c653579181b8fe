// One Jalali year of occupancy: for each item and month the days its contracts hold it, the
// contracts touching the month, and whether it is out today.
import { JALALI_MONTH_NAMES, jalaliDayNumber, jalaliMonthLength, parseJalali } from "../../data/expenses/dateToolkit";
import { numberInText } from "../texts";
import type { RentalSpan } from "../rentalSpans";
import { doubleBookings } from "../rentalSpans";

export interface MonthFrame {
  m: number;
  name: string;
  start: number;
  length: number;
  end: number;
}

export interface MonthCell {
  bookedDays: number;
  freeDays: number;
  contracts: RentalSpan[];
}

export function monthFrames(year: number): MonthFrame[] {
  const frames: MonthFrame[] = [];
  for (let m = 1; m <= 12; m++) {
    const start = jalaliDayNumber(`${year}/${m}/1`);
    if (start === null) continue;
    const length = jalaliMonthLength(year, m);
    frames.push({ m, name: JALALI_MONTH_NAMES[m - 1] ?? "", start, length, end: start + length - 1 });
  }
  return frames;
}

const covers = (span: RentalSpan, day: number): boolean => day >= span.from && (span.to === null || day <= span.to);

/** The month of one item: days covered by at least one of its spans, counted once (the spans
 * clipped to the month and merged in order of their start). */
export function monthCell(frame: MonthFrame, spans: readonly RentalSpan[]): MonthCell {
  const touching = spans.filter((s) => s.from <= frame.end && (s.to === null || s.to >= frame.start));
  const ranges = touching
    .map((s) => [Math.max(s.from, frame.start), Math.min(s.to ?? frame.end, frame.end)] as const)
    .sort((a, b) => a[0] - b[0]);
  let bookedDays = 0;
  let reached = frame.start - 1;
  for (const [from, to] of ranges) {
    const start = Math.max(from, reached + 1);
    if (to >= start) bookedDays += to - start + 1;
    reached = Math.max(reached, to);
  }
  return { bookedDays, freeDays: frame.length - bookedDays, contracts: touching };
}

export const isOutOn = (spans: readonly RentalSpan[], day: number | null): boolean => day !== null && spans.some((s) => covers(s, day));

/** The number and the renter, whichever are there. */
export const contractLabel = (span: Pick<RentalSpan, "number" | "renterName">): string =>
  [span.number ? numberInText(span.number) : "", span.renterName].filter(Boolean).join(" ");

export function spansByItem(spans: readonly RentalSpan[]): Map<string, RentalSpan[]> {
  const groups = new Map<string, RentalSpan[]>();
  for (const span of spans) {
    const group = groups.get(span.itemId);
    if (group) group.push(span);
    else groups.set(span.itemId, [span]);
  }
  return groups;
}

/** The double-booking note's list: each item with its clashing pairs. */
export function doubleBookingText(spans: readonly RentalSpan[], itemName: (id: string) => string): string {
  const parts: string[] = [];
  for (const [itemId, own] of spansByItem(spans)) {
    const pairs = doubleBookings(own);
    if (pairs.length === 0) continue;
    parts.push(`${itemName(itemId)} (${pairs.map(([a, b]) => `${contractLabel(a)} و ${contractLabel(b)}`).join("، ")})`);
  }
  return parts.join("، ");
}

export function openContractsText(spans: readonly RentalSpan[], itemName: (id: string) => string): string {
  return spans
    .filter((s) => s.to === null)
    .map((s) => {
      const name = itemName(s.itemId);
      return `${contractLabel(s)}${name ? ` (${name})` : ""}`;
    })
    .join("، ");
}

/** The month of a year relative to today: the current one, one before it, or one to come. */
export function monthTime(year: number, m: number, today: string): "current" | "past" | "future" {
  const now = parseJalali(today);
  if (!now) return "future";
  if (year < now.y || (year === now.y && m < now.m)) return "past";
  return year === now.y && m === now.m ? "current" : "future";
}
