// The backup page in the real desktop window: an archive saved through the save dialog reads
// back with fflate and its database passes the integrity check; an archive chosen in the open
// dialog is restored, and the program restarts into the restored book. The books are seeded
// through the data layer against a headless host first.
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { unzipSync } from "fflate";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, closeDb, connectBridge, updateUserSettingsBatch } from "../../../ui/data";
import { HostDb } from "../../../ui/data/db/connection";
import { forgetSettingsStore } from "../../../ui/data/settings";
import { startDataLayer } from "../../../ui/data/startup";
import { startHost } from "../../../ui/testing/host";
import { type CheckWindow, openCheckWindow, wholeFile } from "./checkWindow";
import { isWholeZip } from "./documentFiles";
import { type Display, poll, startXvfb } from "./x11";

startDataLayer();

function filesUnder(root: string): Record<string, string> {
  const files: Record<string, string> = {};
  const walk = (dir: string) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files[relative(root, path)] = path;
    }
  };
  walk(root);
  return files;
}

/** A program folder with a business of that name and those customers. */
async function seedBook(into: string, name: string, customers: string[]): Promise<Record<string, string>> {
  const host = await startHost();
  try {
    connectBridge({ url: host.url, key: host.key });
    await updateUserSettingsBatch({ companyName: name, id: `id-${customers.length}` });
    for (const c of customers) await addCustomer({ name: c, phone: "" });
    // The connection's close leaves the database whole in its file; the next book's host
    // hands out store handles of its own.
    await closeDb();
    forgetSettingsStore();
    cpSync(host.appDir, into, { recursive: true });
    return filesUnder(into);
  } finally {
    await host.stop();
  }
}

/** The integrity verdict and customers of a database's bytes, opened by a headless host. */
async function readDatabase(bytes: Uint8Array): Promise<{ verdict: string; customers: string[] }> {
  const host = await startHost();
  try {
    connectBridge({ url: host.url, key: host.key });
    writeFileSync(join(host.appDir, "archived.db"), bytes);
    const db = await HostDb.load("sqlite:archived.db");
    const [verdict] = await db.select<Record<string, string>>("PRAGMA integrity_check");
    const rows = await db.select<{ name: string }>("SELECT name FROM customers ORDER BY name");
    await db.close();
    return { verdict: String(Object.values(verdict ?? {})[0]), customers: rows.map((r) => r.name) };
  } finally {
    await host.stop();
  }
}

describe("backup and restore in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  const dirs: string[] = [];
  const folder = () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-backup-window-"));
    dirs.push(dir);
    return dir;
  };
  let archivedBook: Record<string, string>;
  let currentBook: Record<string, string>;
  let archive: string;

  beforeAll(async () => {
    archivedBook = await seedBook(folder(), "فروشگاه بایگانی", ["علی", "سارا", "مینا"]);
    currentBook = await seedBook(folder(), "فروشگاه فعلی", ["رضا"]);
    archive = join(folder(), "vorna-backup.zip");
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

  it("saves an archive through the save dialog that reads back whole", async () => {
    window = await openCheckWindow(display, {
      startPath: "/checks/index.html?page=backup&click=make-backup&report=backup-check",
      args: ["--dialog-answer", archive],
      appFiles: archivedBook,
    });
    const entries = unzipSync(new Uint8Array(await wholeFile(archive, isWholeZip, 120000)));
    expect(window.stderr()).toMatch(/dialog: save .*"defaultPath":"vorna-backup-\d{4}-\d{2}-\d{2}\.zip"/);
    expect(JSON.parse(new TextDecoder().decode(entries["user-settings.json"]!)).companyName).toBe("فروشگاه بایگانی");
    const database = await readDatabase(entries["vorna-invoice.db"]!);
    expect(database).toEqual({ verdict: "ok", customers: ["سارا", "علی", "مینا"].sort() });
    // The archive was written under a temporary name in the program's folder and copied from
    // there; the staged copy is removed just after the copy is whole, so it goes soon after.
    const appDir = window.appDir;
    await poll(
      "the staged archive's removal",
      async () => readdirSync(appDir).filter((n) => n.includes(".tmp-")),
      (names) => names.length === 0,
      60000,
      100,
    );
  });

  it("takes the automatic backup's folder from the folder dialog", async () => {
    // The save button waits for a change: it is enabled once the dialog's folder arrived.
    const backups = folder();
    window = await openCheckWindow(display, {
      startPath: "/checks/index.html?page=backup&click=auto-backup-folder,auto-backup-save&report=backup-check",
      args: ["--dialog-answer", backups],
      appFiles: currentBook,
    });
    const stored = await poll(
      "the saved automatic backup",
      async () => {
        try {
          return JSON.parse(readFileSync(join(window!.appDir, "user-settings.json"), "utf8")).autoBackup ?? null;
        } catch {
          return null;
        }
      },
      (value: { path?: string } | null) => value?.path === backups,
      60000,
      200,
    ).catch((err: unknown) => {
      throw new Error(`${String(err)}; the page said: ${(window!.stdout() + window!.stderr()).slice(-3000)}`);
    });
    expect(stored).toMatchObject({ path: backups });
  });

  it("stores the folder the first-run wizard took from the folder dialog when it finishes", async () => {
    // The wizard opens on the book's stored name; the steps after the dialog wait for its folder.
    const backups = folder();
    window = await openCheckWindow(display, {
      startPath:
        "/checks/index.html?page=wizard-backup&click=wizard-step-6,wizard-choose-folder,wizard-folder-shown,wizard-next,wizard-finish",
      args: ["--dialog-answer", backups],
      appFiles: currentBook,
    });
    const stored = await poll(
      "the settings the wizard wrote",
      async () => {
        try {
          return JSON.parse(readFileSync(join(window!.appDir, "user-settings.json"), "utf8")) as Record<string, unknown>;
        } catch {
          return null;
        }
      },
      (value: Record<string, unknown> | null) => (value?.autoBackup as { path?: string } | undefined)?.path === backups,
      60000,
      200,
    ).catch((err: unknown) => {
      throw new Error(`${String(err)}; the page said: ${(window!.stdout() + window!.stderr()).slice(-3000)}`);
    });
    expect(stored).toMatchObject({
      companyName: "فروشگاه فعلی",
      autoBackup: { enabled: true, path: backups, intervalMinutes: 15 },
    });
    expect(window.stdout() + window.stderr()).toContain("check: click wizard-finish");
  });

  it("restores the archive chosen in the open dialog and restarts into its book", async () => {
    expect(statSync(archive).size).toBeGreaterThan(0);
    window = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=backup&click=restore-pick,restore-confirm&report=backup-check&until=${encodeURIComponent("فروشگاه بایگانی")}`,
      args: ["--dialog-answer", archive],
      appFiles: currentBook,
    });
    expect(await window.waitForCheck("report backup-check", 60000)).toBe("فروشگاه فعلی|1");
    const output = () => window!.stdout() + window!.stderr();
    await poll(
      "the restored book after the restart",
      async () => output(),
      (text) => text.includes("check: report backup-check فروشگاه بایگانی|3"),
      120000,
      200,
    );
    // The page came up twice: before the restore and after the restart that followed it.
    expect(output().match(/check: status ready/g)?.length ?? 0).toBeGreaterThanOrEqual(2);
    expect(output()).toContain("check: click restore-confirm");
    expect(window.program.stderr()).not.toMatch(/fatal/);
    const settings = JSON.parse(readFileSync(join(window.appDir, "user-settings.json"), "utf8"));
    expect(settings.companyName).toBe("فروشگاه بایگانی");
  });
});
