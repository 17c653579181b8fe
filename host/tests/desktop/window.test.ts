// The desktop window as a person meets it: the real program on a virtual display.
import { copyFile, mkdir } from "node:fs/promises";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { launchApp, repoRoot, type RunningApp } from "./app";
import {
  distinctColours,
  geometry,
  pixels,
  poll,
  properties,
  requestClose,
  screenshot,
  startXvfb,
  windowsTitled,
  type Display,
} from "./x11";

const TITLE = "Vorna Invoice - ورنا فاکتور";

describe("the desktop window", () => {
  let display: Display;
  const apps: RunningApp[] = [];

  const launch = async (env?: Record<string, string>) => {
    const app = await launchApp(display, env);
    apps.push(app);
    return app;
  };

  beforeAll(async () => {
    display = await startXvfb();
  });
  afterEach(async () => {
    await Promise.all(apps.splice(0).map((app) => app.dispose()));
  });
  afterAll(async () => {
    await display?.stop();
  });

  it("opens at 1200 x 800 with the page rendered, and a close request ends the program with 0", async () => {
    const app = await launch();
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );

    expect(await geometry(display, id)).toEqual({ width: 1200, height: 800 });
    const hints = await properties(display, id, ["WM_NORMAL_HINTS", "_NET_WM_ICON"]);
    expect(hints).toContain("program specified minimum size: 1200 by 800");
    expect(hints).not.toContain("maximum size"); // resizable
    expect(hints).toContain("Icon (32 x 32)");

    // Rendered: the page has drawn text (many colours from anti-aliasing) and has settled, so the
    // bridge's answer (the version line) is in the picture.
    let previous: Buffer = Buffer.alloc(0);
    await poll(
      "the page to render and settle",
      async () => {
        const now = await pixels(display, id);
        const settled = now.equals(previous) && distinctColours(now) >= 16;
        previous = now;
        return settled;
      },
      (settled) => settled,
      60000,
      200,
    );
    const shot = join(app.profile, "desktop-window.png");
    await screenshot(display, id, shot);
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(shot, join(repoRoot, "test-results", "desktop-window.png"));

    await requestClose(display, id);
    expect(await app.exitWithin(60000)).toEqual({ code: 0, signal: null });
    expect(await windowsTitled(display, TITLE)).toEqual([]);
  });

  it("ends with 101 and shows no window when the context cannot be built", async () => {
    const app = await launch({ VORNA_FAIL_CONTEXT: "1" });
    expect(await app.exitWithin(60000)).toEqual({ code: 101, signal: null });
    expect(app.stderr()).toContain("context failed during its creation");
    expect(await windowsTitled(display, TITLE)).toEqual([]);
  });
});
