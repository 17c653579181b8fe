// The dispatch label in the real desktop window: laid out on A5 landscape (the stored layout),
// it saves a PDF of one 210 x 148 mm landscape sheet through the native save dialog under the
// proposed name; a screenshot of the page.
import { mkdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { wholeFile } from "./checkWindow";
import { desktopSuite } from "./desktopSuite";
import { isWholePdf, pdfSheets } from "./documentFiles";
import { PROGRAM_TITLE } from "./pageArea";
import { poll, screenshot, windowsTitled } from "./x11";

describe("the dispatch label in the desktop window", () => {
  const suite = desktopSuite("vorna-dispatch-window-");
  const folder = suite.folder;
  const settingsFile = () => {
    const file = join(folder(), "user-settings.json");
    writeFileSync(
      file,
      JSON.stringify({
        companyName: "فروشگاه ورنا",
        id: "business-1",
        showMascot: false,
        phone: "02188776655",
        address: "تهران، خیابان آزادی",
        dispatchLabelOptions: { paperMode: "A5L", mode: "label" },
      }),
    );
    return file;
  };

  it("saves the landscape label as a PDF of one 210 x 148 mm sheet and draws the page", async () => {
    const path = join(folder(), "label.pdf");
    const window = await suite.open({
      startPath: "/checks/index.html?page=dispatch-label&click=label-pdf",
      args: ["--dialog-answer", path],
      appFiles: { "user-settings.json": settingsFile() },
    });
    await window.waitForCheck("click label-pdf", 120000);
    const pdf = await wholeFile(path, isWholePdf, 120000);
    expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([[210, 148]]);
    await expect.poll(() => window.stderr()).toContain('"defaultPath":"dispatch-label-A5L.pdf"');

    const [id] = await poll(
      "the main window",
      () => windowsTitled(suite.display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    const shot = join(repoRoot, "test-results", "desktop-dispatch-label.png");
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    await screenshot(suite.display, id!, shot);
    expect(statSync(shot).size).toBeGreaterThan(0);
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
