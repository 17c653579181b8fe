// The price list in the real desktop window: a list of 67 rows, loaded from the stored draft,
// lays out on two A4 pages (66 rows in two tables, then 1) and saves a PDF of two A4 sheets
// through the native save dialog under its proposed name.
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { wholeFile } from "./checkWindow";
import { desktopSuite } from "./desktopSuite";
import { isWholePdf, pdfSheets } from "./documentFiles";

describe("the price list in the desktop window", () => {
  const suite = desktopSuite("vorna-price-list-window-");

  it("saves a 67-row list as a PDF of two A4 pages", async () => {
    const path = join(suite.folder(), "list.pdf");
    const clicks = ["price-list-open-rows", "price-list-load-draft", "price-list-pdf"];
    const window = await suite.open({
      startPath: `/checks/index.html?page=price-list&rows=67&click=${clicks.join(",")}`,
      args: ["--dialog-answer", path],
    });
    await window.waitForCheck("click price-list-pdf", 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([
      [210, 297],
      [210, 297],
    ]);
    await expect.poll(() => window.stderr()).toContain('"defaultPath":"price-list-A4.pdf"');
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
