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
import { belowHeader, PROGRAM_TITLE as TITLE, settledPage, WINDOW } from "./pageArea";
import { changedPixels, distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";

const run = promisify(execFile);
const IDENTIFIER = "com.tomri.vorna-invoice-desktop";
/** From the dialog's first focus (the format switch) past the two switches to "کپی متن". */
const COPY_KEYS = ["Tab", "Tab", "Tab"];
const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false, currency: "IRT" }, null, 2);

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

async function boxOf(locator: Locator): Promise<Box> {
  const box = await locator.boundingBox();
  if (!box) throw new Error("not on the page");
  return { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width), height: Math.round(box.height) };
}

const centreOf = (box: Box) => ({ x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) });

/** The colours inside the box, a few pixels in from its edges (the other engine may lay it out a
 * pixel or two apart): one for the list's still skeleton, many once the button's icon is drawn. */
function coloursInside(rgb: Buffer, box: Box): number {
  const inset = 4;
  const rows: Buffer[] = [];
  for (let y = box.y + inset; y < box.y + box.height - inset; y += 1) {
    const start = (y * WINDOW.width + box.x + inset) * 3;
    rows.push(rgb.subarray(start, start + (box.width - 2 * inset) * 3));
  }
  return distinctColours(Buffer.concat(rows));
}

/** Seeds one sale into the program's folder and measures, on the same pages headless, where the
 * user clicks: the menu entry of the list and the row's share button. Answers the two boxes and
 * the text the dialog shows. */
async function seedAndMeasure(appDir: string): Promise<{ entry: Box; share: Box; text: string }> {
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
    const entry = await boxOf(page.getByRole("link", { name: "لیست فاکتورهای فروش" }));
    await page.getByRole("link", { name: "لیست فاکتورهای فروش" }).click();
    const share = page.getByRole("button", { name: "اشتراک‌گذاری فاکتور", exact: true });
    await share.waitFor();
    const shareBox = await boxOf(share);
    await share.click();
    await page.getByRole("button", { name: "کپی متن" }).waitFor();
    // The window is reached by keys from here: the dialog's layout may differ between the two
    // engines, its order of focus does not.
    for (const key of COPY_KEYS) await page.keyboard.press(key);
    const focused = await page.evaluate(() => document.activeElement?.textContent ?? "");
    if (focused !== "کپی متن") throw new Error(`the keys reach "${focused}", not the copy button`);
    const text = (await page.getByTestId("share-text").evaluate((node) => node.textContent)) ?? "";
    return { entry, share: shareBox, text };
  } finally {
    await browser.close();
    disconnectBridge();
    await host.stop();
  }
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
    const { entry, share, text } = await seedAndMeasure(join(config, IDENTIFIER));
    expect(text).toContain("۰۰۰۰۷");
    app = await launchApp(display, { XDG_CONFIG_HOME: config });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    const env = { ...process.env, DISPLAY: display.name };
    const click = (box: Box) => {
      const { x, y } = centreOf(box);
      return run("xdotool", ["mousemove", "--window", id!, String(x), String(y), "click", "1"], { env });
    };
    const drawn = (box: Box, what: string) =>
      poll(
        what,
        async () => coloursInside(await pixels(display, id!), box),
        (colours) => colours >= 4,
        60000,
        100,
      );
    await drawn(entry, "the menu entry of the list");
    await settledPage(display, id!, "the dashboard to render and settle");
    await click(entry);
    // The list stands still on its skeleton while a loaded machine reads the page: a click only
    // counts once the row's share button is drawn where it was measured.
    await drawn(share, "the row's share button");
    const list = await settledPage(display, id!, "the list to render and settle");
    await click(share);
    // The dialog and its shade cover most of the page, where the pointer's hover changes one button.
    const pageSize = list.length / 3;
    await poll(
      "the share dialog",
      async () => changedPixels(list, belowHeader(await pixels(display, id!)), 0),
      (changed) => changed > pageSize / 4,
      60000,
      100,
    );
    await settledPage(display, id!, "the share dialog to settle");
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
