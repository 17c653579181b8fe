import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it, vi } from "vitest";
import { connectBridge, disconnectBridge, invoke } from "../bridge/client";
import { addCustomer, getCustomers } from "../customers";
import { HostDb } from "../db/connection";
import { createSchema } from "../db/createSchema";
import { useHost } from "../testing/hostFixture";
import { DERIVED_TABLE_NAMES } from "../db/derivedSchema";
import { CHEQUE_SYNC_TABLE_NAMES } from "../db/chequeSyncSchema";
import { TABLE_NAMES } from "../db/schema";
import { closeDb, getDb } from "../db/sharedConnection";
import { getUserSettings, updateUserSettings } from "../settings";
import {
  checkBackupDatabase,
  checkpointDatabase,
  DATABASE_HELD_REASON,
  releaseDatabaseHold,
  reloadAllStores,
  resetAllStores,
  RESET_DROP_ORDER,
  restoreDatabaseFromBackup,
} from ".";

const fixture = useHost();
const appFile = (name: string) => join(fixture.host.appDir, name);
const DB = "vorna-invoice.db";

afterEach(() => {
  vi.restoreAllMocks();
  releaseDatabaseHold();
});

async function customerNames(): Promise<string[]> {
  return (await getCustomers()).map((c) => String(c.name)).sort();
}

/** An archive's database: a real file of this program, written by a second connection. With
 * `keepLog`, the last rows are still only in its "-wal" when the bytes are taken. */
async function archiveDatabase(name: string, customers: string[], keepLog = false): Promise<{ db: Uint8Array; wal?: Uint8Array }> {
  const file = `archive-${name}.db`;
  const db = await HostDb.load(`sqlite:${file}`);
  await createSchema(db);
  if (keepLog) await db.select("PRAGMA wal_checkpoint(TRUNCATE)");
  for (const c of customers) await db.execute("INSERT INTO customers (id, name) VALUES (?, ?)", [crypto.randomUUID(), c]);
  if (keepLog) {
    const bytes = { db: new Uint8Array(readFileSync(appFile(file))), wal: new Uint8Array(readFileSync(appFile(`${file}-wal`))) };
    await db.close();
    return bytes;
  }
  await db.close();
  return { db: new Uint8Array(readFileSync(appFile(file))) };
}

/** Restarts the program and waits for the ready line that the new process prints. */
async function restartAndWait(): Promise<void> {
  const stdout = fixture.host.process.stdout!;
  const ready = new Promise<void>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the host did not come back")), 20000);
    const onData = (chunk: Buffer) => {
      if (!chunk.toString().includes("serving http://127.0.0.1:")) return;
      clearTimeout(timer);
      stdout.off("data", onData);
      resolve();
    };
    stdout.on("data", onData);
  });
  await invoke("plugin:process|restart");
  await ready;
}

