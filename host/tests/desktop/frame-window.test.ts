// The dashboard frame in the real desktop window at its default size: the header stays solid
// over a scrolled page (nothing of the page shows through it), the global search with every
// group full stays inside the window, and the mascot does not draw over an open dialog. The
// book (five customers and five suppliers the search finds) is seeded through the data layer
// against a headless host first. Screenshots of each state are kept for a person to look at.
import { execFile } from "node:child_process";
import { copyFile, mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  addCustomer,
  addSupplier,
  closeDb,
  connectBridge,
  disconnectBridge,
  forgetSettingsStore,
  updateUserSettingsBatch,
} from "../../../ui/data";
import { startDataLayer } from "../../../ui/data/startup";
import { hostContext, launchBrowser } from "../../../ui/testing/browser";
import { type RunningHost, startHost } from "../../../ui/testing/host";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE, WINDOW } from "./pageArea";
import { type Display, distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled } from "./x11";

startDataLayer();

const SHOTS = join(repoRoot, "test-results");
const BOOK_FILES = ["vorna-invoice.db", "user-settings.json"];
const START_PATH = "/dashboard/how-to";

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

// Where the parts are in the 1200 × 800 window (right to left: the 16 rem menu on the right).
const HEADER_GAP: Box = { x: 260, y: 6, width: 320, height: 44 }; // the header's empty middle
const PAGE_BAND: Box = { x: 40, y: 120, width: 860, height: 300 };
const BELOW_DIALOG: Box = { x: 320, y: WINDOW.height - 12, width: 560, height: 12 };
// Where the rows of the parties fall once the pages' rows are above them.
const ROWS: Box = { x: 340, y: 460, width: 520, height: 240 };
const MASCOT_CORNER: Box = { x: 0, y: WINDOW.height - 110, width: 110, height: 110 };

function region(rgb: Buffer, box: Box): Buffer {
  const rows: Buffer[] = [];
  for (let y = box.y; y < box.y + box.height; y += 1) {
    const start = (y * WINDOW.width + box.x) * 3;
    rows.push(rgb.subarray(start, start + box.width * 3));
  }
  return Buffer.concat(rows);
}

const run = (display: Display, args: string[]) =>
  new Promise<void>((resolve, reject) =>
    execFile("xdotool", args, { env: { ...process.env, DISPLAY: display.name } }, (error) => (error ? reject(error) : resolve())),
  );

/** The box's pixels once two looks a poll apart are the same. */
async function steady(display: Display, id: string, box: Box, what: string): Promise<Buffer> {
  let previous: Buffer = Buffer.alloc(0);
  return (await poll(
    what,
    async () => {
      const now = region(await pixels(display, id), box);
      const same = now.equals(previous);
      previous = now;
      return same ? now : null;
    },
    (found): found is Buffer => found !== null,
    60000,
    300,
  )) as Buffer;
}

interface SeededBook {
  files: Record<string, string>;
  /** The middle of the header's search button, measured on the same page headless. */
  searchButton: { x: number; y: number };
}

async function searchButtonCentre(host: RunningHost): Promise<{ x: number; y: number }> {
  const browser = await launchBrowser();
  try {
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    await page.setViewportSize(WINDOW);
    await page.goto(`${host.url}${START_PATH}`);
    const button = page.locator("header").getByRole("button", { name: "جستجو", exact: true });
    await button.waitFor();
    const box = await button.boundingBox();
    if (!box) throw new Error("the search button is not in the header");
    return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
  } finally {
    await browser.close();
  }
}

async function seedBook(dir: string): Promise<SeededBook> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    await updateUserSettingsBatch({ companyName: "لوازم‌التحریر مهر", id: "business-frame", currency: "IRT", showMascot: true });
    for (let n = 1; n <= 6; n += 1) {
      await addCustomer({ id: crypto.randomUUID(), name: `حسابدار مشتری ${n}`, phone: "" });
      await addSupplier({ id: crypto.randomUUID(), name: `حسابدار تامین ${n}`, phone: "" });
    }
    const searchButton = await searchButtonCentre(host);
    await closeDb();
    forgetSettingsStore();
    disconnectBridge();
    return { files: Object.fromEntries(BOOK_FILES.map((name) => [name, join(dir, name)])), searchButton };
  } finally {
    await host.stop();
  }
}

