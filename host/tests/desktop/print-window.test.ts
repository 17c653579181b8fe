// Page boxes in the real desktop window (the test host's print and table check pages): the
// exported PDF, PNG, ZIP and XLSX files read back from disk, and printing through GTK's print
// dialog to a PDF file, one sheet per box of the paper's size.
import { execFile } from "node:child_process";
import { copyFile, mkdir, mkdtemp } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import ExcelJS from "exceljs";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { inkShare, isWholePdf, isWholePng, isWholeZip, pdfSheets, pngSize, type Sheet, zipEntries } from "./documentFiles";
import { type Display, poll, screenshot, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);
const LOGO = join(repoRoot, "ui/public/logo.png");
const SHOTS = join(repoRoot, "test-results");

/** Millimetres of paper, to half a millimetre (points are rounded by both PDF writers). */
function expectSheets(got: Sheet[], want: Array<[number, number]>): void {
  expect(got.map((s) => [Math.round(s.widthMm * 2) / 2, Math.round(s.heightMm * 2) / 2])).toEqual(want);
}

/** Focuses the window and sends it keys or text the way a keyboard does (XTEST): GTK ignores
 * synthetic events sent to a window. */
async function keys(display: Display, id: string, ...args: string[]): Promise<void> {
  await run("xdotool", ["windowfocus", "--sync", id, ...args], { env: { ...process.env, DISPLAY: display.name } });
}

async function shoot(display: Display, id: string, name: string): Promise<void> {
  await mkdir(SHOTS, { recursive: true });
  await screenshot(display, id, join(SHOTS, name));
}

