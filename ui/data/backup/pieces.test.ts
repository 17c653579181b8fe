// Backups and restores of a book written and read in pieces, against a real headless host: a
// small piece size makes a small book need many, as a large book needs them at the usual size.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strToU8, unzipSync, zipSync } from "fflate";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { invoke } from "../bridge/client";
import { HostDb } from "../db/connection";
import { closeDb, getDb } from "../db/sharedConnection";
import { checkpointDatabase, releaseDatabaseHold, reloadAllStores } from "../reset";
import { getUserSettings, updateUserSettingsBatch } from "../settings";
import { useHost } from "../testing/hostFixture";
import { temporaryName } from "./appFolder";
import { backupActivity, openArchiveFile, progressPercent, readBackupFile, restoreFromArchive, stageBackupArchive } from ".";

const fixture = useHost();
const appFile = (name: string) => join(fixture.host.appDir, name);
const PIECE = 16 * 1024;
const CUSTOMERS = 3000;
let outside: string;

beforeAll(async () => {
  outside = mkdtempSync(join(tmpdir(), "vorna-pieces-"));
  mkdirSync(appFile("uploads"), { recursive: true });
  await updateUserSettingsBatch({ companyName: "Piece Shop", id: "piece-id" });
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (let i = 0; i < CUSTOMERS; i++) {
      await tx.execute("INSERT INTO customers (id, name, address) VALUES (?, ?, ?)", [`c${i}`, `Customer ${i}`, "x".repeat(100)]);
    }
  });
});

afterAll(() => rmSync(outside, { recursive: true, force: true }));

afterEach(() => {
  backupActivity.end("restore");
  releaseDatabaseHold();
});

const customerCount = async () => {
  const [row] = await (await getDb()).select<{ n: number }>("SELECT COUNT(*) AS n FROM customers");
  return Number(row?.n);
};
/** Files the program names for its own unfinished work. */
const unfinished = () =>
  [...readdirSync(fixture.host.appDir), ...readdirSync(appFile("uploads"))].filter(
    (n) => n.includes(".tmp-") || n.startsWith("vorna-restore"),
  );

/** Bytes that differ from piece to piece, larger than several pieces. */
const bigImage = () => new Uint8Array(PIECE * 5 + 123).map((_, i) => (i * 131 + (i >> 10)) & 255);

async function integrity(bytes: Uint8Array): Promise<{ verdict: string; customers: number }> {
  const name = `check-${crypto.randomUUID()}.db`;
  writeFileSync(appFile(name), bytes);
  const db = await HostDb.load(`sqlite:${name}`);
  try {
    const [verdict] = await db.select<Record<string, string>>("PRAGMA integrity_check");
    const [count] = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM customers");
    return { verdict: String(Object.values(verdict ?? {})[0]), customers: Number(count?.n) };
  } finally {
    await db.close();
    for (const f of [name, `${name}-wal`, `${name}-shm`]) rmSync(appFile(f), { force: true });
  }
}

describe("a backup written in pieces", () => {
  it("holds the whole book, reports its progress, and leaves nothing of its own behind", async () => {
    writeFileSync(appFile("uploads/big.png"), bigImage());
    const progress: number[] = [];
    const staged = await stageBackupArchive({ pieceBytes: PIECE, onProgress: (done) => progress.push(done) });
    const target = join(outside, "vorna-backup-pieces.zip");
    await staged.saveTo(target);
    await staged.discard();

    const database = readFileSync(appFile("vorna-invoice.db"));
    expect(database.length).toBeGreaterThan(PIECE * 10);
    expect(progress.length).toBeGreaterThan(10);
    expect(progress).toEqual([...progress].sort((a, b) => a - b));
    const entries = unzipSync(new Uint8Array(readFileSync(target)));
    expect(Object.keys(entries)).toEqual(expect.arrayContaining(["user-settings.json", "vorna-invoice.db", "uploads/", "uploads/big.png"]));
    expect(entries["uploads/big.png"]).toEqual(bigImage());
    expect(await integrity(entries["vorna-invoice.db"]!)).toEqual({ verdict: "ok", customers: CUSTOMERS });
    expect(unfinished()).toEqual([]);
  });

  it("leaves no archive and no temporary file when it fails half-way", async () => {
    let pieces = 0;
    await expect(
      stageBackupArchive({
        pieceBytes: PIECE,
        onProgress: () => {
          if (++pieces === 5) throw new Error("stopped half-way");
        },
      }),
    ).rejects.toThrow("stopped half-way");
    expect(unfinished()).toEqual([]);
    expect(readdirSync(fixture.host.appDir).filter((n) => n.endsWith(".zip"))).toEqual([]);
  });
});

