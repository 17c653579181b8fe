// An invoice's pages in the real desktop window: the print page saves an A5 invoice of two
// pages and more as PDF, as a ZIP of page PNGs and prints it through GTK's print dialog, one
// sheet per page box, and an 80 mm receipt as a PDF 72 mm wide; the detail page is drawn. The
// book is seeded through the data layer against a headless host first, then opened by the
// window.
import { execFile } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { repoRoot } from "./app";
import { promisify } from "node:util";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { closeDb } from "../../../ui/data";
import { lineOf, seedPrintSale, startPrintHost } from "../../../ui/e2e/support/invoicePrint";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { isWholePdf, isWholePng, isWholeZip, pdfSheets, pngSize, zipEntries } from "./documentFiles";
import { PROGRAM_TITLE, settledPage } from "./pageArea";
import { type Display, poll, screenshot, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);
const LONG = "شرح بلند کالا برای آزمون صفحه‌بندی که در چند سطر می‌شکند و جای بیشتری از برگه می‌گیرد";

interface Book {
  /** Every file of the seeded program folder, by its path inside it. */
  files: Record<string, string>;
  a5: { id: string; invoiceNumber: string };
  roll: { id: string };
}

function filesUnder(root: string): Record<string, string> {
  const files: Record<string, string> = {};
  const walk = (dir: string) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files[relative(root, path)] = path;
    }
  };
  walk(root);
  return files;
}

