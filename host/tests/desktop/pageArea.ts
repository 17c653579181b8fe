// The program's window at its default size, and when a page in it has settled. The header's
// clock ticks every second and the sidebar has live parts: the page area (below the header,
// beside the sidebar) tells whether the page has settled.
import { type Display, distinctColours, pixels, poll } from "./x11";

export const WINDOW = { width: 1200, height: 800 };
export const PROGRAM_TITLE = "Vorna Invoice - ورنا فاکتور";

const PAGE_AREA = { top: 64, width: 930 };

/** The page area's pixels out of the whole window's. */
export function belowHeader(rgb: Buffer): Buffer {
  const rowBytes = WINDOW.width * 3;
  const rows: Buffer[] = [];
  for (let y = PAGE_AREA.top; y < WINDOW.height; y += 1) rows.push(rgb.subarray(y * rowBytes, y * rowBytes + PAGE_AREA.width * 3));
  return Buffer.concat(rows);
}

/** The page area's pixels once they stop changing and show a drawn page. */
export async function settledPage(
  display: Display,
  id: string,
  what = "the page to render and settle",
  timeoutMs = 60000,
): Promise<Buffer> {
  let previous: Buffer = Buffer.alloc(0);
  return poll(
    what,
    async () => {
      const now = belowHeader(await pixels(display, id));
      const same = now.equals(previous) && distinctColours(now) >= 16;
      previous = now;
      return same ? now : null;
    },
    (shot): shot is Buffer => shot !== null,
    timeoutMs,
    250,
  ) as Promise<Buffer>;
}