describe("a restore read in pieces", () => {
  it("restores an archive file: its settings, every row and a large image", async () => {
    writeFileSync(appFile("uploads/big.png"), bigImage());
    const staged = await stageBackupArchive({ pieceBytes: PIECE });
    const target = join(outside, "restore-me.zip");
    await staged.saveTo(target);
    await staged.discard();
    await updateUserSettingsBatch({ companyName: "Changed Since" });
    await (await getDb()).execute("DELETE FROM customers WHERE id LIKE 'c1%'");
    rmSync(appFile("uploads/big.png"));

    const read = await readBackupFile(target, { pieceBytes: PIECE });
    expect(read.preview).toMatchObject({ companyName: "Piece Shop", hasDb: true, imageCount: 1 });
    const progress: [number, number][] = [];
    const answer = await restoreFromArchive(read.archive, { pieceBytes: PIECE, onProgress: (done, total) => progress.push([done, total]) });
    expect(answer).toEqual({ ok: true });
    releaseDatabaseHold();
    // Every piece moves it on, it never goes back, and only the finished restore reaches the total.
    const total = progress[0]![1];
    const done = progress.map(([d]) => d);
    expect(total).toBeGreaterThan(PIECE * 10);
    expect(progress.every(([, t]) => t === total)).toBe(true);
    expect(progress.length).toBeGreaterThan(10);
    expect(done).toEqual([...done].sort((a, b) => a - b));
    expect(progress[0]).toEqual([0, total]);
    expect(progress.at(-1)).toEqual([total, total]);
    expect(done.slice(0, -1).every((d) => d < total)).toBe(true);
    expect(progress.map(([d, t]) => progressPercent(d, t)).at(-1)).toBe(100);
    expect((await getUserSettings())?.companyName).toBe("Piece Shop");
    expect(await customerCount()).toBe(CUSTOMERS);
    expect(new Uint8Array(readFileSync(appFile("uploads/big.png")))).toEqual(bigImage());
    expect(unfinished()).toEqual([]);
  });

  it.each<[string, (db: Uint8Array) => Uint8Array, boolean]>([
    // Archives another ZIP program wrote with compression restore as well.
    [
      "a deflated archive",
      (db) => zipSync({ "user-settings.json": strToU8('{"companyName":"Deflated"}'), "vorna-invoice.db": db }, { level: 6 }),
      true,
    ],
    [
      "a stored archive with one byte of its database changed",
      (db) => {
        const bytes = zipSync({ "user-settings.json": strToU8('{"companyName":"Damaged"}'), "vorna-invoice.db": db }, { level: 0 });
        const at = bytes.length - 5000;
        bytes[at] = bytes[at]! ^ 0xff;
        return bytes;
      },
      false,
    ],
    ["an archive cut short", (db) => zipSync({ "vorna-invoice.db": db }, { level: 0 }).subarray(0, db.length / 2), false],
  ])("%s", async (_what, make, restores) => {
    await updateUserSettingsBatch({ companyName: "Current" });
    const before = await customerCount();
    await checkpointDatabase();
    const path = join(outside, `case-${crypto.randomUUID()}.zip`);
    writeFileSync(path, make(new Uint8Array(readFileSync(appFile("vorna-invoice.db")))));
    let answer: unknown;
    try {
      answer = await restoreFromArchive(await openArchiveFile(path, { pieceBytes: PIECE }), { pieceBytes: PIECE });
    } catch (err) {
      answer = { opened: false, err: String(err) };
    }
    releaseDatabaseHold();
    if (restores) {
      expect(answer).toEqual({ ok: true });
      expect((await getUserSettings())?.companyName).toBe("Deflated");
    } else {
      expect(answer).not.toEqual({ ok: true });
      expect((await getUserSettings())?.companyName).toBe("Current");
    }
    expect(await customerCount()).toBe(before);
    expect(unfinished()).toEqual([]);
  });
});

describe("after a stop half-way", () => {
  it("names its unfinished file so that the next start removes it", async () => {
    const left = temporaryName("vorna-backup.zip");
    writeFileSync(appFile(left), "half an archive");
    const stdout = fixture.host.process.stdout!;
    const ready = new Promise<void>((resolve) => {
      const onData = (chunk: Buffer) => {
        if (!chunk.toString().includes("serving http://127.0.0.1:")) return;
        stdout.off("data", onData);
        resolve();
      };
      stdout.on("data", onData);
    });
    await closeDb();
    await invoke("plugin:process|restart");
    await ready;
    await reloadAllStores();
    expect(existsSync(appFile(left))).toBe(false);
  });
});
