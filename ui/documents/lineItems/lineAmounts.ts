// The amounts of one line as the editor shows them, and the bounds of a line discount.
import { calculateLineDiscount, calculateLineTotal } from "../../data/invoices";
import type { DiscountType } from "../../data/format";
import type { EditorLine } from "./editorLine";

/** A line without a discount kind counts as a fixed discount. */
export function discountKind(value: unknown): DiscountType {
  return value === "percentage" ? "percentage" : "fixed";
}

export function lineTotal(line: Pick<EditorLine, "quantity" | "unitPrice">): number {
  return calculateLineTotal(line.quantity, line.unitPrice);
}

/** The line's discount on its own total; 0 when line discounts are switched off. */
export function lineDiscount(line: EditorLine, discountsOn = true): number {
  if (!discountsOn) return 0;
  return calculateLineDiscount(lineTotal(line), discountKind(line.discountType), line.discountValue);
}

/** A discount value kept in its bounds: 0..100 for a percentage, 0 and above for an amount. */
export function clampDiscount(kind: DiscountType, value: number): number {
  if (!Number.isFinite(value) || value < 0) return 0;
  return kind === "percentage" ? Math.min(value, 100) : value;
}
