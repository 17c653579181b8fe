// Text copied in the desktop window reaches the system clipboard: the invoice list's share
// dialog copies its text, and the X clipboard holds it afterwards (read with xclip).
import { execFile } from "node:child_process";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Locator } from "playwright-core";
import { addInvoice, calculateInvoiceAmounts, closeDb, connectBridge, disconnectBridge } from "../../../ui/data";
import { hostContext, launchBrowser } from "../../../ui/testing/browser";
import { startHost } from "../../../ui/testing/host";
import { launchApp, repoRoot, type RunningApp } from "./app";
import { distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";

const run = promisify(execFile);
const TITLE = "Vorna Invoice - ورنا فاکتور";
const IDENTIFIER = "com.tomri.vorna-invoice-desktop";
const WINDOW = { width: 1200, height: 800 };
/** From the dialog's first focus (the format switch) past the two switches to "کپی متن". */
const COPY_KEYS = ["Tab", "Tab", "Tab"];
const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false, currency: "IRT" }, null, 2);

interface Point {
  x: number;
  y: number;
}

async function centre(locator: Locator): Promise<Point> {
  const box = await locator.boundingBox();
  if (!box) throw new Error("not on the page");
  return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
}

/** Seeds one sale into the program's folder and measures, on the same pages headless, where the
 * user clicks: the menu entry of the list, the row's share button, and "کپی متن". Answers the
 * three points and the text the dialog shows. */
async function seedAndMeasure(appDir: string): Promise<{ points: Point[]; text: string }> {
  const host = await startHost({ appDir });
  connectBridge({ url: host.url, key: host.key });
  const browser = await launchBrowser();
  try {
    const doc = {
      items: [
        {
          id: "l1",
          description: "خودکار آبی",
          extraDescriptions: [],
          quantity: 2,
          unit: "عدد",
          unitPrice: 15000,
          total: 30000,
          discountType: "fixed" as const,
          discountValue: 0,
        },
      ],
      discountType: "fixed",
      discountValue: 0,
      taxRate: 0,
    };
    await addInvoice({
      ...doc,
      invoiceNumber: "00007",
      invoiceNumberOverride: "00007",
      customer: null,
      issueDate: "۱۴۰۳/۰۵/۰۱",
      currency: "IRT",
      calculations: calculateInvoiceAmounts(doc),
      paymentData: [],
    });
    await closeDb();
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    await page.setViewportSize(WINDOW);
    await page.goto(`${host.url}/dashboard`);
    const entry = await centre(page.getByRole("link", { name: "لیست فاکتورهای فروش" }));
    await page.getByRole("link", { name: "لیست فاکتورهای فروش" }).click();
    const share = page.getByRole("button", { name: "اشتراک‌گذاری فاکتور", exact: true });
    await share.waitFor();
    const shareAt = await centre(share);
    await share.click();
    await page.getByRole("button", { name: "کپی متن" }).waitFor();
    // The window is reached by keys from here: the dialog's layout may differ between the two
    // engines, its order of focus does not.
    for (const key of COPY_KEYS) await page.keyboard.press(key);
    const focused = await page.evaluate(() => document.activeElement?.textContent ?? "");
    if (focused !== "کپی متن") throw new Error(`the keys reach "${focused}", not the copy button`);
    const text = (await page.getByTestId("share-text").evaluate((node) => node.textContent)) ?? "";
    return { points: [entry, shareAt], text };
  } finally {
    await browser.close();
    disconnectBridge();
    await host.stop();
  }
}

const PAGE_AREA = { top: 64, width: 930 };
function pageArea(rgb: Buffer): Buffer {
  const rowBytes = WINDOW.width * 3;
  const rows: Buffer[] = [];
  for (let y = PAGE_AREA.top; y < WINDOW.height; y += 1) rows.push(rgb.subarray(y * rowBytes, y * rowBytes + PAGE_AREA.width * 3));
  return Buffer.concat(rows);
}

async function settled(display: Display, id: string): Promise<Buffer> {
  let previous: Buffer = Buffer.alloc(0);
  return poll(
    "the page to render and settle",
    async () => {
      const now = pageArea(await pixels(display, id));
      const same = now.equals(previous) && distinctColours(now) >= 16;
      previous = now;
      return same ? now : null;
    },
    (shot): shot is Buffer => shot !== null,
    60000,
    250,
  ) as Promise<Buffer>;
}

describe("the clipboard of the desktop window", () => {
  let display: Display;
  let app: RunningApp | undefined;
  let config: string;

  beforeAll(async () => {
    display = await startXvfb();
    config = await mkdtemp(join(tmpdir(), "vorna-desktop-config-"));
    await mkdir(join(config, IDENTIFIER), { recursive: true });
    await writeFile(join(config, IDENTIFIER, "user-settings.json"), SETTINGS);
  });
  afterAll(async () => {
    await app?.dispose();
    await display?.stop();
    await rm(config, { recursive: true, force: true });
  });

  it("puts the share text copied in the window on the X clipboard", async () => {
    const { points, text } = await seedAndMeasure(join(config, IDENTIFIER));
    expect(text).toContain("۰۰۰۰۷");
    app = await launchApp(display, { XDG_CONFIG_HOME: config });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    const env = { ...process.env, DISPLAY: display.name };
    let before = await settled(display, id!);
    for (const point of points) {
      await run("xdotool", ["mousemove", "--window", id!, String(point.x), String(point.y), "click", "1"], { env });
      const shown = before;
      await poll(
        "the window to change",
        async () => pageArea(await pixels(display, id!)),
        (now) => !now.equals(shown),
        60000,
        100,
      );
      before = await settled(display, id!);
    }
    await run("xdotool", ["key", "--delay", "150", ...COPY_KEYS, "Return"], { env });
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await screenshot(display, id!, join(repoRoot, "test-results", "desktop-share-dialog.png"));
    const clipboard = await poll(
      "the text on the clipboard",
      async () => (await run("xclip", ["-o", "-selection", "clipboard"], { env }).catch(() => ({ stdout: "" }))).stdout,
      (out) => out !== "",
      60000,
      200,
    );
    expect(clipboard).toBe(text);
  });
});
