// The papers a business sheet prints on: each with its sheet size in millimetres and the page
// size its print rule asks for. Sheets with other papers keep tables of the same shape.
export interface SheetPaperMode<K extends string = string> {
  key: K;
  label: string;
  sheet: { widthMm: number; heightMm: number };
  pageSizeCss: string;
}

export type PaperModeKey = "A5" | "A4";

export const PAPER_MODE_KEYS: readonly PaperModeKey[] = Object.freeze(["A5", "A4"]);

export const PAPER_MODES: Readonly<Record<PaperModeKey, Readonly<SheetPaperMode<PaperModeKey>>>> = Object.freeze({
  A5: Object.freeze({ key: "A5", label: "A5 عمودی", sheet: Object.freeze({ widthMm: 148, heightMm: 210 }), pageSizeCss: "A5" }),
  A4: Object.freeze({ key: "A4", label: "A4 عمودی", sheet: Object.freeze({ widthMm: 210, heightMm: 297 }), pageSizeCss: "A4" }),
}) as Readonly<Record<PaperModeKey, Readonly<SheetPaperMode<PaperModeKey>>>>;

export function isPaperModeKey(key: unknown): key is PaperModeKey {
  return typeof key === "string" && Object.hasOwn(PAPER_MODES, key);
}

/** The mode of a paper key; a key this table does not know prints on A5. */
export function getPaperMode(key: unknown): Readonly<SheetPaperMode<PaperModeKey>> {
  return isPaperModeKey(key) ? PAPER_MODES[key] : PAPER_MODES.A5;
}
