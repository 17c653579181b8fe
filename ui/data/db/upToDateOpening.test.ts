// Opening a database that is already up to date sends no schema statement and writes nothing;
// a file that is not (older, or with parts of its schema gone) is brought up to date again,
// and the cheque re-sync at start looks only at what was written since the last one.
import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { chequePayment, chequeRowsOf, newCustomer, saleWith } from "../testing/chequeFixtures";
import { useHost } from "../testing/hostFixture";
import { CHEQUE_SYNC_PENDING, CHEQUE_SYNC_STATE } from "./chequeSyncSchema";
import { closeDb, getDb } from "./sharedConnection";

const fixture = useHost();

// The close of the last connection moves the log into the file and deletes it, so what the
// log holds after an opening is what that opening wrote (schema statements included).
function loggedBytes(): number {
  const log = join(fixture.host.appDir, "vorna-invoice.db-wal");
  return existsSync(log) ? statSync(log).size : 0;
}

async function reopen(): Promise<{ writes: number; calls: number }> {
  await closeDb();
  expect(loggedBytes()).toBe(0);
  resetBridgeCalls();
  await getDb();
  const calls = bridgeCalls();
  let total = 0;
  for (const n of calls.values()) total += n;
  return { writes: loggedBytes(), calls: total };
}

async function userVersion(): Promise<number> {
  const db = await getDb();
  return Number((await db.select<{ user_version: number }>("PRAGMA user_version"))[0]?.user_version);
}

describe("opening an up-to-date database", () => {
  it("writes nothing and makes few calls", async () => {
    await getDb();
    expect(await userVersion()).toBeGreaterThan(0);
    const opened = await reopen();
    expect(opened.writes).toBe(0);
    // The load; then side by side the schema's check with the triggers as one call, the
    // start-up steps' looks as another (item codes, the cheque list, rentals, the kept
    // figures' mark) and whether the two legacy files are there; no step runs after them.
    expect(opened.calls).toBeLessThanOrEqual(5);
  });

  it("sends the schema of a file not up to date in a few batches", async () => {
    const db = await getDb();
    await db.execute("PRAGMA user_version = 0");
    const opened = await reopen();
    // The up-to-date opening's calls, the read of the columns, one batch per run of plain
    // statements, the guarded item indexes alone, the mark, and the kept figures' checks:
    // never a call per statement (the schema has well over a hundred).
    expect(opened.calls).toBeLessThanOrEqual(40);
  });

  it.each([
    ["a file of an older release (no schema mark)", "PRAGMA user_version = 0"],
    ["a dropped index", "DROP INDEX idx_invoices_customer"],
    ["a dropped trigger", `DROP TRIGGER ${CHEQUE_SYNC_PENDING}_invoices_update`],
    ["a dropped table", `DROP TABLE ${CHEQUE_SYNC_STATE}`],
  ])("brings %s up to date again, then opens without writing", async (_, damage) => {
    const db = await getDb();
    await db.execute(damage);
    expect((await reopen()).writes).toBeGreaterThan(0);
    const names = (await (await getDb()).select<{ name: string }>("SELECT name FROM sqlite_master")).map((r) => r.name);
    expect(names).toEqual(expect.arrayContaining(["idx_invoices_customer", `${CHEQUE_SYNC_PENDING}_invoices_update`, CHEQUE_SYNC_STATE]));
    expect((await reopen()).writes).toBe(0);
  });
});

describe("the cheque re-sync at start", () => {
  it.each([
    {
      name: "a sale written by another program (the list names it)",
      damage: async (db: Awaited<ReturnType<typeof getDb>>, saleId: string) => {
        await db.execute("DELETE FROM cheques WHERE invoiceId = ?", [saleId]);
        await db.execute(`DELETE FROM ${CHEQUE_SYNC_PENDING}`);
        // An older version rewrites the document; the trigger lists it.
        await db.execute("UPDATE invoices SET data = json_set(data, '$.notes', 'older') WHERE id = ?", [saleId]);
      },
    },
    {
      name: "a file without the list (older, or restored from an older archive)",
      damage: async (db: Awaited<ReturnType<typeof getDb>>, saleId: string) => {
        await db.execute("DELETE FROM cheques WHERE invoiceId = ?", [saleId]);
        await db.execute(`DELETE FROM ${CHEQUE_SYNC_PENDING}`);
        await db.execute(`DELETE FROM ${CHEQUE_SYNC_STATE}`);
      },
    },
  ])("recreates the rows of $name", async ({ damage }) => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 1000, [chequePayment(1000, false, "81")]);
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => r.number)).toEqual(["81"]);
    await damage(await getDb(), sale.id);
    expect(await chequeRowsOf({ invoiceId: sale.id })).toEqual([]);
    await reopen();
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => r.number)).toEqual(["81"]);
    // In step again: the next start reads the empty list and writes nothing.
    expect((await reopen()).writes).toBe(0);
  });

  it("leaves a register in step alone without reading the documents", async () => {
    const customer = await newCustomer();
    await saleWith(customer, 500, [chequePayment(500, false, "82")]);
    await reopen();
    const db = await getDb();
    expect(await db.select(`SELECT * FROM ${CHEQUE_SYNC_PENDING}`)).toEqual([]);
    expect((await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${CHEQUE_SYNC_STATE}`))[0]?.n).toBe(1);
  });
});
