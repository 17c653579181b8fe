// The page style a letterhead prints with: its paper with no margin, right to left, in the
// program's Vazirmatn family with exact colours, the editor's text included.
import { getVazirFamilyName, safeFontFamily } from "../print/printStyles";
import { getPaperMode } from "./paperModes";

const BODY_FONT = "var(--font-vazir), Tahoma, sans-serif";

/** Every element inside the letterhead editor takes the sheet's font (pasted text brings its own). */
export const EDITOR_FONT_RULE = `[data-letterhead-editor], [data-letterhead-editor] * { font-family: ${BODY_FONT} !important; }`;

export function buildLetterheadPrintStyle(paperKey: string, family: string = getVazirFamilyName()): string {
  const size = getPaperMode(paperKey).pageSizeCss;
  return [
    `@page { size: ${size}; margin: 0; }`,
    `:root { --font-vazir: ${safeFontFamily(family)}; }`,
    "html, body { direction: rtl; }",
    `body { font-family: ${BODY_FONT} !important; -webkit-print-color-adjust: exact; print-color-adjust: exact; }`,
    EDITOR_FONT_RULE,
  ].join("\n");
}
