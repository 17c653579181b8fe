// The payroll slip and year sheet in the real desktop window: the slip's print dialog and the
// year sheet each save a PDF of one A5 sheet, on either paper, through the native save dialog
// with the proposed name (a slip of seven lines for a long name as well, on as many sheets as it
// needs); a screenshot of the open slip dialog.
import { mkdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { wholeFile } from "./checkWindow";
import { desktopSuite } from "./desktopSuite";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { PROGRAM_TITLE, settledPage } from "./pageArea";
import { poll, screenshot, windowsTitled } from "./x11";

const mm = (value: number) => Math.round(value);

describe("the payroll sheets in the desktop window", () => {
  const suite = desktopSuite("vorna-payroll-window-");
  const folder = suite.folder;

  it.each([
    {
      name: "the slip on A5 portrait",
      query: "sheet=slip&paper=A5P",
      click: "slip-pdf",
      file: "payslip-A5P-140305-1.pdf",
      sheet: [148, 210],
    },
    {
      name: "the slip on A5 landscape",
      query: "sheet=slip&paper=A5L",
      click: "slip-pdf",
      file: "payslip-A5L-140305-1.pdf",
      sheet: [210, 148],
    },
    {
      name: "the year sheet on A5 portrait",
      query: "sheet=year&paper=A5P",
      click: "year-pdf",
      file: "payroll-year-A5P-1403.pdf",
      sheet: [148, 210],
    },
    {
      name: "the year sheet on A5 landscape",
      query: "sheet=year&paper=A5L",
      click: "year-pdf",
      file: "payroll-year-A5L-1403.pdf",
      sheet: [210, 148],
    },
  ])("saves $name as a PDF of one sheet", async ({ query, click, file, sheet }) => {
    const path = join(folder(), "sheet.pdf");
    const window = await suite.open({
      startPath: `/checks/index.html?page=payroll-sheets&${query}&click=${click}`,
      args: ["--dialog-answer", path],
    });
    await window.waitForCheck(`click ${click}`, 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual([sheet]);
    await expect.poll(() => window.stderr()).toContain(`"defaultPath":"${file}"`);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("saves a long slip on A5 landscape whole, its last lines on a further sheet when needed", async () => {
    const path = join(folder(), "long-slip.pdf");
    const window = await suite.open({
      startPath: "/checks/index.html?page=payroll-sheets&sheet=slip&paper=A5L&long=1&click=slip-pdf",
      args: ["--dialog-answer", path],
    });
    await window.waitForCheck("click slip-pdf", 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    const sheets = pdfSheets(pdf).map((s) => [mm(s.widthMm), mm(s.heightMm)]);
    expect(sheets.length).toBeGreaterThanOrEqual(1);
    expect(sheets.every(([w, h]) => w === 210 && h === 148)).toBe(true);
    await expect.poll(() => window.stderr()).toContain(`"defaultPath":"payslip-A5L-140305-1.pdf"`);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("draws the open slip dialog", async () => {
    const window = await suite.open({ startPath: "/checks/index.html?page=payroll-sheets&sheet=slip&paper=A5P" });
    await window.waitForCheck("status ready", 120000);
    const [id] = await poll(
      "the main window",
      () => windowsTitled(suite.display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    // "ready" is said before the web view has painted the dialog: the picture waits for a
    // drawn page that has stopped changing.
    await settledPage(suite.display, id!, "the slip dialog to draw and settle", 60000);
    const shot = join(repoRoot, "test-results", "desktop-payroll-slip.png");
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    await screenshot(suite.display, id!, shot);
    expect(statSync(shot).size).toBeGreaterThan(0);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
