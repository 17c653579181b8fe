// How the printed plan cuts its rows into pages: a fixed row height, the first page giving room
// to the summary, the others only to a shorter header.
import { getPaperMode, type PaperModeKey } from "../../documents/sheet/paperModes";

export const PLAN_ROW_MM = 6.6448;
export const PLAN_MARGINS_MM = 8;
export const PLAN_FIRST_HEADER_MM = 18;
export const PLAN_NEXT_HEADER_MM = 12;
export const PLAN_SUMMARY_MM = 36;
export const PLAN_TABLE_HEAD_MM = 8;
export const PLAN_FOOTER_MM = 6;

/** Rows of the fixed height that fit a height, never fewer than 4. */
export function rowsFitting(heightMm: number): number {
  return Math.max(4, Math.floor(heightMm / PLAN_ROW_MM));
}

export interface PlanCapacity {
  first: number;
  next: number;
}

export function planCapacity(paper: PaperModeKey): PlanCapacity {
  const height = getPaperMode(paper).sheet.heightMm;
  const frame = PLAN_MARGINS_MM + PLAN_TABLE_HEAD_MM + PLAN_FOOTER_MM;
  return {
    first: rowsFitting(height - frame - PLAN_FIRST_HEADER_MM - PLAN_SUMMARY_MM),
    next: rowsFitting(height - frame - PLAN_NEXT_HEADER_MM),
  };
}

export interface PlanRow {
  number: number;
  dueDate: string;
  amount: number;
}

/** The rows cut into pages in order; with no rows, one empty page. */
export function planPages<R extends { number?: number | null; dueDate: string; amount: number }>(
  rows: readonly R[],
  paper: PaperModeKey,
): PlanRow[][] {
  const numbered = rows.map((row, index) => ({
    number: row.number && row.number > 0 ? row.number : index + 1,
    dueDate: row.dueDate,
    amount: row.amount,
  }));
  const { first, next } = planCapacity(paper);
  const pages: PlanRow[][] = [numbered.slice(0, first)];
  for (let start = first; start < numbered.length; start += next) pages.push(numbered.slice(start, start + next));
  return pages;
}
