// A restore that the program does not live through: the host is killed (SIGKILL) right after
// each step of the restore in turn, started again on the same application folder, and must
// then show the old book or the new one, never an empty one. The next start also clears what
// the interrupted run left behind.
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

import { connectBridge, disconnectBridge } from "../bridge/client";
import { addCustomer, getCustomers } from "../customers";
import { HostDb } from "../db/connection";
import { createSchema } from "../db/createSchema";
import { closeDb, holdOffDatabase } from "../db/sharedConnection";
import { startDataLayer } from "../startup";
import { startHost, type RunningHost } from "../../testing/host";
import { writeAppFile } from "./appFiles";
import { prepareBackupDatabase } from "./backupDatabase";
import { closeDatabaseEverywhere, DATABASE_HELD_REASON } from "./databaseFiles";
import { placingSteps } from "./restoreDatabase";

const OLD = "دفتر قدیم";
const NEW = "دفتر تازه";

let running: RunningHost | null = null;

// Through the composition root, as the app goes.
startDataLayer();

async function begin(appDir?: string): Promise<RunningHost> {
  running = await startHost(appDir ? { appDir } : { keepAppDir: true });
  connectBridge({ url: running.url, key: running.key });
  holdOffDatabase(null);
  return running;
}

/** The program dies where it stands: no exit steps, no flush, no cleanup. */
async function kill(host: RunningHost): Promise<void> {
  const exited = new Promise((resolve) => host.process.once("exit", resolve));
  host.process.kill("SIGKILL");
  await exited;
  disconnectBridge();
  running = null;
}

afterEach(async () => {
  holdOffDatabase(null);
  await closeDb().catch(() => {});
  disconnectBridge();
  await running?.stop();
  running = null;
});

async function customerNames(): Promise<string[]> {
  return (await getCustomers()).map((c) => String(c.name)).sort();
}

/** An archive's database with one customer, made by a second connection of the same host. */
async function archiveBytes(host: RunningHost): Promise<Uint8Array> {
  const file = "archive-new.db";
  const db = await HostDb.load(`sqlite:${file}`);
  await createSchema(db);
  await db.execute("INSERT INTO customers (id, name) VALUES (?, ?)", [crypto.randomUUID(), NEW]);
  await db.select("PRAGMA wal_checkpoint(TRUNCATE)");
  await db.close();
  return new Uint8Array(readFileSync(join(host.appDir, file)));
}

// Where the program is killed: after the archive's copy is written but not yet checked, after
// it was checked, and after each of the steps that put it in place.
const STEP_COUNT = 4;
const killPoints: [string, number | "written", string][] = [
  ["after the archive's copy is written, before it is checked", "written", OLD],
  ["after the copy is checked and the database closed", 0, OLD],
  ["after the old log is folded into the old file", 1, OLD],
  ["after the old log's index is removed", 2, OLD],
  ["after the old log is removed", 3, OLD],
  ["after the copy takes the database's name", 4, NEW],
];

describe("a restore killed half-way", () => {
  it("has a step for every kill point", () => {
    expect(killPoints.filter(([, at]) => typeof at === "number").map(([, at]) => at)).toEqual(
      Array.from({ length: STEP_COUNT + 1 }, (_, i) => i),
    );
  });

  it.each(killPoints)("killed %s, the next start shows one whole book", async (_when, at, book) => {
    const host = await begin();
    await addCustomer({ name: OLD });
    const archive = await archiveBytes(host);

    if (at === "written") {
      await writeAppFile(`vorna-restore-${Date.now()}-${crypto.randomUUID()}.db`, archive);
    } else {
      const prepared = await prepareBackupDatabase(archive);
      holdOffDatabase(DATABASE_HELD_REASON);
      await closeDatabaseEverywhere();
      const steps = placingSteps(prepared);
      expect(steps).toHaveLength(STEP_COUNT);
      for (const step of steps.slice(0, at)) await step();
    }
    await kill(host);
    holdOffDatabase(null);
    await closeDb(); // forgets the connection of the killed host

    const again = await begin(host.appDir);
    const names = await customerNames();
    expect(names).toEqual([book]);
    expect(readdirSync(again.appDir).filter((f) => f.startsWith("vorna-restore-"))).toEqual([]);
    expect(readdirSync(again.appDir).filter((f) => f.includes(".before-restore"))).toEqual([]);
  });
});

describe("what an interrupted run leaves behind", () => {
  it.each([
    [".user-settings.json.tmp-0123456789abcdef", true],
    ["uploads/.logo.png.tmp-fedcba9876543210", true],
    ["vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db", true],
    ["vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db-wal", true],
    ["vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.db-shm", true],
    // The user's own files, however alike, stay.
    ["user-settings.json", false],
    [".user-settings.json.tmp-short", false],
    ["vorna-restore-notes.db", false],
    ["vorna-invoice.db.before-restore-1700000000000", false],
    ["uploads/vorna-restore-1700000000000-0b6f3b52-7d0e-4b39-9a3e-2f1d7c1c9e11.png", false],
  ])("%s is removed at the next start: %s", async (name, removed) => {
    const host = await begin();
    await kill(host);
    const path = join(host.appDir, name);
    if (name.startsWith("uploads/")) mkdirSync(join(host.appDir, "uploads"), { recursive: true });
    writeFileSync(path, "left over");
    await begin(host.appDir);
    expect(existsSync(path)).toBe(!removed);
  });
});
