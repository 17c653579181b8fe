// The printed instalment plan in the real desktop window: a 40-row A4 plan saves a PDF of two
// A4 sheets, a 12-row A5 plan one sheet of 148 x 210 mm, and "چاپ برگه" prints through GTK's
// print dialog, one sheet per page box.
import { execFile } from "node:child_process";
import { join } from "node:path";
import { promisify } from "node:util";
import { describe, expect, it } from "vitest";
import { type CheckWindow, wholeFile } from "./checkWindow";
import { desktopSuite } from "./desktopSuite";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { poll, windowsTitled } from "./x11";

const run = promisify(execFile);
const mm = (value: number) => Math.round(value * 2) / 2;

describe("the instalment plan in the desktop window", () => {
  const suite = desktopSuite("vorna-plan-window-");
  const folder = suite.folder;

  async function open(query: string, clicks: string, args: string[]): Promise<{ window: CheckWindow; boxes: number }> {
    const window = await suite.open({
      startPath: `/checks/index.html?page=instalment-plan&${query}&click=${clicks}&report=box-count`,
      args,
    });
    return { window, boxes: Number(await window.waitForCheck("report box-count", 120000)) };
  }

  it.each([
    {
      name: "40 rows on A4",
      query: "paper=A4&count=40&price=40000000",
      file: "installment-plan-A4.pdf",
      sheets: [
        [210, 297],
        [210, 297],
      ],
    },
    { name: "12 rows on A5", query: "paper=A5&count=12&price=12000000", file: "installment-plan-A5.pdf", sheets: [[148, 210]] },
  ])("saves $name as a PDF of one sheet per page box", async ({ query, file, sheets }) => {
    const path = join(folder(), "plan.pdf");
    const { window, boxes } = await open(query, "plan-pdf", ["--dialog-answer", path]);
    expect(boxes).toBe(sheets.length);
    const written = pdfSheets(await wholeFile(path, isWholePdf, 120000));
    expect(written.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(sheets);
    await expect.poll(() => window.stderr()).toContain(`"defaultPath":"${file}"`);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("prints the A4 plan through the print dialog, one A4 sheet per page box", async () => {
    const path = join(folder(), "printed.pdf");
    const { window, boxes } = await open("paper=A4&count=40&price=40000000", "plan-print", ["--print-to-file", path]);
    expect(boxes).toBe(2);
    await window.waitForCheck("click plan-print");
    const [dialog] = await poll(
      "the print dialog",
      () => windowsTitled(suite.display, "Print"),
      (ids) => ids.length === 1,
      60000,
      200,
    );
    await run("xdotool", ["windowfocus", "--sync", dialog!, "key", "Return"], { env: { ...process.env, DISPLAY: suite.display.name } });
    await poll(
      "the print to end",
      async () => window.stderr(),
      (text) => /print: (finished|failed)/.test(text),
      120000,
      200,
    );
    expect(window.stderr()).not.toContain("print: failed");
    const sheets = pdfSheets(await wholeFile(path, isWholePdf, 60000));
    expect(sheets.map((s) => [mm(s.widthMm), mm(s.heightMm)])).toEqual(Array.from({ length: boxes }, () => [210, 297]));
  });
});
