// A purchase's pages in the real desktop window: the print page saves an A5 purchase of
// several pages as PDF and prints it through GTK's print dialog, one 148 x 210 mm sheet per
// page box, and an 80 mm roll as one PDF sheet 72 mm wide and as tall as the receipt. The
// book is seeded through the data layer against a headless host first, then opened by the
// window.
import { execFile } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { promisify } from "node:util";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { addSupplier, closeDb, issuePurchase, type LineItem } from "../../../ui/data";
import { startPrintHost } from "../../../ui/e2e/support/invoicePrint";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { type Display, poll, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);
const LONG = "شرح بلند کالای خریداری‌شده برای آزمون صفحه‌بندی فاکتور خرید که در چند سطر می‌شکند";

interface Book {
  files: Record<string, string>;
  a5: { id: string; number: string };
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

const lineOf = (n: number, description: string): LineItem => ({
  id: crypto.randomUUID(),
  description,
  extraDescriptions: [],
  quantity: 1,
  unit: "عدد",
  unitPrice: 1000 * n,
  total: 1000 * n,
  discountType: "fixed",
  discountValue: 0,
});

async function seedPurchase(supplier: { id: string; name: string }, items: LineItem[]) {
  const total = items.reduce((sum, item) => sum + item.total, 0);
  const issued = await issuePurchase(
    {
      supplier,
      issueDate: "۱۴۰۳/۰۴/۰۱",
      currency: "IRT",
      dateType: "fa",
      items,
      discountType: "fixed",
      discountValue: 0,
      taxRate: 0,
      calculations: { subtotal: total, discountAmount: 0, amountAfterDiscount: total, taxAmount: 0, total },
      paymentData: [],
    },
    {},
  );
  return issued.purchase;
}

/** A business with a logo, a long purchase and a short one. */
async function seedBook(into: string): Promise<Book> {
  const host = await startPrintHost({ showMascot: false });
  try {
    const party = await addSupplier({ id: crypto.randomUUID(), name: "تامین‌کننده پنجره", phone: "09127776655" });
    const supplier = { id: party.id, name: "تامین‌کننده پنجره" };
    const a5 = await seedPurchase(
      supplier,
      Array.from({ length: 24 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONG}`)),
    );
    const roll = await seedPurchase(supplier, [lineOf(1, "پیچ"), lineOf(2, "مهره")]);
    // The connection's close leaves the database whole in its file.
    await closeDb();
    cpSync(host.host.appDir, into, { recursive: true });
    return { files: filesUnder(into), a5: { id: a5.id, number: String(a5.purchaseNumber) }, roll: { id: roll.id } };
  } finally {
    await host.stop();
  }
}

const mm = (value: number) => Math.round(value * 2) / 2;

describe("the purchase print page in the desktop window", () => {
  let display: Display;
  let book: Book;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  const folder = () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-purchase-print-window-"));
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

  async function open(id: string, paper: string, clicks: string, args: string[]): Promise<number> {
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=purchase-print&id=${encodeURIComponent(id)}&paper=${paper}&click=${clicks}&report=box-count`,
      args,
      appFiles: book.files,
    });
    return Number(await window.waitForCheck("report box-count", 120000));
  }

  it("saves the A5 purchase as a PDF of one 148 x 210 mm sheet per page box", async () => {
    const file = join(folder(), "purchase.pdf");
    const boxes = await open(book.a5.id, "A5", "export-menu,export-pdf", ["--dialog-answer", file]);
    expect(boxes).toBeGreaterThanOrEqual(2);
    const sheets = pdfSheets(await wholeFile(file, isWholePdf, 120000));
    expect(sheets.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [148, 210]));
    await expect.poll(() => window!.stderr()).toContain(`"defaultPath":"purchase-${book.a5.number}.pdf"`);
    expect(window!.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("prints the A5 purchase through the print dialog, one sheet per page box", async () => {
    const file = join(folder(), "printed.pdf");
    const boxes = await open(book.a5.id, "A5", "print-button", ["--print-to-file", file]);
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

  it("saves the 80 mm roll as one PDF sheet 72 mm wide, as tall as the receipt", async () => {
    const file = join(folder(), "roll.pdf");
    const boxes = await open(book.roll.id, "80mm", "export-menu,export-pdf", ["--dialog-answer", file]);
    expect(boxes).toBe(1);
    const sheets = pdfSheets(await wholeFile(file, isWholePdf, 120000));
    expect(sheets).toHaveLength(1);
    expect(sheets[0]!.widthMm).toBeCloseTo(72, 1);
    expect(sheets[0]!.heightMm).toBeGreaterThan(60);
    expect(sheets[0]!.heightMm).toBeLessThan(400);
  });
});
