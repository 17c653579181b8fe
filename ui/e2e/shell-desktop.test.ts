// The dashboard frame in the real desktop window, on a display of its own.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync, copyFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchApp, repoRoot, type RunningApp } from "../../host/tests/desktop/app";
import {
  changedPixels,
  distinctColours,
  pixels,
  poll,
  screenshot,
  startXvfb,
  windowsTitled,
  type Display,
} from "../../host/tests/desktop/x11";
import { BUSINESS } from "./support/shell";

const TITLE = "Vorna Invoice - ورنا فاکتور";
const IDENTIFIER = "com.tomri.vorna-invoice-desktop";
const SETTLED_PIXELS = 1500;

describe("the frame in the desktop window", () => {
  let display: Display;
  let app: RunningApp | undefined;
  const config = mkdtempSync(join(tmpdir(), "vorna-desktop-config-"));

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterAll(async () => {
    await app?.dispose();
    await display?.stop();
    rmSync(config, { recursive: true, force: true });
  });

  it("opens on the dashboard frame for a finished setup", async () => {
    mkdirSync(join(config, IDENTIFIER), { recursive: true });
    writeFileSync(join(config, IDENTIFIER, "user-settings.json"), JSON.stringify({ ...BUSINESS, companyName: "فروشگاه نمونه" }));
    app = await launchApp(display, { XDG_CONFIG_HOME: config });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    // The frame has drawn its menu: many colours from the anti-aliased text and icons.
    try {
      await poll(
        "the frame to render",
        async () => distinctColours(await pixels(display, id!)),
        (n) => n >= 64,
        60000,
        300,
      );
    } catch (err) {
      mkdirSync(join(repoRoot, "test-results"), { recursive: true });
      await screenshot(display, id!, join(repoRoot, "test-results", "shell-desktop-fail.png"));
      console.log("STDERR", app.stderr());
      throw err;
    }
    // The frame has settled once two looks a moment apart differ by no more than the clock's
    // tick (its seconds change) and the redraw of a line of text.
    let previous: Buffer = Buffer.alloc(0);
    await poll(
      "the frame to settle",
      async () => {
        const look = await pixels(display, id!);
        const same = changedPixels(look, previous, 16) <= SETTLED_PIXELS;
        previous = look;
        return same;
      },
      Boolean,
      60000,
      300,
    );
    const shot = join(app.profile, "shell-desktop-frame.png");
    await screenshot(display, id!, shot);
    mkdirSync(join(repoRoot, "test-results"), { recursive: true });
    copyFileSync(shot, join(repoRoot, "test-results", "shell-desktop-frame.png"));
    expect(distinctColours(await pixels(display, id!))).toBeGreaterThanOrEqual(64);
  });
});
