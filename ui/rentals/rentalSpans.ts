// The days each contract holds its item, shared by the overlap check of the contract form and
// the calendar.
import { jalaliDayNumber } from "../data/expenses/dateToolkit";
import type { RentalContract } from "../data/rentals";

export interface RentalSpan {
  id: string;
  itemId: string;
  number: string;
  renterName: string;
  itemName: string;
  startText: string;
  endText: string;
  from: number;
  /** null: open, no end. */
  to: number | null;
}

export type SpanContract = Pick<
  RentalContract,
  "id" | "rentalItemId" | "number" | "renterName" | "startDate" | "endDate" | "returnDate" | "status"
> & { itemName?: string };

/**
 * A contract that is not active ends on its end date, or on its return date when it came back
 * earlier (or has no end date), so an item brought back early is free again. An active contract
 * without a readable end is open; any other ends on its start day.
 */
function spanEnd(contract: SpanContract): string {
  if (contract.status === "active") return contract.endDate;
  const end = jalaliDayNumber(contract.endDate);
  const back = jalaliDayNumber(contract.returnDate);
  if (back !== null && (end === null || back < end)) return contract.returnDate;
  return contract.endDate || contract.returnDate;
}

export function rentalSpans(contracts: readonly SpanContract[]): RentalSpan[] {
  const spans: RentalSpan[] = [];
  for (const c of contracts) {
    if (c.status === "cancelled") continue;
    const from = jalaliDayNumber(c.startDate);
    if (from === null) continue;
    const endText = spanEnd(c);
    const end = jalaliDayNumber(endText);
    spans.push({
      id: c.id,
      itemId: c.rentalItemId,
      number: c.number,
      renterName: c.renterName,
      itemName: c.itemName ?? "",
      startText: c.startDate,
      endText: end === null ? "" : endText,
      from,
      to: end ?? (c.status === "active" ? null : from),
    });
  }
  return spans.sort((a, b) => a.from - b.from);
}

export interface WantedSpan {
  itemId: string;
  startDate: string;
  endDate: string;
  /** The contract being edited, which never clashes with itself. */
  ownId?: string | null;
}

/** The spans of the same item that share a day with the wanted range (an unreadable end is no
 * limit; the end day counts as occupied). */
export function overlappingSpans(spans: readonly RentalSpan[], wanted: WantedSpan): RentalSpan[] {
  const start = jalaliDayNumber(wanted.startDate);
  if (start === null) return [];
  const end = jalaliDayNumber(wanted.endDate);
  return spans.filter(
    (s) => s.itemId === wanted.itemId && s.id !== wanted.ownId && (end === null || s.from <= end) && (s.to === null || s.to >= start),
  );
}

/** Each pair of spans of one item that share a day, the earlier start first. */
export function doubleBookings(spans: readonly RentalSpan[]): [RentalSpan, RentalSpan][] {
  const pairs: [RentalSpan, RentalSpan][] = [];
  const sorted = [...spans].sort((a, b) => a.from - b.from);
  for (let i = 0; i < sorted.length; i++) {
    for (let j = i + 1; j < sorted.length; j++) {
      const a = sorted[i]!;
      const b = sorted[j]!;
      if (a.itemId === b.itemId && (a.to === null || b.from <= a.to)) pairs.push([a, b]);
    }
  }
  return pairs;
}
