// The print page rules: the document prints (invoices, purchases, receipts, reports) and the
// business sheets. Each is one style text the print step puts in for the time of printing.
import { getPageSizeCss } from "./paperSizes";

const EXACT_COLOURS = "print-color-adjust: exact; -webkit-print-color-adjust: exact;";

/** The document print: the paper's page at zero margin, the template's frame and exact colours.
 * Reports always print on A4 portrait. */
export function documentPrintCss(paper: string, options: { report?: boolean } = {}): string {
  const a4 = options.report || getPageSizeCss(paper) === "A4";
  const size = options.report ? "A4 portrait" : getPageSizeCss(paper);
  return `@page { size: ${size}; margin: 0; }
@media print {
  body { width: 100%; margin: 0; ${EXACT_COLOURS} }
  .print-container {
    border: 1px solid #000;
    margin-top: ${a4 ? "1mm" : "2mm"};
    margin-bottom: ${a4 ? "10mm" : "5mm"};
    box-sizing: border-box;
    overflow: hidden;
    break-after: auto;
    page-break-after: auto;
  }
}`;
}

// A family name goes into a style sheet: anything that could end the declaration is refused.
const SAFE_FAMILY = /^[\w\s"',-]+$/;

/** The family as given when it is a plain family list, else "Vazirmatn". */
export function safeFontFamily(family: string): string {
  return SAFE_FAMILY.test(family) ? family : "Vazirmatn";
}

/** The family the root's `--font-vazir` names (the one the page draws with), else "Vazirmatn". */
export function getVazirFamilyName(root: Element | null = typeof document === "undefined" ? null : document.documentElement): string {
  if (!root || typeof getComputedStyle === "undefined") return "Vazirmatn";
  const value = getComputedStyle(root).getPropertyValue("--font-vazir").trim();
  return value ? safeFontFamily(value) : "Vazirmatn";
}

/** The sheet print: the sheet's own page size at zero margin, right to left, in Vazirmatn. */
export function sheetPrintCss(pageSizeCss: string, fontFamily: string = getVazirFamilyName()): string {
  const family = fontFamily.replace(/["\\]/g, "");
  return `@page { size: ${pageSizeCss}; margin: 0; }
@media print {
  html, body {
    direction: rtl;
    --font-vazir: "${family}";
    font-family: var(--font-vazir), Tahoma, sans-serif !important;
    ${EXACT_COLOURS}
  }
}`;
}

/** While printing, only the printed element and the chain of its ancestors show: everything
 * beside them is left out, so the frame of the program never prints. */
export const PRINT_ONLY_ROOT_CSS = `@media print {
  [data-print-path] > :not([data-print-path]):not([data-print-root]) { display: none !important; }
  [data-print-path] {
    display: block !important;
    position: static !important;
    margin: 0 !important;
    padding: 0 !important;
    border: 0 !important;
    width: auto !important;
    height: auto !important;
    min-height: 0 !important;
    max-height: none !important;
    overflow: visible !important;
    transform: none !important;
    background: #ffffff !important;
  }
  [data-print-root] { margin: 0 !important; padding: 0 !important; gap: 0 !important; transform: none !important; }
  [data-print-root] .page-column { gap: 0 !important; }
}`;
