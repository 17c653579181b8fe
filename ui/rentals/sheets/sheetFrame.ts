// What both rental sheets hand the page frame, and the small formatting they share.
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { LABEL_STYLES } from "../../documents/sheet";
import type { RentalPrintOptions } from "./printOptions";

/** The options with the design "none" for an id the labels do not know. */
export const frameOptions = (options: RentalPrintOptions): RentalPrintOptions => ({
  ...options,
  styleId: Object.hasOwn(LABEL_STYLES, options.styleId) ? options.styleId : "none",
});

export const fa = (text: string | null | undefined): string => (text ? toPersianDigits(text) : "");

/** An amount in the currency's format without its symbol. */
export const bare = (amount: number, currency: string): string => formatCurrency(amount, currency, false);
