// A new book is made in one batch: its tables, indexes, added columns, the schema's mark and
// what the start-up steps would write in it, so that none of them runs; the added columns come
// after the created ones, in their listed order, as on an upgraded file.
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { chequesInStep } from "../cheques/backfill";
import { markedInStep } from "./derivedRebuild";
import { useHost } from "../testing/hostFixture";
import { getDb } from "./sharedConnection";
import { TABLES } from "./tables";

useHost();

describe("opening a new book", () => {
  it("makes the schema and its mark in one batch, added columns included", async () => {
    resetBridgeCalls();
    const db = await getDb();
    const calls = bridgeCalls();
    // Nothing is sent alone and no start-up step runs: the schema goes with its mark, the
    // register's list and the figures' mark as one batch, without an open host transaction,
    // and at its end it reads the new triggers and the steps' looks. The two others read: the
    // schema's check with the triggers and the columns, and the steps' looks sent beside it
    // (which fail on the tables not yet made).
    expect(calls.get("plugin:sql|execute") ?? 0).toBe(0);
    expect(calls.get("plugin:sql|begin") ?? 0).toBe(0);
    expect(calls.get("plugin:sql|batch") ?? 0).toBe(3);
    expect(calls.get("plugin:sql|select") ?? 0).toBe(0);
    expect(await chequesInStep(db)).toBe(true);
    expect(await markedInStep(db)).toBe(true);
    const columns = (await db.select<{ name: string }>("PRAGMA table_info(cheques)")).map((c) => c.name);
    const created = TABLES.cheques.columns.filter(([, , added]) => added !== "only").map(([name]) => name);
    const addedOnly = TABLES.cheques.columns.filter(([, , added]) => added === "only").map(([name]) => name);
    expect(addedOnly.length).toBeGreaterThan(0);
    expect(columns).toEqual([...created, ...addedOnly]);
  });
});
