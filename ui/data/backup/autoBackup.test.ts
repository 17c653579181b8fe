// The automatic backup against a real headless host: when a run is due, what a run writes and
// prunes, what it records, and how it stays out of the way of other runs and of a restore.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { unzipSync } from "fflate";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { getUserSettings, updateUserSettings, updateUserSettingsBatch } from "../settings";
import { useHost } from "../testing/hostFixture";
import {
  archivesToPrune,
  autoBackupFileName,
  autoBackupNameMoment,
  backupActivity,
  isAutoBackupDue,
  openArchive,
  restoreFromArchive,
  runAutoBackupOnce,
  tickAutoBackup,
} from ".";

useHost();
const NOW = Date.parse("2026-03-01T12:00:00Z");
const minutesAgo = (m: number) => new Date(NOW - m * 60_000).toISOString();

describe("when an automatic backup is due", () => {
  const on = { enabled: true, path: "/backups", intervalMinutes: 60 };
  it.each<[string, Record<string, unknown> | null, boolean]>([
    ["59 minutes after the last run", { ...on, lastRun: minutesAgo(59) }, false],
    ["60 minutes after the last run", { ...on, lastRun: minutesAgo(60) }, true],
    ["with no last run", { ...on, lastRun: null }, true],
    ["with an unreadable last run", { ...on, lastRun: "yesterday-ish" }, true],
    ["with a last run in the future (the clock was set back)", { ...on, lastRun: minutesAgo(-30) }, true],
    ["switched off", { ...on, enabled: false, lastRun: null }, false],
    ["without a folder", { ...on, path: "", lastRun: null }, false],
    ["without an interval", { ...on, intervalMinutes: 0, lastRun: null }, false],
    ["with no configuration", null, false],
  ])("%s", (_, config, due) => {
    expect(isAutoBackupDue(config, NOW)).toBe(due);
  });
});

describe("the archive names", () => {
  it("names an archive by the local Jalali date and time", () => {
    const at = new Date(2024, 2, 24, 9, 5, 7); // 5 Farvardin 1403, 9:05:07 local
    expect(autoBackupFileName(at)).toBe("vorna-auto-backup-1403-01-05_09-05-07.zip");
    expect(autoBackupNameMoment("vorna-auto-backup-1403-01-05_09-05-07.zip")).toBe(at.getTime());
  });

  it("orders the archives by the moment their names stand for, the UTC fallback among them", () => {
    const jalali = Array.from({ length: 11 }, (_, i) => autoBackupFileName(new Date(2024, 2, 24, 9, i, 0)));
    // Written before all of them, and sorting after all of them as text.
    const fallback = `vorna-auto-backup-${new Date(2024, 2, 20).toISOString().slice(0, 19).replace(/:/g, "-")}.zip`;
    expect(archivesToPrune([...jalali, fallback, "notes.txt"]).sort()).toEqual([fallback, jalali[0]!].sort());
  });
});

