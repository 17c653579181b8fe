// A customer's statement in the real desktop window: saved as a PDF through the native save
// dialog, one A4 sheet per page box with the pages' text drawn, and printed through GTK's print
// dialog on the same sheets. The book is seeded through the data layer against a headless host
// first, then opened by the window.
import { execFile } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { promisify } from "node:util";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { closeDb, type PaymentRecord } from "../../../ui/data";
import { seedCustomer } from "../../../ui/e2e/support/customers";
import { startInvoiceHost } from "../../../ui/e2e/support/invoice";
import { seedSale } from "../../../ui/e2e/support/invoiceList";
import { monthDates } from "../../../ui/e2e/support/statement";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { type Display, poll, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);
const { day, from, to } = monthDates();
// Enough documents with a payment each for a second page.
const DOCUMENTS = 24;

interface Book {
  files: Record<string, string>;
  customerId: string;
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

async function seedBook(into: string): Promise<Book> {
  const host = await startInvoiceHost();
  try {
    const customer = await seedCustomer({ name: "مشتری صورت‌حساب پنجره" });
    for (let i = 0; i < DOCUMENTS; i += 1) {
      const payment: PaymentRecord = { date: day(1 + (i % 28)), amount: 100, description: "" };
      await seedSale({ customer, total: 1000 + i, issueDate: day(1 + (i % 28)), number: `W-${i + 1}`, payments: [payment] });
    }
    // The connection's close leaves the database whole in its file.
    await closeDb();
    cpSync(host.host.appDir, into, { recursive: true });
    return { files: filesUnder(into), customerId: customer.id };
  } finally {
    await host.stop();
  }
}

/** The JPEG pictures a PDF of captured pages holds, in file order. */
function pdfJpegs(pdf: Buffer): Buffer[] {
  const out: Buffer[] = [];
  let at = 0;
  for (;;) {
    const filter = pdf.indexOf("/DCTDecode", at, "latin1");
    if (filter < 0) return out;
    const start = pdf.indexOf(Buffer.from([0xff, 0xd8, 0xff]), filter);
    const end = pdf.indexOf("endstream", start, "latin1");
    if (start < 0 || end < 0) return out;
    const eoi = pdf.subarray(start, end).lastIndexOf(Buffer.from([0xff, 0xd9]));
    out.push(pdf.subarray(start, start + eoi + 2));
    at = end;
  }
}

/** The share of the picture's pixels that are not near white. */
async function inkOf(jpeg: Buffer): Promise<number> {
  const { stdout } = await new Promise<{ stdout: Buffer }>((resolve, reject) => {
    const child = execFile(
      "convert",
      ["jpg:-", "-depth", "8", "rgb:-"],
      { encoding: "buffer", maxBuffer: 128 * 1024 * 1024 },
      (error, out) => (error ? reject(error) : resolve({ stdout: out })),
    );
    child.stdin!.end(jpeg);
  });
  let ink = 0;
  for (let i = 0; i + 2 < stdout.length; i += 3) if (stdout[i]! < 160 && stdout[i + 1]! < 160 && stdout[i + 2]! < 160) ink += 1;
  return stdout.length ? ink / (stdout.length / 3) : 0;
}

const mm = (value: number) => Math.round(value * 2) / 2;

describe("the customer statement in the desktop window", () => {
  let display: Display;
  let book: Book;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  const folder = () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-statement-window-"));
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

  async function open(clicks: string, args: string[]): Promise<number> {
    const query = new URLSearchParams({
      page: "customer-statement",
      customerId: book.customerId,
      from,
      to,
      click: clicks,
      report: "box-count",
    });
    window = await openCheckWindow(display, { startPath: `/checks/index.html?${query}`, args, appFiles: book.files });
    return Number(await window.waitForCheck("report box-count", 120000));
  }

  it("saves the statement as a PDF of A4 sheets, one per page box, with the pages drawn", async () => {
    const file = join(folder(), "statement.pdf");
    const boxes = await open("statement-produce,statement-pdf", ["--dialog-answer", file]);
    expect(boxes).toBeGreaterThanOrEqual(2);
    const pdf = await wholeFile(file, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [210, 297]));
    await expect.poll(() => window!.stderr()).toContain('"defaultPath":"invoice-statement-مشتری صورت‌حساب پنجره.pdf"');
    const pictures = pdfJpegs(pdf);
    expect(pictures).toHaveLength(boxes);
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    writeFileSync(join(repoRoot, "test-results", "desktop-statement-page-1.jpg"), pictures[0]!);
    // Rows of Persian text on every sheet: well above a blank page's share of dark pixels.
    for (const picture of pictures) expect(await inkOf(picture)).toBeGreaterThan(0.005);
    expect(window!.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("prints the statement through the print dialog, one A4 sheet per page box", async () => {
    const file = join(folder(), "printed.pdf");
    const boxes = await open("statement-produce,statement-print", ["--print-to-file", file]);
    await window!.waitForCheck("click statement-print", 120000);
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
    expect(sheets.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [210, 297]));
  });
});
