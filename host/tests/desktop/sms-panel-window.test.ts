// The text-message panel in the real desktop window of the test host, opened on the panel with
// a business whose settings hold the account: the page is drawn with its message preview.
import { copyFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE as TITLE, settledPage } from "./pageArea";
import { distinctColours, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";
import { shotsDir } from "../../../ui/testing/shots";

const SHOTS = shotsDir("s31");
const SETTINGS = {
  companyName: "فروشگاه ورنا",
  id: "business-1",
  showMascot: false,
  smsUsername: "shop",
  smsPassword: "secret",
  smsSender: "30001234",
};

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
    const drawn = await settledPage(display, id!, "the panel to render and settle");
    expect(distinctColours(drawn)).toBeGreaterThanOrEqual(16);

    const shot = join(window.profile, "desktop-sms-panel.png");
    await screenshot(display, id!, shot);
    await mkdir(SHOTS, { recursive: true });
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(shot, join(SHOTS, "desktop-sms-panel.png"));
    await copyFile(shot, join(repoRoot, "test-results", "desktop-sms-panel.png"));
    expect(window.stderr()).not.toMatch(/error/i);
  });
});
