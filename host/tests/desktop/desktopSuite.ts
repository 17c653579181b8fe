// What a desktop test file of check windows sets up around its cases: one virtual display for
// the file, the case's window closed after each case, and the scratch folders removed at the end.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll } from "vitest";
import { type CheckWindow, type CheckWindowOptions, openCheckWindow } from "./checkWindow";
import { type Display, startXvfb } from "./x11";

export interface DesktopSuite {
  /** The file's display; there once the file's cases run. */
  readonly display: Display;
  /** A new scratch folder, removed when the file ends. */
  folder(): string;
  /** Opens the case's check window; it is closed when the case ends. */
  open(options: CheckWindowOptions): Promise<CheckWindow>;
}

export function desktopSuite(folderPrefix: string): DesktopSuite {
  let display: Display | undefined;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  beforeAll(async () => {
    display = await startXvfb();
  });
  afterEach(async () => {
    await window?.dispose();
    window = undefined;
  });
  afterAll(async () => {
    await display?.stop();
    for (const dir of dirs) rmSync(dir, { recursive: true, force: true });
  });
  return {
    get display(): Display {
      if (!display) throw new Error("the display is not started yet");
      return display;
    },
    folder() {
      const dir = mkdtempSync(join(tmpdir(), folderPrefix));
      dirs.push(dir);
      return dir;
    },
    async open(options) {
      await window?.dispose();
      window = await openCheckWindow(this.display, options);
      return window;
    },
  };
}