/** A business with logo, stamp and signature, a long A5 sale and a short 80 mm one. */
async function seedBook(into: string): Promise<Book> {
  const host = await startPrintHost({ showMascot: false });
  try {
    const a5 = await seedPrintSale(
      Array.from({ length: 24 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONG}`)),
      { paperSize: "A5", invoiceNumber: "A5-1", invoiceNumberOverride: "A5-1" },
      [{ date: "۱۴۰۳/۰۵/۰۲", amount: 50000, description: "پیش‌پرداخت" }],
    );
    const roll = await seedPrintSale([lineOf(1), lineOf(2)], { paperSize: "80mm" });
    // The connection's close leaves the database whole in its file.
    await closeDb();
    cpSync(host.host.appDir, into, { recursive: true });
    return { files: filesUnder(into), a5: { id: a5.id, invoiceNumber: "A5-1" }, roll: { id: roll.id } };
  } finally {
    await host.stop();
  }
}

/** The share of the area's pixels in the logo's red. */
async function redShare(png: Buffer, area: { x: number; y: number; width: number; height: number }): Promise<number> {
  const { stdout } = await new Promise<{ stdout: Buffer }>((resolve, reject) => {
    const child = execFile(
      "convert",
      ["png:-", "-crop", `${area.width}x${area.height}+${area.x}+${area.y}`, "+repage", "-alpha", "remove", "-depth", "8", "rgb:-"],
      { encoding: "buffer", maxBuffer: 64 * 1024 * 1024 },
      (error, out) => (error ? reject(error) : resolve({ stdout: out })),
    );
    child.stdin!.end(png);
  });
  let red = 0;
  for (let i = 0; i + 2 < stdout.length; i += 3) {
    if (stdout[i]! > 180 && stdout[i + 1]! < 100 && stdout[i + 2]! < 100) red += 1;
  }
  return stdout.length ? red / (stdout.length / 3) : 0;
}

function mm(value: number): number {
  return Math.round(value * 2) / 2;
}

describe("the invoice print page in the desktop window", () => {
  let display: Display;
  let book: Book;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  const folder = () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-invoice-print-window-"));
    dirs.push(dir);
    return dir;
  };

  beforeAll(async () => {
    book = await seedBook(folder());
    display = await startXvfb();
  });
  afterEach(async () => {
    await window?.dispose();
    window = undefined;
  });
  afterAll(async () => {
    await display?.stop();
    for (const dir of dirs) rmSync(dir, { recursive: true, force: true });
  });

  async function open(id: string, clicks: string, args: string[]): Promise<{ boxes: number }> {
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=invoice-print&id=${encodeURIComponent(id)}&click=${clicks}&report=box-count`,
      args,
      appFiles: book.files,
    });
    const boxes = Number(await window.waitForCheck("report box-count", 120000));
    return { boxes };
  }

  it("saves the A5 invoice as a PDF of one 148 x 210 mm sheet per page box", async () => {
    const file = join(folder(), "invoice.pdf");
    const { boxes } = await open(book.a5.id, "export-menu,export-pdf", ["--dialog-answer", file]);
    expect(boxes).toBeGreaterThanOrEqual(2);
    const sheets = pdfSheets(await wholeFile(file, isWholePdf, 120000));
    expect(sheets.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [148, 210]));
    await expect.poll(() => window!.stderr()).toContain(`"defaultPath":"invoice-${book.a5.invoiceNumber}.pdf"`);
    expect(window!.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("saves the A5 invoice's pages as a ZIP of PNGs with the logo, stamp and signature drawn", async () => {
    const file = join(folder(), "pages.zip");
    const { boxes } = await open(book.a5.id, "export-menu,export-png", ["--dialog-answer", file]);
    const entries = zipEntries(await wholeFile(file, isWholeZip, 120000));
    const names = Object.keys(entries);
    expect(names).toEqual(Array.from({ length: boxes }, (_, i) => `invoice-${book.a5.invoiceNumber}-page-${i + 1}.png`));
    for (const bytes of Object.values(entries)) {
      const png = Buffer.from(bytes);
      expect(isWholePng(png)).toBe(true);
      // A5 at 96 pixels to the inch is 559.4 CSS pixels wide; the bitmap is twice that.
      expect(Math.abs(pngSize(png).width - 2 * 559.4)).toBeLessThan(3);
    }
    // The uploaded images (the program's red logo stands for all three) are drawn inline: the
    // first page's header holds the logo, the last page's foot the stamp and signature.
    const first = Buffer.from(entries[names[0]!]!);
    const last = Buffer.from(entries[names[names.length - 1]!]!);
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    writeFileSync(join(repoRoot, "test-results", "desktop-invoice-page-1.png"), first);
    writeFileSync(join(repoRoot, "test-results", "desktop-invoice-page-last.png"), last);
    const { width, height } = pngSize(first);
    expect(await redShare(first, { x: 0, y: 0, width, height: Math.round(height / 4) })).toBeGreaterThan(0.001);
    expect(await redShare(last, { x: 0, y: Math.round(height / 4), width, height: height - Math.round(height / 4) })).toBeGreaterThan(
      0.001,
    );
  });

  it("prints the A5 invoice through the print dialog, one sheet per page box", async () => {
    const file = join(folder(), "printed.pdf");
    const { boxes } = await open(book.a5.id, "print-button", ["--print-to-file", file]);
    await window!.waitForCheck("click print-button");
    const [dialog] = await poll(
      "the print dialog",
      () => windowsTitled(display, "Print"),
      (ids) => ids.length === 1,
      60000,
      200,
    );
    await run("xdotool", ["windowfocus", "--sync", dialog!, "key", "Return"], { env: { ...process.env, DISPLAY: display.name } });
    await poll(
      "the print to end",
      async () => window!.stderr(),
      (text) => /print: (finished|failed)/.test(text),
      120000,
      200,
    );
    expect(window!.stderr()).not.toContain("print: failed");
    const sheets = pdfSheets(await wholeFile(file, isWholePdf, 60000));
    expect(sheets.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [148, 210]));
  });

  it("saves the 80 mm receipt as one PDF sheet 72 mm wide, as tall as the receipt", async () => {
    const file = join(folder(), "receipt.pdf");
    const { boxes } = await open(book.roll.id, "export-menu,export-pdf", ["--dialog-answer", file]);
    expect(boxes).toBe(1);
    const sheets = pdfSheets(await wholeFile(file, isWholePdf, 120000));
    expect(sheets).toHaveLength(1);
    expect(sheets[0]!.widthMm).toBeCloseTo(72, 1);
    expect(sheets[0]!.heightMm).toBeGreaterThan(40);
    expect(sheets[0]!.heightMm).toBeLessThan(200);
  });

  it("draws the detail page of a sale with a payment", async () => {
    window = await openCheckWindow(display, {
      startPath: `/dashboard/invoices/preview?id=${encodeURIComponent(book.a5.id)}`,
      appFiles: book.files,
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    await settledPage(display, id!, "the detail page to render and settle", 60000);
    const shot = join(repoRoot, "test-results", "desktop-invoice-detail.png");
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    await screenshot(display, id!, shot);
    expect(statSync(shot).size).toBeGreaterThan(0);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
