// The letterhead page in the real desktop window (the test host's letterhead check page): bold,
// a list and a colour applied from the formatting toolbar show in the body (a screenshot); text
// copied from a formatted source arrives plain through the window's own paste; the PNG is
// twice the A5 box with the logo drawn in it; and the print dialog opens on the sheet.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { inkShare, isWholePdf, isWholePng, pdfSheets, pngSize } from "./documentFiles";
import { PROGRAM_TITLE } from "./pageArea";
import { type Display, poll, screenshot, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);
const LOGO = join(repoRoot, "ui/public/logo.png");
const SHOTS = join(repoRoot, "test-results");
const PX_PER_MM = 96 / 25.4;
// The white-headed design, so the logo's own colours are what the image holds around it.
const SETTINGS = {
  id: "business-1",
  companyName: "بازرگانی ورنا",
  phone: "09121234567",
  showMascot: false,
  logoPath: "uploads/logo.png",
  letterheadOptions: { styleId: "minimal" },
};

interface Report {
  bold: number;
  list: number;
  colour: number;
  foreign: number;
  pasted: number;
  logo: number[] | null;
}

function readReport(line: string): Report {
  const field = (name: string) => new RegExp(`${name}=(\\S+(?: \\d+){0,3})`).exec(line)?.[1] ?? "";
  const logo = field("logo");
  return {
    bold: Number(field("bold")),
    list: Number(field("list")),
    colour: Number(field("colour")),
    foreign: Number(field("foreign")),
    pasted: Number(field("pasted")),
    logo: logo === "none" || logo === "" ? null : logo.split(" ").map(Number),
  };
}

describe("the letterhead in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  const folder = () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-letterhead-window-"));
    dirs.push(dir);
    return dir;
  };
  const settingsFile = () => {
    const file = join(folder(), "user-settings.json");
    writeFileSync(file, JSON.stringify(SETTINGS, null, 2));
    return file;
  };
  const open = (query: string, args: string[] = []) =>
    openCheckWindow(display, {
      startPath: `/checks/index.html?page=letterhead&report=letterhead-check&${query}`,
      args,
      appFiles: { "uploads/logo.png": LOGO, "user-settings.json": settingsFile() },
    });
  const mainWindow = async () => {
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    return id!;
  };
  const keys = (id: string, ...args: string[]) =>
    run("xdotool", ["windowfocus", "--sync", id, ...args], { env: { ...process.env, DISPLAY: display.name } });
  /** The newest report once it satisfies the check. */
  const reportWhen = (check: (report: Report) => boolean, what: string) =>
    poll(
      what,
      async () => {
        const lines = [...(window!.stdout() + window!.stderr()).matchAll(/check: report letterhead-check ([^\n]*)/g)];
        const last = lines.at(-1)?.[1];
        return last ? readReport(last) : null;
      },
      (report): report is Report => report !== null && check(report),
      60000,
      200,
    ) as Promise<Report>;

  beforeAll(async () => {
    display = await startXvfb();
    mkdirSync(SHOTS, { recursive: true });
  });
  afterEach(async () => {
    await window?.dispose();
    window = undefined;
  });
  afterAll(async () => {
    await display?.stop();
    for (const dir of dirs) rmSync(dir, { recursive: true, force: true });
  });

  it("shows bold, a list and a colour applied from the toolbar in the body", async () => {
    window = await open(
      "click=check-letterhead-sample,letterhead-format-bold,check-letterhead-select-line,letterhead-format-insertUnorderedList,check-letterhead-colour",
    );
    await window.waitForCheck("click check-letterhead-colour", 120000);
    const report = await reportWhen((r) => r.bold === 1 && r.list === 1 && r.colour >= 1, "bold, a list and a colour in the body");
    expect(report.foreign).toBe(0);
    await screenshot(display, await mainWindow(), join(SHOTS, "desktop-letterhead-formatted.png"));
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("takes a paste of formatted text as plain text", async () => {
    window = await open("paste=1");
    await window.waitForCheck("source selected", 120000);
    const id = await mainWindow();
    await keys(id, "key", "ctrl+c");
    await window.waitForCheck("editor focused", 60000);
    await keys(id, "key", "ctrl+v");
    const report = await reportWhen((r) => r.pasted === 1, "the pasted text in the body");
    expect([report.bold, report.foreign]).toEqual([0, 0]);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("saves a PNG of twice the A5 box with the logo drawn", async () => {
    const path = join(folder(), "letter.png");
    window = await open("click=letterhead-png", ["--dialog-answer", path]);
    await window.waitForCheck("click letterhead-png", 120000);
    const png = await wholeFile(path, isWholePng, 120000);
    const { width, height } = pngSize(png);
    expect(Math.abs(width - 148 * PX_PER_MM * 2)).toBeLessThanOrEqual(2);
    expect(Math.abs(height - 210 * PX_PER_MM * 2)).toBeLessThanOrEqual(2);
    await expect.poll(() => window!.stderr()).toContain('"defaultPath":"letterhead-A5.png"');
    const { logo } = await reportWhen((r) => r.logo !== null, "the logo's place on the sheet");
    const [x, y, w, h] = logo!.map((v) => Math.round(v * 2)) as [number, number, number, number];
    expect(w).toBeGreaterThan(10);
    expect(await inkShare(path, { x, y, width: w, height: h })).toBeGreaterThan(0.05);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });

  it("opens the print dialog on an A5 sheet", async () => {
    const file = join(folder(), "printed.pdf");
    window = await open("click=letterhead-print", ["--print-to-file", file]);
    await window.waitForCheck("click letterhead-print", 120000);
    const [dialog] = await poll(
      "the print dialog",
      () => windowsTitled(display, "Print"),
      (ids) => ids.length === 1,
      60000,
      200,
    );
    expect(window.stderr()).toContain("print: dialog on ");
    await screenshot(display, dialog!, join(SHOTS, "desktop-letterhead-print-dialog.png"));
    await keys(dialog!, "key", "Return");
    await poll(
      "the print to end",
      async () => window!.stderr(),
      (text) => /print: (finished|failed)/.test(text),
      60000,
      200,
    );
    expect(window.stderr()).not.toContain("print: failed");
    const pdf = await wholeFile(file, isWholePdf);
    expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([[148, 210]]);
  });
});