describe("the frame in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let seedDir: string;
  let book: SeededBook;

  beforeAll(async () => {
    display = await startXvfb();
    seedDir = await mkdtemp(join(tmpdir(), "vorna-frame-book-"));
    book = await seedBook(seedDir);
    await mkdir(SHOTS, { recursive: true });
  }, 60000);
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(seedDir, { recursive: true, force: true });
  });

  const keep = async (id: string, name: string) => {
    const shot = join(window!.profile, name);
    await screenshot(display, id, shot);
    await copyFile(shot, join(SHOTS, name));
  };

  it("keeps the header solid over a scrolled page, the search inside the window and the mascot under dialogs", async () => {
    window = await openCheckWindow(display, { startPath: START_PATH, appFiles: book.files });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
    );
    await poll(
      "the help page to draw",
      async () => distinctColours(region(await pixels(display, id!), PAGE_BAND)),
      (n) => n >= 64,
      60000,
      250,
    );
    const page = await steady(display, id!, PAGE_BAND, "the help page to settle");
    const header = await steady(display, id!, HEADER_GAP, "the header to settle");
    await keep(id!, "desktop-frame-top.png");
    expect(distinctColours(header)).toBe(1);
    // The mascot is there and moving.
    const corner = region(await pixels(display, id!), MASCOT_CORNER);
    await poll(
      "the mascot to move",
      async () => region(await pixels(display, id!), MASCOT_CORNER).equals(corner),
      (same) => !same,
      60000,
      100,
    );

    await run(display, ["mousemove", "--window", id!, "450", "400", "click", "1"]);
    for (let i = 0; i < 4; i += 1) await run(display, ["key", "Next"]);
    await poll(
      "the page to scroll",
      async () => region(await pixels(display, id!), PAGE_BAND).equals(page),
      (same) => !same,
      60000,
      100,
    );
    await steady(display, id!, PAGE_BAND, "the scrolled page to settle");
    const scrolledHeader = region(await pixels(display, id!), HEADER_GAP);
    await keep(id!, "desktop-frame-scrolled.png");
    expect(scrolledHeader.equals(header)).toBe(true);

    await run(display, ["mousemove", "--window", id!, String(book.searchButton.x), String(book.searchButton.y), "click", "1"]);
    // The dialog's dimmed overlay darkens the header's middle.
    await poll(
      "the search dialog to open",
      async () => region(await pixels(display, id!), HEADER_GAP).equals(header),
      (same) => !same,
      60000,
      100,
    );
    // The mascot hides under the dialog: its corner comes to rest.
    await steady(display, id!, MASCOT_CORNER, "the corner under the dialog to rest");
    const bottomBefore = await steady(display, id!, BELOW_DIALOG, "the window's bottom under the overlay");
    const rowsBefore = await steady(display, id!, ROWS, "the empty search");
    await run(display, ["type", "--delay", "60", "حساب"]);
    await keep(id!, "desktop-frame-typed.png");
    // Every group full: eight pages at most, five customers, five suppliers and their hints.
    await poll(
      "the parties to be listed",
      async () => region(await pixels(display, id!), ROWS).equals(rowsBefore),
      (same) => !same,
      60000,
      250,
    );
    await steady(display, id!, { x: 320, y: 96, width: 560, height: 680 }, "the search rows to settle");
    await keep(id!, "desktop-frame-search.png");
    expect(region(await pixels(display, id!), BELOW_DIALOG).equals(bottomBefore)).toBe(true);
    expect((await steady(display, id!, MASCOT_CORNER, "the corner to rest")).length).toBeGreaterThan(0);
  }, 180000);
});
