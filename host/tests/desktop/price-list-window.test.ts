// The price list in the real desktop window: a list of 67 rows, loaded from the stored draft,
// lays out on two A4 pages (66 rows in two tables, then 1) and saves a PDF of two A4 sheets
// through the native save dialog under its proposed name.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { type Display, startXvfb } from "./x11";

describe("the price list in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  const dir = mkdtempSync(join(tmpdir(), "vorna-price-list-window-"));

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    rmSync(dir, { recursive: true, force: true });
  });

  it("saves a 67-row list as a PDF of two A4 pages", async () => {
    const path = join(dir, "list.pdf");
    const clicks = ["price-list-open-rows", "price-list-load-draft", "price-list-pdf"];
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=price-list&rows=67&click=${clicks.join(",")}`,
      args: ["--dialog-answer", path],
    });
    await window.waitForCheck("click price-list-pdf", 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([
      [210, 297],
      [210, 297],
    ]);
    expect(window.stderr()).toContain('"defaultPath":"price-list-A4.pdf"');
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
