// The text-message panel in the real desktop window of the test host, opened on the panel with
// a business whose settings hold the account: the page is drawn with its message preview.
import { copyFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";

const TITLE = "Vorna Invoice - ورنا فاکتور";
const WINDOW = { width: 1200, height: 800 };
const SHOTS = "/tmp/shots/s31";
const SETTINGS = {
  companyName: "فروشگاه ورنا",
  id: "business-1",
  showMascot: false,
  smsUsername: "shop",
  smsPassword: "secret",
  smsSender: "30001234",
};

// The header's clock ticks every second and the sidebar has live parts: the page area (below
// the header, beside the sidebar) tells whether the page has settled.
const PAGE_AREA = { top: 64, width: 930 };
function belowHeader(rgb: Buffer): Buffer {
  const rowBytes = WINDOW.width * 3;
  const rows: Buffer[] = [];
  for (let y = PAGE_AREA.top; y < WINDOW.height; y += 1) rows.push(rgb.subarray(y * rowBytes, y * rowBytes + PAGE_AREA.width * 3));
  return Buffer.concat(rows);
}

describe("the text-message panel in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let files: string;

  beforeAll(async () => {
    display = await startXvfb();
    files = await mkdtemp(join(tmpdir(), "vorna-sms-desktop-"));
    await writeFile(join(files, "user-settings.json"), JSON.stringify(SETTINGS, null, 2));
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(files, { recursive: true, force: true });
  });

  it("draws the panel with its preview", async () => {
    window = await openCheckWindow(display, {
      startPath: "/dashboard/sms-panel",
      appFiles: { "user-settings.json": join(files, "user-settings.json") },
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    let previous: Buffer = Buffer.alloc(0);
    const drawn = await poll(
      "the panel to render and settle",
      async () => {
        const now = belowHeader(await pixels(display, id!));
        const same = now.equals(previous) && distinctColours(now) >= 16;
        previous = now;
        return same ? now : null;
      },
      (shot): shot is Buffer => shot !== null,
      30000,
      250,
    );
    expect(distinctColours(drawn!)).toBeGreaterThanOrEqual(16);

    const shot = join(window.profile, "desktop-sms-panel.png");
    await screenshot(display, id!, shot);
    await mkdir(SHOTS, { recursive: true });
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(shot, join(SHOTS, "desktop-sms-panel.png"));
    await copyFile(shot, join(repoRoot, "test-results", "desktop-sms-panel.png"));
    expect(window.stderr()).not.toMatch(/error/i);
  });
});