describe("page boxes in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterEach(async () => {
    await window?.dispose();
    window = undefined;
  });
  afterAll(async () => {
    await display?.stop();
  });

  async function exportFrom(query: string, file: string, whole: (bytes: Buffer) => boolean): Promise<Buffer> {
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=print&${query}`,
      args: ["--dialog-answer", file],
      appFiles: { "uploads/logo.png": LOGO },
    });
    await window.waitForCheck("status ready");
    const bytes = await wholeFile(file, whole);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
    return bytes;
  }

  it.each([
    [
      "A4, two pages",
      "doc=a4x2",
      [
        [210, 297],
        [210, 297],
      ],
    ],
    ["A5", "doc=a5", [[148, 210]]],
    ["A5 landscape", "doc=a5l", [[210, 148]]],
  ] as const)("saves a PDF of %s at the paper's size", async (_, query, sheets) => {
    const file = join(await tmpFolder(), "document.pdf");
    const pdf = await exportFrom(`${query}&click=pdf`, file, isWholePdf);
    expectSheets(
      pdfSheets(pdf),
      sheets.map(([w, h]) => [w, h]),
    );
  });

  it("saves a roll's PDF 72 mm wide and as tall as the receipt", async () => {
    const file = join(await tmpFolder(), "receipt.pdf");
    const pdf = await exportFrom("doc=roll&click=pdf", file, isWholePdf);
    const sheets = pdfSheets(pdf);
    expect(sheets).toHaveLength(1);
    expect(sheets[0]!.widthMm).toBeCloseTo(72, 1);
    // Fourteen lines of receipt: far shorter than the 200 mm the PDF starts with.
    expect(sheets[0]!.heightMm).toBeGreaterThan(40);
    expect(sheets[0]!.heightMm).toBeLessThan(190);
  });

  it("saves one box as a PNG of twice its pixels, with the logo drawn", async () => {
    const file = join(await tmpFolder(), "logo.png");
    const png = await exportFrom("doc=logo&click=png", file, isWholePng);
    const { width, height } = pngSize(png);
    // A4 at 96 pixels to the inch is 793.7 x 1122.5 CSS pixels; the bitmap is twice that.
    expect(Math.abs(width - 2 * 793.7)).toBeLessThan(3);
    expect(Math.abs(height - 2 * 1122.5)).toBeLessThan(3);
    // The logo sits 32 px in from the top right corner, 96 px square (twice that in the bitmap):
    // without an inlined image that square stays white.
    const logoArea = { x: width - 2 * (32 + 96), y: 2 * 32, width: 2 * 96, height: 2 * 96 };
    expect(await inkShare(file, logoArea)).toBeGreaterThan(0.1);
    await copyFile(file, join(SHOTS, "desktop-export-logo.png")).catch(() => undefined);
  });

  it("saves two boxes as a ZIP of page 1 and page 2", async () => {
    const file = join(await tmpFolder(), "pages.zip");
    const zip = await exportFrom("doc=a4x2&number=1403/12&click=png", file, isWholeZip);
    const entries = zipEntries(zip);
    expect(Object.keys(entries)).toEqual(["invoice-1403_12-page-1.png", "invoice-1403_12-page-2.png"]);
    for (const bytes of Object.values(entries)) {
      expect(isWholePng(Buffer.from(bytes))).toBe(true);
      expect(Math.abs(pngSize(Buffer.from(bytes)).width - 2 * 793.7)).toBeLessThan(3);
    }
    await expect.poll(() => window!.stderr()).toContain('"defaultPath":"invoice-1403_12-images.zip"');
  });

  it("saves an XLSX through GTK's own save dialog", async () => {
    const folder = await tmpFolder();
    const file = join(folder, "customers-typed.xlsx");
    window = await openCheckWindow(display, {
      startPath: "/checks/index.html?page=table&click=export-table,export-table-xlsx,export-table-xlsx-all",
    });
    await window.waitForCheck("click export-table-xlsx-all");
    const [dialog] = await poll(
      "the save dialog",
      () => windowsStarting(display, "ذخیره"),
      (ids) => ids.length === 1,
      60000,
      200,
    );
    await shoot(display, dialog!, "desktop-save-dialog.png");
    // The name field has the focus with the proposed name: a typed path replaces it.
    await keys(display, dialog!, "key", "ctrl+a");
    await keys(display, dialog!, "type", "--delay", "20", file);
    await keys(display, dialog!, "key", "Return");
    const bytes = await wholeFile(file, isWholeZip);
    const book = new ExcelJS.Workbook();
    await book.xlsx.load(new Uint8Array(bytes).buffer);
    const sheet = book.worksheets[0]!;
    expect(sheet.name).toBe("مشتریان");
    expect(sheet.views[0]?.rightToLeft).toBe(true);
    expect(sheet.rowCount).toBeGreaterThan(1);
  });

  it.each([
    ["A5", "doc=a5", [[148, 210]]],
    [
      "A4, two pages",
      "doc=a4x2",
      [
        [210, 297],
        [210, 297],
      ],
    ],
    ["A5 landscape", "doc=a5l", [[210, 148]]],
  ] as const)("prints %s through the print dialog, one sheet per box", async (what, query, sheets) => {
    const file = join(await tmpFolder(), "printed.pdf");
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=print&${query}&click=print`,
      args: ["--print-to-file", file],
    });
    await window.waitForCheck("click print");
    const [dialog] = await poll(
      "the print dialog",
      () => windowsTitled(display, "Print"),
      (ids) => ids.length === 1,
      60000,
      200,
    );
    expect(window.stderr()).toContain("print: dialog on ");
    if (what === "A5") await shoot(display, dialog!, "desktop-print-dialog.png");
    await keys(display, dialog!, "key", "Return");
    await poll(
      "the print to end",
      async () => window!.stderr(),
      (text) => /print: (finished|failed)/.test(text),
      60000,
      200,
    );
    expect(window.stderr()).not.toContain("print: failed");
    const pdf = await wholeFile(file, isWholePdf);
    expectSheets(
      pdfSheets(pdf),
      sheets.map(([w, h]) => [w, h]),
    );
  });
});

/** The visible windows whose title starts with `prefix`. */
async function windowsStarting(display: Display, prefix: string): Promise<string[]> {
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--name", `^${prefix}`], {
    env: { ...process.env, DISPLAY: display.name },
  }).catch(() => ({ stdout: "" }));
  return stdout.split("\n").filter(Boolean);
}

function tmpFolder(): Promise<string> {
  return mkdtemp(join(tmpdir(), "vorna-check-out-"));
}