async function rowCounts(): Promise<Record<string, number>> {
  const db = await getDb();
  const counts: Record<string, number> = {};
  for (const table of TABLE_NAMES) {
    const [row] = await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`);
    counts[table] = Number(row?.n);
  }
  return counts;
}

describe("checkpoint", () => {
  it("empties the log into the main file", async () => {
    await addCustomer({ name: "پیش از پشتیبان" });
    expect(readFileSync(appFile(`${DB}-wal`)).length).toBeGreaterThan(0);
    await checkpointDatabase();
    expect(readFileSync(appFile(`${DB}-wal`)).length).toBe(0);
    expect(await customerNames()).toContain("پیش از پشتیبان");
  });

  it("does nothing and says nothing in web mode", async () => {
    const logs = [vi.spyOn(console, "error"), vi.spyOn(console, "warn"), vi.spyOn(console, "log")];
    disconnectBridge();
    try {
      await checkpointDatabase();
    } finally {
      connectBridge({ url: fixture.host.url, key: fixture.host.key });
    }
    for (const log of logs) expect(log).not.toHaveBeenCalled();
  });
});

describe("restore", () => {
  it("puts an archive without a log in place; no log and no stale shared-memory file stay", async () => {
    await addCustomer({ name: "فعلی" });
    const archive = await archiveDatabase("plain", ["از پشتیبان"]);
    // The current connection is open, with its own "-wal" and "-shm" beside the file.
    expect(existsSync(appFile(`${DB}-shm`))).toBe(true);
    await restoreDatabaseFromBackup(archive.db);
    expect(existsSync(appFile(`${DB}-wal`))).toBe(false);
    expect(existsSync(appFile(`${DB}-shm`))).toBe(false);
    expect(await customerNames()).toEqual(["از پشتیبان"]);

    // A stale "-shm" left beside a closed database goes too.
    await closeDb();
    writeFileSync(appFile(`${DB}-shm`), Buffer.alloc(32768, 0xff));
    await restoreDatabaseFromBackup((await archiveDatabase("plain-again", ["دوم"])).db);
    expect(existsSync(appFile(`${DB}-shm`))).toBe(false);
    expect(await customerNames()).toEqual(["دوم"]);
  });

  it("uses the archive's log: rows that were only in the -wal are restored", async () => {
    const archive = await archiveDatabase("with-log", ["در فایل", "در لاگ"], true);
    expect(archive.wal!.length).toBeGreaterThan(0);
    await restoreDatabaseFromBackup(archive.db, new Uint8Array([1, 2, 3]), archive.wal);
    expect(await customerNames()).toEqual(["در فایل", "در لاگ"].sort());
    const tables = await (await getDb()).select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'table'");
    expect(tables.map((t) => t.name).sort()).toEqual([...TABLE_NAMES, ...DERIVED_TABLE_NAMES, ...CHEQUE_SYNC_TABLE_NAMES].sort());
  });

  it("brings an archive of an earlier release, with fewer tables, up to date", async () => {
    const file = "archive-old.db";
    const old = await HostDb.load(`sqlite:${file}`);
    await old.execute("CREATE TABLE customers (id TEXT PRIMARY KEY, name TEXT, phone TEXT, address TEXT)");
    await old.execute("INSERT INTO customers (id, name) VALUES ('c1', 'قدیمی')");
    await old.close();
    await restoreDatabaseFromBackup(new Uint8Array(readFileSync(appFile(file))));
    expect(await customerNames()).toEqual(["قدیمی"]);
    expect(Object.keys(await rowCounts())).toHaveLength(19);
  });

  it.each([
    ["random bytes", async () => new Uint8Array(8192).map((_, i) => (i * 37) % 251)],
    ["an empty file", async () => new Uint8Array(0)],
    ["a cut-off database", async () => (await archiveDatabase("cut", ["نیمه"])).db.slice(0, 4096 + 100)],
    [
      "another program's database",
      async () => {
        const other = await HostDb.load("sqlite:other.db");
        await other.execute("CREATE TABLE songs (id INTEGER PRIMARY KEY, title TEXT)");
        await other.close();
        return new Uint8Array(readFileSync(appFile("other.db")));
      },
    ],
  ])("refuses %s and leaves the current data untouched", async (_what, makeBytes) => {
    await restoreDatabaseFromBackup((await archiveDatabase(`current-${_what.length}`, ["داده فعلی"])).db);
    const before = readFileSync(appFile(DB));
    const bytes = await makeBytes();

    expect((await checkBackupDatabase(bytes)).ok).toBe(false);
    await expect(restoreDatabaseFromBackup(bytes)).rejects.toThrow(/cannot be restored/);

    expect(readFileSync(appFile(DB)).equals(before)).toBe(true);
    expect(await customerNames()).toEqual(["داده فعلی"]);
    expect(readdirSync(fixture.host.appDir).filter((f) => f.startsWith("vorna-restore-") || f.includes(".before-restore"))).toEqual([]);
  });

  it("leaves the current files as they were when the new ones cannot be put in place", async () => {
    await restoreDatabaseFromBackup((await archiveDatabase("kept", ["بماند"])).db);
    await addCustomer({ name: "تازه" });
    await closeDb();
    const before = readFileSync(appFile(DB));
    // Something that cannot be removed is in the log's way.
    mkdirSync(appFile(`${DB}-wal/x`), { recursive: true });
    try {
      await expect(restoreDatabaseFromBackup((await archiveDatabase("blocked", ["نباید"])).db)).rejects.toThrow();
      expect(readFileSync(appFile(DB)).equals(before)).toBe(true);
    } finally {
      rmSync(appFile(`${DB}-wal`), { recursive: true });
    }
    expect(readdirSync(fixture.host.appDir).filter((f) => f.includes(".before-restore") || f.startsWith("vorna-restore-"))).toEqual([]);
    expect(await customerNames()).toEqual(["بماند", "تازه"].sort());
  });

  it("holds every other call off while the files are replaced", async () => {
    await restoreDatabaseFromBackup((await archiveDatabase("race-old", ["قبلی"])).db);
    const archive = await archiveDatabase("race-new", ["بعدی"]);
    const outcomes = new Set<string>();
    let done = false;
    const reader = (async () => {
      while (!done) {
        try {
          outcomes.add((await customerNames()).join(","));
        } catch (err) {
          const text = String(err);
          outcomes.add(text.includes(DATABASE_HELD_REASON) ? "held off" : text.includes("is not loaded") ? "closed" : text);
        }
        // A refusal answers at once; the restore's own requests need the event loop too.
        await new Promise((r) => setImmediate(r));
      }
    })();
    await restoreDatabaseFromBackup(archive.db);
    done = true;
    await reader;
    expect(outcomes.has("held off")).toBe(true);
    for (const outcome of outcomes) expect(["قبلی", "بعدی", "held off", "closed"]).toContain(outcome);
    expect(await customerNames()).toEqual(["بعدی"]);
  });

  it("reloads the settings file written from an archive", async () => {
    await updateUserSettings("companyName", "پیش از بازیابی");
    writeFileSync(appFile("user-settings.json"), JSON.stringify({ companyName: "از آرشیو", id: "b1" }));
    await reloadAllStores();
    expect((await getUserSettings())?.companyName).toBe("از آرشیو");
  });
});

describe("factory reset", () => {
  it("drops the tables in an order that covers all 19", () => {
    expect([...RESET_DROP_ORDER].sort()).toEqual([...TABLE_NAMES].sort());
  });

  it("leaves no record and no settings file, holds every call off until the restart, and the restart opens an empty database", async () => {
    await updateUserSettings("companyName", "فروشگاه نمونه");
    await addCustomer({ name: "مشتری" });
    const db = await getDb();
    await db.execute("INSERT INTO notes (id, caption, description) VALUES ('n1', 'متن', '')");
    await db.execute("INSERT INTO personal_notes (id, title) VALUES ('p1', 'یادداشت')");
    await db.execute("INSERT INTO item_categories (id, name) VALUES ('k1', 'دسته')");
    writeFileSync(appFile("notes.json.bak"), "{}");
    const errors = vi.spyOn(console, "error");

    await resetAllStores();

    for (const file of ["user-settings.json", "items.json", "notes.json", "notes.json.bak", DB, `${DB}-wal`, `${DB}-shm`]) {
      expect(existsSync(appFile(file)), file).toBe(false);
    }
    expect(errors.mock.calls.map((c) => String(c[0]))).toEqual([]);

    // A reminder or a screen that reads now is refused, and the file is not opened again.
    await expect(getCustomers()).rejects.toThrow(DATABASE_HELD_REASON);
    await expect(getDb()).rejects.toThrow(DATABASE_HELD_REASON);
    expect(existsSync(appFile(DB))).toBe(false);

    await restartAndWait();
    releaseDatabaseHold(); // what the page that starts after the restart begins with

    expect(existsSync(appFile("user-settings.json"))).toBe(false);
    const counts = await rowCounts();
    expect(
      Object.values(counts).every((n) => n === 0),
      JSON.stringify(counts),
    ).toBe(true);
    expect(await getUserSettings()).toBeNull();
  });
});
