// Backup archives against a real headless host: what an archive holds, restores that succeed,
// are refused or are put back, and the factory reset.
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { strFromU8, strToU8, unzipSync, zipSync } from "fflate";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { getItems } from "../catalogue";
import { addCustomer, getCustomers } from "../customers";
import { HostDb } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { getNotes } from "../notes";
import { releaseDatabaseHold } from "../reset";
import { getUserSettings, updateUserSettingsBatch } from "../settings";
import { useHost } from "../testing/hostFixture";
import {
  backupActivity,
  buildBackupArchive,
  ForeignArchiveError,
  factoryReset,
  openArchive,
  readBackupArchive,
  restoreFromArchive,
} from ".";

const fixture = useHost();
const appFile = (name: string) => join(fixture.host.appDir, name);

afterEach(() => {
  // A successful restore or reset keeps the flag until the restart; the tests go on without one.
  backupActivity.end("restore");
  backupActivity.end("reset");
  releaseDatabaseHold();
});

async function customerNames(): Promise<string[]> {
  return (await getCustomers()).map((c) => String(c.name)).sort();
}

async function business(name: string, customers: string[]): Promise<void> {
  await updateUserSettingsBatch({ companyName: name, id: `id-${name}` });
  for (const c of customers) await addCustomer({ name: c, phone: "" });
}

/** The rows of a database file opened on its own, with no log beside it. */
async function customersInFile(bytes: Uint8Array): Promise<string[]> {
  const name = `check-${Date.now()}-${Math.random().toString(36).slice(2)}.db`;
  writeFileSync(appFile(name), bytes);
  const db = await HostDb.load(`sqlite:${name}`);
  try {
    return (await db.select<{ name: string }>("SELECT name FROM customers ORDER BY name")).map((r) => r.name);
  } finally {
    await db.close();
    for (const f of [name, `${name}-wal`, `${name}-shm`]) rmSync(appFile(f), { force: true });
  }
}

describe("making a backup archive", () => {
  beforeEach(async () => {
    mkdirSync(appFile("uploads/nested"), { recursive: true });
    writeFileSync(appFile("uploads/logo.png"), "logo bytes");
    writeFileSync(appFile("uploads/nested/deep.png"), "not carried");
  });

  it("holds the settings, a database that alone holds every committed row, and the uploads", async () => {
    await business("Archive Shop", ["Ali", "Sara"]);
    const archive = unzipSync(await buildBackupArchive());
    expect(JSON.parse(strFromU8(archive["user-settings.json"]!)).companyName).toBe("Archive Shop");
    expect(await customersInFile(archive["vorna-invoice.db"]!)).toEqual(["Ali", "Sara"]);
    expect(strFromU8(archive["uploads/logo.png"]!)).toBe("logo bytes");
    expect(Object.keys(archive)).toContain("uploads/");
    expect(Object.keys(archive).some((n) => n.includes("deep.png"))).toBe(false);
  });

  it("stores its entries without compression", async () => {
    const bytes = await buildBackupArchive();
    // Each local header's method field (offset 8) is 0 for a stored entry.
    for (let at = 0; at + 4 < bytes.length; at++) {
      if (bytes[at] === 0x50 && bytes[at + 1] === 0x4b && bytes[at + 2] === 3 && bytes[at + 3] === 4) expect(bytes[at + 8]).toBe(0);
    }
    expect((await readBackupArchive(bytes)).preview.timestamp.getTime()).toBeGreaterThan(Date.now() - 5 * 60_000);
  });
});

function zipOf(entries: Record<string, Uint8Array | string>): Uint8Array {
  return zipSync(Object.fromEntries(Object.entries(entries).map(([k, v]) => [k, typeof v === "string" ? strToU8(v) : v])), { level: 0 });
}

