// The new invoice form in the real desktop window: the program starts on a business's
// dashboard, the menu entry "صدور فاکتور فروش" is clicked, and the form is drawn.
import { execFile } from "node:child_process";
import { copyFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../../../ui/testing/browser";
import { startHost } from "../../../ui/testing/host";
import { launchApp, repoRoot, type RunningApp } from "./app";
import { belowHeader, PROGRAM_TITLE as TITLE, settledPage as settled, WINDOW } from "./pageArea";
import { pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";

const run = promisify(execFile);
const IDENTIFIER = "com.tomri.vorna-invoice-desktop";
const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false }, null, 2);

/** Where the menu entry sits in a window of that size, measured on the same pages headless. */
async function menuEntryCentre(): Promise<{ x: number; y: number }> {
  const appDir = await mkdtemp(join(tmpdir(), "vorna-measure-"));
  await writeFile(join(appDir, "user-settings.json"), SETTINGS);
  const host = await startHost({ appDir });
  const browser = await launchBrowser();
  try {
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    await page.setViewportSize(WINDOW);
    await page.goto(`${host.url}/dashboard`);
    const box = await page.getByRole("link", { name: "صدور فاکتور فروش" }).boundingBox();
    if (!box) throw new Error("the menu entry is not on the dashboard");
    return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
  } finally {
    await browser.close();
    await host.stop();
    await rm(appDir, { recursive: true, force: true });
  }
}

describe("the new invoice form in the desktop window", () => {
  let display: Display;
  let app: RunningApp | undefined;
  let config: string;

  beforeAll(async () => {
    display = await startXvfb();
    config = await mkdtemp(join(tmpdir(), "vorna-desktop-config-"));
    await mkdir(join(config, IDENTIFIER), { recursive: true });
    await writeFile(join(config, IDENTIFIER, "user-settings.json"), SETTINGS);
  });
  afterAll(async () => {
    await app?.dispose();
    await display?.stop();
    await rm(config, { recursive: true, force: true });
  });

  it("opens from the menu and draws the form", async () => {
    const entry = await menuEntryCentre();
    app = await launchApp(display, { XDG_CONFIG_HOME: config });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    const dashboard = await settled(display, id!);

    await run("xdotool", ["mousemove", "--window", id!, String(entry.x), String(entry.y), "click", "1"], {
      env: { ...process.env, DISPLAY: display.name },
    });
    await poll(
      "the page to change",
      async () => belowHeader(await pixels(display, id!)),
      (now) => !now.equals(dashboard),
      60000,
      100,
    );
    const form = await settled(display, id!);
    expect(form.equals(dashboard)).toBe(false);

    const shot = join(app.profile, "desktop-invoice-window.png");
    await screenshot(display, id!, shot);
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(shot, join(repoRoot, "test-results", "desktop-invoice-window.png"));
    expect(app.stderr()).not.toMatch(/error/i);
  });
});
