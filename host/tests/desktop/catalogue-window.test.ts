// The catalogue of 5,000 items in the real desktop window of the test host: the table scrolls
// to its last row and draws it.
import { copyFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "../../../ui/data/bridge/client";
import { closeDb, getDb } from "../../../ui/data/db/sharedConnection";
import { startDataLayer } from "../../../ui/data/startup";
import { startHost } from "../../../ui/testing/host";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE as TITLE, settledPage } from "./pageArea";
import { distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled, type Display } from "./x11";
import { shotsDir } from "../../../ui/testing/shots";

// The seeding reaches the data layer module by module, so it starts it itself.
startDataLayer();

const SETTINGS = JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false });

const SHOTS = shotsDir("s24");
const ITEMS = 5000;
const ROWS_PER_INSERT = 200;

/** A book of 5,000 items named "کالا 0001" .. "کالا 5000" (so the last by name is the last made). */
async function seedCatalogue(dir: string): Promise<void> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    await db.transaction(async (tx) => {
      for (let start = 0; start < ITEMS; start += ROWS_PER_INSERT) {
        const rows: unknown[] = [];
        const marks: string[] = [];
        for (let i = start; i < Math.min(ITEMS, start + ROWS_PER_INSERT); i += 1) {
          const n = String(i + 1).padStart(4, "0");
          marks.push("(?, ?, ?, ?, ?, ?, ?)");
          rows.push(`item-${n}`, String(1001 + i), `کالا ${n}`, 1000 + i, 800 + i, "عدد", i % 50);
        }
        await tx.write(`INSERT INTO items (id, code, name, price, buyPrice, unit, quantity) VALUES ${marks.join(", ")}`, rows);
      }
    });
    await closeDb();
    disconnectBridge();
  } finally {
    await host.stop();
  }
}

const run = async (cmd: string, args: string[], display: Display) => {
  const { execFile } = await import("node:child_process");
  await new Promise<void>((resolve, reject) =>
    execFile(cmd, args, { env: { ...process.env, DISPLAY: display.name } }, (error) => (error ? reject(error) : resolve())),
  );
};

describe("the catalogue in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let book: string;

  beforeAll(async () => {
    display = await startXvfb();
    book = await mkdtemp(join(tmpdir(), "vorna-catalogue-desktop-"));
    await seedCatalogue(book);
    // A business without the mascot: its endless animation would keep the page from settling.
    await writeFile(join(book, "user-settings.json"), SETTINGS);
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(book, { recursive: true, force: true });
  });

  it("scrolls the 5,000-item table to its last row and draws it", async () => {
    window = await openCheckWindow(display, {
      startPath: "/dashboard/items",
      appFiles: { "vorna-invoice.db": join(book, "vorna-invoice.db"), "user-settings.json": join(book, "user-settings.json") },
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, TITLE),
      (ids) => ids.length === 1,
    );
    await poll(
      "the page to list the items",
      async () => (await pixels(display, id!)).length > 0 && distinctColours(await pixels(display, id!)) >= 16,
      Boolean,
      60000,
      250,
    );
    const settle = (what: string): Promise<Buffer> => settledPage(display, id!, what, 60000);
    const top = await settle("the first rows to be drawn");
    // A click in the table gives its scroll area the focus; End scrolls it to the last row.
    await run("xdotool", ["mousemove", "--window", id!, "500", "500", "click", "1"], display);
    await run("xdotool", ["key", "End"], display);
    const end = await settle("the scrolled table to settle");
    expect(end.equals(top)).toBe(false);
    expect(distinctColours(end)).toBeGreaterThanOrEqual(16);
    const shot = join(window.profile, "desktop-catalogue-end.png");
    await screenshot(display, id!, shot);
    await mkdir(SHOTS, { recursive: true });
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(shot, join(SHOTS, "desktop-catalogue-end.png"));
    await copyFile(shot, join(repoRoot, "test-results", "desktop-catalogue-end.png"));
  });
});