describe("restoring an archive", () => {
  it("restores a good archive: its settings, database and images, and keeps other images", async () => {
    await business("Before", ["Old One"]);
    const archived = await customerNames();
    const good = openArchive(await buildBackupArchive());
    await business("Between", ["Added Later"]);
    writeFileSync(appFile("uploads/keep.png"), "kept");

    expect(await restoreFromArchive(good)).toEqual({ ok: true });
    expect((await getUserSettings())?.companyName).toBe("Before");
    expect(await customerNames()).toEqual(archived);
    expect(archived).toContain("Old One");
    expect(readFileSync(appFile("uploads/keep.png"), "utf8")).toBe("kept");
    expect(readdirSync(fixture.host.appDir).filter((n) => n.startsWith("vorna-restore"))).toEqual([]);
  });

  it("refuses a damaged database before anything changes", async () => {
    await business("Intact", ["Stays"]);
    const before = await customerNames();
    const damaged = openArchive(zipOf({ "user-settings.json": '{"companyName":"Bad"}', "vorna-invoice.db": "SQLite format 3\0 garbage" }));
    const answer = await restoreFromArchive(damaged);
    expect(answer).toMatchObject({ ok: false, reason: "refused" });
    expect((await getUserSettings())?.companyName).toBe("Intact");
    expect(await customerNames()).toEqual(before);
    expect(before).toContain("Stays");
  });

  it("restores an older archive of JSON lists only: the items get codes, the texts arrive", async () => {
    const legacy = openArchive(
      zipOf({
        "user-settings.json": JSON.stringify({ companyName: "Legacy", id: "legacy-id" }),
        "items.json": JSON.stringify({ list: [{ id: "it-1", name: "Pen", price: 10 }] }),
        "notes.json": JSON.stringify({ list: [{ id: "no-1", caption: "Thanks", description: "Thank you" }] }),
      }),
    );
    const read = await readBackupArchive(zipOf({ "items.json": '{"list":[1,2]}', "notes.json": '{"list":[1]}' }));
    expect(read.preview).toMatchObject({ companyName: "نامشخص", hasDb: false, itemCount: 2, noteCount: 1, imageCount: 0 });

    expect(await restoreFromArchive(legacy)).toEqual({ ok: true });
    const items = await getItems();
    expect(items.map((i) => i.name)).toEqual(["Pen"]);
    expect(String(items[0]!.code ?? "")).not.toBe("");
    expect((await getNotes()).map((n) => n.caption)).toEqual(["Thanks"]);
    expect(await customerNames()).toEqual([]);
  });

  it("restores an archive without settings to a program with no business", async () => {
    await business("Someone", []);
    expect(await restoreFromArchive(openArchive(zipOf({ "notes.json": '{"list":[]}' })))).toEqual({ ok: true });
    expect(await getUserSettings()).toBeNull();
  });

  it("refuses an archive with none of the program's files before anything changes", async () => {
    await business("Kept", ["Ali"]);
    const foreign = zipOf({ "readme.txt": "photos of the trip", "photo.jpg": "jpeg", "uploads/trip-photo.png": "png" });
    await expect(readBackupArchive(foreign)).rejects.toBeInstanceOf(ForeignArchiveError);
    expect(await restoreFromArchive(openArchive(foreign))).toEqual({
      ok: false,
      reason: "refused",
      problem: "the archive holds neither a database nor settings of this program",
    });
    expect((await getUserSettings())?.companyName).toBe("Kept");
    expect(await customerNames()).toEqual(["Ali"]);
    expect(existsSync(appFile("uploads/trip-photo.png"))).toBe(false);
  });

  it("writes and counts no entry outside its place", async () => {
    await business("Names", []);
    const entries = {
      "uploads/../x.png": "climbs out",
      "uploads/a/b.png": "in a folder",
      "dir/x.json": '{"a":1}',
      "other.json": '{"a":1}',
      "vorna-invoice.db-wal": "a lone log",
      "uploads/fine.png": "fine",
      // One file of the program's own: an archive with none of them is refused whole.
      "notes.json": '{"list":[]}',
    };
    const read = await readBackupArchive(zipOf(entries));
    expect(read.preview).toMatchObject({ hasDb: false, imageCount: 1 });
    expect(await restoreFromArchive(read.archive)).toEqual({ ok: true });
    for (const path of ["x.png", "uploads/a/b.png", "uploads/a", "dir/x.json", "dir", "other.json", "vorna-invoice.db-wal"]) {
      expect(existsSync(appFile(path)), path).toBe(false);
    }
    expect(readFileSync(appFile("uploads/fine.png"), "utf8")).toBe("fine");
  });

  it("puts the previous data back when a step after the checks fails", async () => {
    await business("Kept Safe", ["Mina"]);
    const archive = openArchive(await buildBackupArchive());
    await business("Current", ["Reza"]);
    const current = await customerNames();
    // An "uploads" that is a file makes the restore's write of the images fail.
    rmSync(appFile("uploads"), { recursive: true, force: true });
    writeFileSync(appFile("uploads"), "a file in the way");
    try {
      const answer = await restoreFromArchive(archive);
      expect(answer).toMatchObject({ ok: false, reason: "failed", putBack: true });
      expect((await getUserSettings())?.companyName).toBe("Current");
      expect(await customerNames()).toEqual(current);
      expect(current).toContain("Reza");
      expect(backupActivity.current).toBeNull();
    } finally {
      rmSync(appFile("uploads"), { force: true });
      mkdirSync(appFile("uploads"));
    }
  });

  it("answers busy while another restore or a reset runs", async () => {
    expect(backupActivity.tryBegin("reset")).toBe(true);
    expect(await restoreFromArchive(openArchive(zipOf({ "notes.json": "{}" })))).toEqual({ ok: false, reason: "busy" });
    backupActivity.end("reset");
  });
});

describe("the factory reset", () => {
  it("empties the settings, the database and the uploads", async () => {
    await business("To Go", ["Gone"]);
    writeFileSync(appFile("uploads/logo.png"), "logo");
    expect(await factoryReset()).toEqual({ ok: true });
    expect(existsSync(appFile("uploads"))).toBe(false);
    releaseDatabaseHold();
    expect(await getUserSettings()).toBeNull();
    expect(await customerNames()).toEqual([]);
    await getDb();
  });
});