describe("a run", () => {
  let folder: string;
  beforeEach(async () => {
    folder = mkdtempSync(join(tmpdir(), "vorna-auto-"));
    await updateUserSettingsBatch({
      companyName: "Auto Shop",
      id: "auto-id",
      autoBackup: { enabled: true, path: folder, intervalMinutes: 15, lastRun: null, lastStatus: null },
    });
  });
  afterEach(() => {
    rmSync(folder, { recursive: true, force: true });
    backupActivity.end("restore");
  });

  const stored = async () => (await getUserSettings())?.autoBackup as unknown as Record<string, unknown>;

  it("writes an archive, prunes twelve to ten and leaves other files alone", async () => {
    const old = Array.from({ length: 10 }, (_, i) => autoBackupFileName(new Date(2020, 0, 1, 8, i, 0)));
    const fallback = `vorna-auto-backup-${new Date(2019, 11, 31, 7).toISOString().slice(0, 19).replace(/:/g, "-")}.zip`;
    for (const name of [...old, fallback, "notes.txt", "vorna-auto-backup-keep.txt"]) writeFileSync(join(folder, name), "x");
    const answer = await runAutoBackupOnce();
    expect(answer).toMatchObject({ ok: true, folder });
    if (!answer.ok) throw new Error("no archive");
    const left = readdirSync(folder).sort();
    expect(left.filter((n) => n.endsWith(".zip"))).toHaveLength(10);
    expect(left).toContain(answer.fileName);
    expect(left).toEqual(expect.arrayContaining(["notes.txt", "vorna-auto-backup-keep.txt"]));
    expect(left).not.toContain(fallback);
    expect(left).not.toContain(old[0]);
    expect(left).toContain(old[1]);
    const archive = unzipSync(new Uint8Array(readFileSync(join(folder, answer.fileName))));
    expect(Object.keys(archive)).toEqual(expect.arrayContaining(["user-settings.json", "vorna-invoice.db"]));
    expect(await stored()).toMatchObject({ lastStatus: "ok", path: folder, intervalMinutes: 15, enabled: true });
    expect(Date.parse(String((await stored()).lastRun))).toBeGreaterThan(Date.now() - 60_000);
  });

  it("keeps lastRun after a failing write and records the error", async () => {
    await updateUserSettings("autoBackup", {
      enabled: true,
      path: folder,
      intervalMinutes: 15,
      lastRun: minutesAgo(600),
      lastStatus: "ok",
    });
    const at = new Date();
    // A folder under the archive's own name makes the write fail.
    mkdirSync(join(folder, autoBackupFileName(at)));
    const answer = await runAutoBackupOnce({ now: () => at });
    expect(answer).toMatchObject({ ok: false, reason: "write-failed" });
    expect(await stored()).toMatchObject({ lastRun: minutesAgo(600), lastStatus: "error" });
    expect(String((await stored()).lastError)).not.toBe("");
    // Still due: the next tick tries again.
    expect(isAutoBackupDue((await stored()) as never)).toBe(true);
  });

  it.each<[string, Record<string, unknown>, string]>([
    ["switched off", { enabled: false }, "disabled"],
    ["with no folder", { path: "" }, "disabled"],
    ["with a folder that is gone", { path: "/nowhere/at/all" }, "folder-missing"],
  ])("skips a run %s", async (_, change, reason) => {
    await updateUserSettings("autoBackup", { ...(await stored()), ...change });
    expect(await runAutoBackupOnce()).toEqual({ ok: false, skipped: true, reason });
    expect((await stored()).lastStatus ?? null).toBeNull();
  });

  it("answers busy to a second run, and keeps a folder saved while it ran", async () => {
    const other = mkdtempSync(join(tmpdir(), "vorna-auto-other-"));
    let during: Promise<unknown[]> | null = null;
    try {
      // The clock is read once the run has read its configuration and built the archive.
      const first = runAutoBackupOnce({
        now: () => {
          during ??= Promise.all([
            runAutoBackupOnce(),
            tickAutoBackup(),
            updateUserSettings("autoBackup", { enabled: true, path: other, intervalMinutes: 30, lastRun: null, lastStatus: null }),
          ]);
          return new Date();
        },
      });
      expect(await first).toMatchObject({ ok: true, folder });
      const [again, tick] = (await during!) as unknown[];
      expect(again).toEqual({ ok: false, skipped: true, reason: "busy" });
      expect(tick).toEqual({ ok: false, skipped: true, reason: "busy" });
      expect(await stored()).toMatchObject({ path: other, intervalMinutes: 30, lastStatus: "ok" });
    } finally {
      rmSync(other, { recursive: true, force: true });
    }
  });

  it("does not run while a restore is under way", async () => {
    expect(backupActivity.tryBegin("restore")).toBe(true);
    expect(await tickAutoBackup()).toEqual({ ok: false, skipped: true, reason: "busy" });
    expect(await runAutoBackupOnce()).toEqual({ ok: false, skipped: true, reason: "busy" });
    backupActivity.end("restore");
    // And a restore does not start while a run is under way.
    const run = runAutoBackupOnce();
    expect(await restoreFromArchive(openArchive(new Uint8Array([0x50, 0x4b, 5, 6, ...new Array(18).fill(0)])))).toEqual({
      ok: false,
      reason: "busy",
    });
    expect(await run).toMatchObject({ ok: true });
    expect(existsSync(folder)).toBe(true);
  });

  it("runs from the tick only when due", async () => {
    expect(await tickAutoBackup()).toMatchObject({ ok: true });
    expect(await tickAutoBackup()).toEqual({ ok: false, skipped: true, reason: "not-due" });
  });
});
