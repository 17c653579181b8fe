// The settings screen's signature pad in the real desktop window: a signature drawn with the
// pointer (XTEST through xdotool) is stored through the upload as a PNG trimmed to the stroke.
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE } from "./pageArea";
import { type Display, poll, startXvfb, windowsTitled } from "./x11";

const run = promisify(execFile);

describe("the signature pad in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
  });

  it("stores a drawn signature as a PNG trimmed to the stroke", async () => {
    window = await openCheckWindow(display, { startPath: "/checks/index.html?page=signature&report=signature-check" });
    const reported = await window.waitForCheck("report signature-check", 60000);
    const [pad, save] = reported.split("|").map((centre) => centre.split(" ").map(Number)) as [number[], number[]];
    const [id] = await poll(
      "the window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    const xdotool = (...args: string[]) => run("xdotool", args, { env: { ...process.env, DISPLAY: display.name } });

    // A stroke of about 80 x 24 pixels from the pad's centre.
    const [x, y] = [pad[0]!, pad[1]!];
    await xdotool("mousemove", "--window", id!, String(x), String(y));
    await xdotool("mousedown", "1");
    for (let i = 1; i <= 20; i += 1) {
      await xdotool("mousemove", "--window", id!, String(x + i * 4), String(y + (i % 5) * 6));
    }
    await xdotool("mouseup", "1");
    await xdotool("mousemove", "--window", id!, String(save[0]), String(save[1]), "click", "1");

    const stored = await poll(
      "the stored signature",
      async () =>
        /check: report signature-check [^|\n]*\|[^|\n]*\|(uploads\/\S+\.png)/.exec(window!.stdout() + window!.stderr())?.[1] ?? null,
      (path): path is string => path !== null,
      60000,
      200,
    );
    const png = readFileSync(join(window.appDir, stored!));
    expect(png.subarray(1, 4).toString()).toBe("PNG");
    const width = png.readUInt32BE(16);
    const height = png.readUInt32BE(20);
    expect(width).toBeGreaterThan(60);
    expect(width).toBeLessThan(120);
    expect(height).toBeGreaterThan(10);
    expect(height).toBeLessThan(60);
  });
});
