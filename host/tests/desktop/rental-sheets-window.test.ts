// The rental contract and receipt sheets in the real desktop window: each print dialog saves a
// PDF of one A5 portrait sheet through the native save dialog under the dialog's proposed name,
// and a screenshot of the open contract dialog.
import { mkdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { wholeFile } from "./checkWindow";
import { desktopSuite } from "./desktopSuite";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { PROGRAM_TITLE } from "./pageArea";
import { poll, screenshot, windowsTitled } from "./x11";

const mm = (value: number) => Math.round(value);

describe("the rental sheets in the desktop window", () => {
  const suite = desktopSuite("vorna-rental-window-");
  const folder = suite.folder;

  it.each([
    { name: "the contract sheet", sheet: "contract", file: "rental-contract-A5P-1403-007.pdf" },
    { name: "the receipt sheet", sheet: "receipt", file: "rent-receipt-A5P-1403-007-1403-05-01.pdf" },
  ])("saves $name as a PDF of one A5 portrait sheet", async ({ sheet, file }) => {
    const path = join(folder(), "sheet.pdf");
    const window = await suite.open({
      startPath: `/checks/index.html?page=rental-sheets&sheet=${sheet}&click=rental-print-pdf`,
      args: ["--dialog-answer", path],
    });
    await window.waitForCheck("click rental-print-pdf", 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual([[148, 210]]);
    await expect.poll(() => window.stderr()).toContain(`"defaultPath":"${file}"`);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("draws the open contract dialog", async () => {
    const window = await suite.open({ startPath: "/checks/index.html?page=rental-sheets&sheet=contract" });
    await window.waitForCheck("status ready", 120000);
    const [id] = await poll(
      "the main window",
      () => windowsTitled(suite.display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    const shot = join(repoRoot, "test-results", "desktop-rental-contract.png");
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    await screenshot(suite.display, id!, shot);
    expect(statSync(shot).size).toBeGreaterThan(0);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
