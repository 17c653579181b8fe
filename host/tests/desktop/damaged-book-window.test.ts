// A damaged book in the real desktop window: a file cut short in the book's place draws the
// damaged book's screen (a screenshot at the window's size), the file's bytes stay as they
// were while the program runs and after it closes, and the window closes with exit code 0.
import { createHash } from "node:crypto";
import { copyFile, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, closeDb, connectBridge, disconnectBridge, forgetSettingsStore, updateUserSettingsBatch } from "../../../ui/data";
import { startDataLayer } from "../../../ui/data/startup";
import { startHost } from "../../../ui/testing/host";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE, settledPage } from "./pageArea";
import { type Display, distinctColours, poll, requestClose, screenshot, startXvfb, windowsTitled } from "./x11";

startDataLayer();

const sha = async (path: string) =>
  createHash("sha256")
    .update(await readFile(path))
    .digest("hex");

describe("a damaged book in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let seedDir: string;

  beforeAll(async () => {
    display = await startXvfb();
    seedDir = await mkdtemp(join(tmpdir(), "vorna-damaged-window-"));
    const host = await startHost({ appDir: seedDir });
    try {
      connectBridge({ url: host.url, key: host.key });
      await updateUserSettingsBatch({ companyName: "لوازم‌التحریر مهر", id: "business-damaged", showMascot: false });
      for (let i = 0; i < 200; i++) await addCustomer({ name: `مشتری ${i} ${"ب".repeat(100)}`, phone: "" });
      await closeDb();
      forgetSettingsStore();
      disconnectBridge();
    } finally {
      await host.stop();
    }
    // Cut in half, as a full disk or a lost copy leaves it.
    const book = join(seedDir, "vorna-invoice.db");
    const bytes = await readFile(book);
    await writeFile(book, bytes.subarray(0, Math.floor(bytes.length / 2)));
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
  }, 120_000);
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(seedDir, { recursive: true, force: true });
  });

  it("draws the damaged book's screen and leaves the file as it was", async () => {
    const damaged = await sha(join(seedDir, "vorna-invoice.db"));
    window = await openCheckWindow(display, {
      startPath: "/",
      appFiles: {
        "vorna-invoice.db": join(seedDir, "vorna-invoice.db"),
        "user-settings.json": join(seedDir, "user-settings.json"),
      },
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    const output = () => window!.stdout() + window!.stderr();
    await poll(
      "the page's word of the damage",
      async () => output(),
      (text) => text.includes("The database file is damaged"),
      60000,
      200,
    );
    await poll(
      "the screen to draw",
      async () => distinctColours(await settledPage(display, id!, "the screen to settle", 60000)),
      (n) => n >= 40,
      60000,
      250,
    );
    const file = join(window.profile, "desktop-damaged-book.png");
    await screenshot(display, id!, file);
    await copyFile(file, join(repoRoot, "test-results", "desktop-damaged-book.png"));
    expect(await sha(join(window.appDir, "vorna-invoice.db"))).toBe(damaged);

    await requestClose(display, id!);
    expect(await window.program.exitWithin(60000)).toEqual({ code: 0, signal: null });
    expect(await sha(join(window.appDir, "vorna-invoice.db"))).toBe(damaged);
  });
});
