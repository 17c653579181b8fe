// A new book is made in a few calls: its tables, indexes, added columns and the schema's mark
// go in one batch, the kept figures are checked together, and the added columns come after the
// created ones, in their listed order, as on an upgraded file.
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { useHost } from "../testing/hostFixture";
import { getDb } from "./sharedConnection";
import { TABLES } from "./tables";

useHost();

describe("opening a new book", () => {
  it("makes the schema and its mark in one batch, added columns included", async () => {
    resetBridgeCalls();
    const db = await getDb();
    const calls = bridgeCalls();
    // Nothing is sent alone: the schema with its mark, the figures' checks, the cheque list and
    // the figures' mark each go as one batch, without an open host transaction.
    expect(calls.get("plugin:sql|execute") ?? 0).toBe(0);
    expect(calls.get("plugin:sql|begin") ?? 0).toBe(0);
    expect(calls.get("plugin:sql|batch") ?? 0).toBeLessThanOrEqual(4);
    // The kept figures' checks travel together: one call, not one per figure.
    expect(calls.get("plugin:sql|select") ?? 0).toBeLessThanOrEqual(12);
    const columns = (await db.select<{ name: string }>("PRAGMA table_info(cheques)")).map((c) => c.name);
    const created = TABLES.cheques.columns.filter(([, , added]) => added !== "only").map(([name]) => name);
    const addedOnly = TABLES.cheques.columns.filter(([, , added]) => added === "only").map(([name]) => name);
    expect(addedOnly.length).toBeGreaterThan(0);
    expect(columns).toEqual([...created, ...addedOnly]);
  });
});
