// The line the editor works on: a document line whose quantity may still be the text the
// quantity field reported ("2", "1.5", "").
import type { LineItem } from "../../data/format";

export type EditorLine = Omit<LineItem, "quantity"> & { quantity: number | string };

/** The fields a form may set on one line. */
export type LineField = keyof EditorLine;

/** What picking from the catalogue fills in on a line. */
export interface CatalogueLineFields {
  orgId: string;
  description: string;
  unitPrice: number;
  unit: string;
}

export const FALLBACK_UNIT = "عدد";
