// Page boxes printed and exported in a real browser: the print check page on a fresh test
// host whose save dialogs are answered in advance; the written files are read back from disk.
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { unzipSync } from "fflate";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results");
const PT_PER_MM = 72 / 25.4;
const PX_PER_MM = 96 / 25.4;

interface SaveRequest {
  title: string | null;
  defaultPath: string | null;
  filters: { name: string; extensions: string[] }[];
}

interface Opened {
  host: RunningHost;
  page: Page;
  errors: string[];
  dir: string;
  /** The save dialogs the host was asked to show, in order. */
  saveRequests(): SaveRequest[];
  toasts(): Promise<string[]>;
  close(): Promise<void>;
}

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

function saveRequestsOf(stderr: string): SaveRequest[] {
  return [...stderr.matchAll(/^dialog: save (.*)$/gm)].map((m) => JSON.parse(m[1]!) as SaveRequest);
}

/** The print check page; the save dialogs answer `answers` in order (a file name inside a fresh
 * folder, "cancel", or an absolute path as it stands). Every toast the page shows is recorded. */
async function openCheck(query: string, answers: string[]): Promise<Opened> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-print-export-"));
  const appDir = join(dir, "app");
  mkdirSync(join(appDir, "uploads"), { recursive: true });
  copyFileSync(join(REPO_ROOT, "ui", "public", "logo.png"), join(appDir, "uploads", "logo.png"));
  const args = answers.flatMap((a) => ["--dialog-answer", a === "cancel" || a.startsWith("/") ? a : join(dir, a)]);
  const host = await startHost({ binary: TESTHOST, appDir, args });
  const context = await hostContext(browser, host);
  await context.addInitScript(() => {
    // Each toast once, and each text a loading toast changes to.
    const seen: string[] = [];
    const last = new WeakMap<Element, string>();
    (window as unknown as { __toasts: string[] }).__toasts = seen;
    new MutationObserver(() => {
      for (const el of document.querySelectorAll("[data-sonner-toast]")) {
        const text = el.textContent ?? "";
        if (text && last.get(el) !== text) {
          last.set(el, text);
          seen.push(text);
        }
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}/checks/index.html?page=print${query ? `&${query}` : ""}`);
  await expect.poll(() => page.getByTestId("check-status").textContent(), { timeout: 60000 }).toBe("ready");
  return {
    host,
    page,
    errors,
    dir,
    saveRequests: () => saveRequestsOf(host.stderr()),
    toasts: () => page.evaluate(() => [...(window as unknown as { __toasts: string[] }).__toasts]),
    close: async () => {
      await context.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

async function waitForToast(opened: Opened, text: string): Promise<void> {
  await expect.poll(async () => (await opened.toasts()).some((t) => t.includes(text)), { timeout: 60000 }).toBe(true);
}

async function idle(page: Page): Promise<void> {
  await expect.poll(() => page.getByTestId("is-exporting").textContent(), { timeout: 60000 }).toBe("false");
}

/** Width and height in points of each page of a PDF, from its MediaBox entries. */
function pdfPageSizes(bytes: Buffer): [number, number][] {
  const text = bytes.toString("latin1");
  return [...text.matchAll(/\/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\]/g)].map((m) => [
    Number(m[3]) - Number(m[1]),
    Number(m[4]) - Number(m[2]),
  ]);
}

function pngSize(bytes: Uint8Array): { width: number; height: number } {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  expect([...bytes.subarray(0, 8)]).toEqual(signature);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  return { width: view.getUint32(16), height: view.getUint32(20) };
}

/** The layout size in CSS pixels of each page box. */
function boxSizes(page: Page): Promise<{ width: number; height: number }[]> {
  return page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>("[data-page-index]")].map((b) => ({ width: b.offsetWidth, height: b.offsetHeight })),
  );
}

const mm = (pt: number) => pt / PT_PER_MM;

interface Area {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The share of pixels in an area of the page (in CSS pixels; the image has twice as many)
 * with a channel darker than `below`, decoded by the browser. */
function inkedShare(page: Page, png: Buffer, area: Area, below: number): Promise<number> {
  return page.evaluate(
    async ({ b64, area, below }) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const canvas = document.createElement("canvas");
      canvas.width = img.width;
      canvas.height = img.height;
      const ctx = canvas.getContext("2d")!;
      ctx.drawImage(img, 0, 0);
      const data = ctx.getImageData(area.x * 2, area.y * 2, area.width * 2, area.height * 2).data;
      let count = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i]! < below || data[i + 1]! < below || data[i + 2]! < below) count++;
      return count / (data.length / 4);
    },
    { b64: png.toString("base64"), area, below },
  );
}

describe("PDF pages", () => {
  it.each([
    {
      doc: "a4x2",
      file: "invoice-preview.pdf",
      title: "ذخیره فاکتور PDF",
      pages: [
        [210, 297],
        [210, 297],
      ],
    },
    { doc: "a4", file: "invoice-preview.pdf", title: "ذخیره فاکتور PDF", pages: [[210, 297]] },
    { doc: "a5", file: "invoice-preview.pdf", title: "ذخیره فاکتور PDF", pages: [[148, 210]] },
    { doc: "a5l", file: "check-sheet-A5L.pdf", title: "ذخیره PDF برگهٔ وارسی", pages: [[210, 148]] },
    // The roll: 72 mm wide, as tall as the rendered receipt.
    { doc: "roll", file: "invoice-preview.pdf", title: "ذخیره فاکتور PDF", pages: "receipt" as const },
  ])("$doc", async ({ doc, file, title, pages }) => {
    const opened = await openCheck(`doc=${doc}`, ["out.pdf"]);
    try {
      await opened.page.getByTestId("pdf").click();
      await waitForToast(opened, "PDF با موفقیت ذخیره شد");
      await idle(opened.page);
      expect(opened.saveRequests()).toEqual([{ title, defaultPath: file, filters: [{ name: "PDF File", extensions: ["pdf"] }] }]);
      const sizes = pdfPageSizes(readFileSync(join(opened.dir, "out.pdf"))).map(([w, h]) => [mm(w), mm(h)]);
      let expected = pages === "receipt" ? [] : pages;
      if (pages === "receipt") {
        const [box] = await boxSizes(opened.page);
        expect(box!.width).toBe(Math.round(72 * PX_PER_MM));
        expected = [[72, box!.height / PX_PER_MM]];
      }
      expect(sizes.length).toBe(expected.length);
      sizes.forEach(([w, h], i) => {
        expect(w).toBeCloseTo(expected[i]![0]!, 0);
        expect(Math.abs(h! - expected[i]![1]!)).toBeLessThan(0.5);
      });
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });
});

describe("PNG and ZIP", () => {
  it("one box gives one PNG of twice its pixels", async () => {
    const opened = await openCheck("doc=a4&number=00042", ["page.png"]);
    try {
      await opened.page.getByTestId("png").click();
      await waitForToast(opened, "تصویر با موفقیت ذخیره شد");
      expect(opened.saveRequests()).toEqual([
        { title: "ذخیره تصویر فاکتور", defaultPath: "invoice-00042.png", filters: [{ name: "PNG Image", extensions: ["png"] }] },
      ]);
      const [box] = await boxSizes(opened.page);
      const bytes = readFileSync(join(opened.dir, "page.png"));
      expect(pngSize(bytes)).toEqual({ width: box!.width * 2, height: box!.height * 2 });
      // Dark ink on the white page, whatever the screen's theme: the text block is drawn.
      const text = await opened.page.evaluate(() => {
        const b = document.querySelector<HTMLElement>("[data-page-index]")!.getBoundingClientRect();
        const p = document.querySelector<HTMLElement>("[data-page-index] p")!.getBoundingClientRect();
        return { x: p.left - b.left, y: p.top - b.top, width: p.width, height: p.height };
      });
      expect(await inkedShare(opened.page, bytes, text, 100)).toBeGreaterThan(0.02);
      expect(await inkedShare(opened.page, bytes, { x: 0, y: box!.height - 40, width: box!.width, height: 40 }, 250)).toBe(0);
      mkdirSync(SHOTS, { recursive: true });
      copyFileSync(join(opened.dir, "page.png"), join(SHOTS, "print-export-a4.png"));
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it('two boxes give a ZIP of stored "-page-1.png" and "-page-2.png", with the progress shown', async () => {
    const opened = await openCheck("doc=a4x2", ["pages.zip"]);
    try {
      await opened.page.getByTestId("png").click();
      await waitForToast(opened, "تصاویر با موفقیت ذخیره شدند");
      expect(opened.saveRequests()).toEqual([
        {
          title: "ذخیره تصاویر فاکتور",
          defaultPath: "invoice-preview-images.zip",
          filters: [{ name: "ZIP Archive", extensions: ["zip"] }],
        },
      ]);
      const bytes = new Uint8Array(readFileSync(join(opened.dir, "pages.zip")));
      const entries = unzipSync(bytes);
      expect(Object.keys(entries)).toEqual(["invoice-preview-page-1.png", "invoice-preview-page-2.png"]);
      const [box] = await boxSizes(opened.page);
      for (const png of Object.values(entries)) expect(pngSize(png)).toEqual({ width: box!.width * 2, height: box!.height * 2 });
      // The first local header's compression method: 0, stored.
      expect(new DataView(bytes.buffer).getUint16(8, true)).toBe(0);
      expect((await opened.toasts()).some((t) => t.includes("۱ از ۲"))).toBe(true);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("draws the uploaded logo into the image", async () => {
    const opened = await openCheck("doc=logo", ["logo.png"]);
    try {
      const logo = opened.page.getByTestId("logo");
      await expect.poll(() => logo.evaluate((img: HTMLImageElement) => img.naturalWidth), { timeout: 60000 }).toBeGreaterThan(0);
      const rect = await opened.page.evaluate(() => {
        const box = document.querySelector<HTMLElement>("[data-page-index]")!.getBoundingClientRect();
        const img = document.querySelector<HTMLElement>("[data-testid=logo]")!.getBoundingClientRect();
        return { x: img.left - box.left, y: img.top - box.top, width: img.width, height: img.height };
      });
      await opened.page.getByTestId("png").click();
      await waitForToast(opened, "تصویر با موفقیت ذخیره شد");
      expect(await inkedShare(opened.page, readFileSync(join(opened.dir, "logo.png")), rect, 240)).toBeGreaterThan(0.05);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });
});

describe("print", () => {
  it.each([
    { doc: "a4", sheet: "A4 portrait 210x297 mm" },
    { doc: "a5", sheet: "A5 portrait 148x210 mm" },
    { doc: "a5l", sheet: "A5 landscape 210x148 mm" },
    { doc: "roll", sheet: "receipt" },
  ])("$doc asks the host for its sheet before the dialog", async ({ doc, sheet }) => {
    const opened = await openCheck(`doc=${doc}`, []);
    try {
      let expected = sheet;
      if (sheet === "receipt") {
        const [box] = await boxSizes(opened.page);
        const heightMm = Math.round((box!.height / PX_PER_MM) * 10) / 10;
        expected = `72mm portrait 72x${heightMm} mm`;
      }
      await opened.page.getByTestId("print").click();
      await expect.poll(() => opened.host.stderr(), { timeout: 60000 }).toContain(`print: page ${expected}\n`);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });
});

describe("names, answers and refusals", () => {
  it('proposes "1403_12" for the number "1403/12" and makes no folder', async () => {
    const opened = await openCheck(`doc=a4x2&number=${encodeURIComponent("1403/12")}`, ["named.pdf", "named.zip"]);
    try {
      await opened.page.getByTestId("pdf").click();
      await waitForToast(opened, "PDF با موفقیت ذخیره شد");
      await idle(opened.page);
      await opened.page.getByTestId("png").click();
      await waitForToast(opened, "تصاویر با موفقیت ذخیره شدند");
      expect(opened.saveRequests().map((r) => r.defaultPath)).toEqual(["invoice-1403_12.pdf", "invoice-1403_12-images.zip"]);
      expect(Object.keys(unzipSync(new Uint8Array(readFileSync(join(opened.dir, "named.zip")))))).toEqual([
        "invoice-1403_12-page-1.png",
        "invoice-1403_12-page-2.png",
      ]);
      expect(readdirSync(opened.dir).sort()).toEqual(["app", "named.pdf", "named.zip"]);
    } finally {
      await opened.close();
    }
  });

  it("a cancelled dialog writes no file and shows no message", async () => {
    const opened = await openCheck("doc=a4", ["cancel"]);
    try {
      await opened.page.getByTestId("pdf").click();
      await expect.poll(() => opened.saveRequests().length, { timeout: 60000 }).toBe(1);
      await idle(opened.page);
      expect(await opened.toasts()).toEqual([]);
      expect(readdirSync(opened.dir)).toEqual(["app"]);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("a failed write shows the error and clears the busy state", async () => {
    const opened = await openCheck("doc=a4", ["/nonexistent-folder-for-vorna/x.pdf"]);
    try {
      await opened.page.getByTestId("pdf").click();
      await waitForToast(opened, "خطا در ایجاد PDF: ");
      await idle(opened.page);
      await expect.poll(() => opened.page.getByTestId("pdf").isEnabled(), { timeout: 60000 }).toBe(true);
      expect(existsSync("/nonexistent-folder-for-vorna")).toBe(false);
    } finally {
      await opened.close();
    }
  });

  it("refuses a page whose content does not fit, outlines it, and offers no dialog", async () => {
    const opened = await openCheck("doc=a4x2&overflow=2", ["never.pdf", "never.zip"]);
    try {
      const refusal = "محتوای صفحهٔ ۲ در کاغذ جا نمی‌شود";
      for (const [i, action] of ["pdf", "png", "print"].entries()) {
        await opened.page.getByTestId(action).click();
        await expect.poll(async () => (await opened.toasts()).filter((t) => t === refusal).length, { timeout: 60000 }).toBe(i + 1);
        await idle(opened.page);
      }
      expect(
        await opened.page.locator("[data-overflowing=true]").evaluateAll((els) => els.map((e) => e.getAttribute("data-page-index"))),
      ).toEqual(["1"]);
      expect(opened.saveRequests()).toEqual([]);
      expect(readdirSync(opened.dir)).toEqual(["app"]);
      expect(await opened.toasts()).toEqual([refusal, refusal, refusal]);
    } finally {
      await opened.close();
    }
  });

  it("starts one export however often it is asked, and none while the layout is measured", async () => {
    const opened = await openCheck("doc=a4x2&measuring=1", ["once.pdf", "twice.pdf"]);
    try {
      for (const action of ["print", "pdf", "png"])
        await expect.poll(() => opened.page.getByTestId(action).isDisabled(), { timeout: 60000 }).toBe(true);
      await opened.page.getByTestId("end-measuring").click();
      await expect.poll(() => opened.page.getByTestId("pdf").isEnabled(), { timeout: 60000 }).toBe(true);
      // Two clicks in one task: the second finds the first running.
      await opened.page.getByTestId("pdf").evaluate((button: HTMLElement) => {
        button.click();
        button.click();
      });
      await waitForToast(opened, "PDF با موفقیت ذخیره شد");
      await idle(opened.page);
      expect(opened.saveRequests().length).toBe(1);
      expect(readdirSync(opened.dir).sort()).toEqual(["app", "once.pdf"]);
    } finally {
      await opened.close();
    }
  });
});
