// The analytics page in the real desktop window of the test host: its SVG charts draw, with
// the page's own font, and a bar's tip opens when the pointer rests on it.
import { copyFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addInvoice, calculateInvoiceAmounts, getTodayDate } from "../../../ui/data";
import { connectBridge, disconnectBridge } from "../../../ui/data/bridge/client";
import { closeDb } from "../../../ui/data/db/sharedConnection";
import { addPurchase } from "../../../ui/data/purchases/addPurchase";
import { startDataLayer } from "../../../ui/data/startup";
import { monthStartBefore } from "../../../ui/reports/shared/reportPeriods";
import { startHost } from "../../../ui/testing/host";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { belowHeader, PROGRAM_TITLE as TITLE, settledPage, WINDOW } from "./pageArea";
import { distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";
import { shotsDir } from "../../../ui/testing/shots";

startDataLayer();

const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", currency: "IRT", showMascot: false });

const SHOTS = shotsDir("rep27");
// The colour of the sales total's bars.
const INDIGO = [0x63, 0x66, 0xf1] as const;

const line = (total: number) => ({
  id: crypto.randomUUID(),
  description: "خودکار",
  extraDescriptions: [],
  quantity: 1,
  unit: "عدد",
  unitPrice: total,
  total,
  discountType: "fixed" as const,
  discountValue: 0,
  orgId: null,
});

/** Sales and purchases dated on the first day of this month and the two before it. */
async function seedBook(dir: string): Promise<void> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const today = getTodayDate("fa");
    for (const [i, total] of [3_000_000, 5_000_000, 2_000_000].entries()) {
      const issueDate = monthStartBefore(today, i);
      const doc = { items: [line(total)], discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
      await addInvoice({
        ...doc,
        id: crypto.randomUUID(),
        invoiceNumber: `D-${i}`,
        invoiceNumberOverride: `D-${i}`,
        customer: null,
        issueDate,
        currency: "IRT",
        calculations: calculateInvoiceAmounts(doc),
        paymentData: i === 0 ? [{ date: issueDate, amount: total / 2, description: "" }] : [],
      });
      await addPurchase({
        purchaseNumber: `DP-${i}`,
        issueDate,
        currency: "IRT",
        items: [line(total / 2)],
        calculations: { total: total / 2 },
      });
    }
    await closeDb();
    disconnectBridge();
  } finally {
    await host.stop();
  }
}

const run = async (cmd: string, args: string[], display: Display) => {
  const { execFile } = await import("node:child_process");
  await new Promise<void>((resolve, reject) =>
    execFile(cmd, args, { env: { ...process.env, DISPLAY: display.name } }, (error) => (error ? reject(error) : resolve())),
  );
};

/** The pixels of the colour, as [x, y] of the window. */
function pixelsOf(rgb: Buffer, colour: readonly [number, number, number]): [number, number][] {
  const found: [number, number][] = [];
  for (let i = 0; i + 2 < rgb.length; i += 3) {
    if (rgb[i] === colour[0] && rgb[i + 1] === colour[1] && rgb[i + 2] === colour[2]) {
      const n = i / 3;
      found.push([n % WINDOW.width, Math.floor(n / WINDOW.width)]);
    }
  }
  return found;
}

describe("the analytics page in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let book: string;

  beforeAll(async () => {
    display = await startXvfb();
    book = await mkdtemp(join(tmpdir(), "vorna-analytics-desktop-"));
    await seedBook(book);
    // A business without the mascot: its endless animation would keep the page from settling.
    await writeFile(join(book, "user-settings.json"), SETTINGS);
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(book, { recursive: true, force: true });
  });

  it("draws the monthly chart and the ring, and opens a bar's tip under the pointer", async () => {
    window = await openCheckWindow(display, {
      startPath: "/dashboard/analytics",
      appFiles: { "vorna-invoice.db": join(book, "vorna-invoice.db"), "user-settings.json": join(book, "user-settings.json") },
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    await poll("the page to draw", async () => distinctColours(await pixels(display, id!)) >= 16, Boolean, 60000, 250);
    await settledPage(display, id!, "the analytics page to settle", 60000);
    // A click on the page's blank title row gives its scroll area the keys; a page down from the
    // top brings the charts up. The loading view can stand still long enough to pass for the
    // settled page, and a click on it gives the keys to nothing that scrolls. So the click and the
    // key go to each picture the page rests on without the bars, once: after the loading view,
    // the page resting at its top gets them again. One key at a time, as a smooth scroll still
    // under way takes the next key from where it stands.
    const bringChartsUp = ["mousemove", "--window", id!, "300", "90", "click", "1", "key", "Next"];
    let previous: Buffer = Buffer.alloc(0);
    let sentTo: Buffer | null = null;
    await poll(
      "the monthly bars",
      async () => {
        const now = await pixels(display, id!);
        const found = pixelsOf(now, INDIGO);
        // The header's clock ticks: the page below it is what rests.
        const page = belowHeader(now);
        const resting = page.equals(previous);
        previous = page;
        if (found.length <= 500 && resting && !sentTo?.equals(page)) {
          sentTo = page;
          await run("xdotool", bringChartsUp, display);
        }
        return found;
      },
      (found) => found.length > 500,
      60000,
      250,
    );
    await settledPage(display, id!, "the bars to settle", 60000);
    // Where the bars stand once the page has come to rest: the look that found them may have
    // caught the page still scrolling.
    const bars = pixelsOf(await pixels(display, id!), INDIGO);
    expect(bars.length).toBeGreaterThan(500);
    await mkdir(SHOTS, { recursive: true });
    await screenshot(display, id!, join(window.profile, "analytics-window.png"));
    await copyFile(join(window.profile, "analytics-window.png"), join(SHOTS, "desktop-analytics.png"));

    // The pointer on the middle of a bar opens its tip: the page changes around it.
    const [x, y] = bars[Math.floor(bars.length / 2)]!;
    const before = await settledPage(display, id!, "the page before the pointer moves", 60000);
    await run("xdotool", ["mousemove", "--window", id!, String(x), String(y)], display);
    // The tip may take longer to come than two equal looks at the page do.
    await poll(
      "the tip to open",
      async () => belowHeader(await pixels(display, id!)),
      (now) => !now.equals(before),
      60000,
      250,
    );
    const after = await settledPage(display, id!, "the tip to settle", 60000);
    expect(after.equals(before)).toBe(false);
    await screenshot(display, id!, join(window.profile, "analytics-tip.png"));
    await copyFile(join(window.profile, "analytics-tip.png"), join(SHOTS, "desktop-analytics-tip.png"));
  });
});
