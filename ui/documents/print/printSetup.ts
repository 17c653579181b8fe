// The sheet the next print goes on, told to the host before the print dialog opens: the web
// view's dialog ignores the page's own size rule and margins.
import { hasBridge, invoke } from "../../data/bridge/client";

export interface PrintSheetRequest {
  /** "A4", "A5", or a roll's width such as "72mm". */
  paper: string;
  orientation?: "portrait" | "landscape";
  /** A roll's length: the receipt's height. */
  heightMm?: number;
}

const MM_PER_PX = 25.4 / 96;

/** The request for a print page size ("A4", "A5 landscape", "72mm auto"), or null for a size
 * the host has no sheet for. */
export function printSheetOf(pageSizeCss: string, rollHeightPx?: number): PrintSheetRequest | null {
  const [size = "", orientation] = pageSizeCss.trim().split(/\s+/);
  const roll = /^(\d+(?:\.\d+)?)mm$/.exec(size);
  if (roll) {
    const request: PrintSheetRequest = { paper: `${roll[1]}mm` };
    if (rollHeightPx && rollHeightPx > 0) request.heightMm = Math.round(rollHeightPx * MM_PER_PX * 10) / 10;
    return request;
  }
  const paper = size.toUpperCase();
  if (paper !== "A4" && paper !== "A5") return null;
  return { paper, orientation: orientation === "landscape" ? "landscape" : "portrait" };
}

/** Tells the host the sheet; a host that cannot take it leaves the dialog's own choice. */
export async function requestPrintSheet(request: PrintSheetRequest | null): Promise<void> {
  if (!request || !hasBridge()) return;
  try {
    await invoke("plugin:print|page_setup", { ...request });
  } catch (err) {
    console.error("the print sheet was not set:", err);
  }
}
