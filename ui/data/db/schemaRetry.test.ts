import { describe, expect, it, vi } from "vitest";
import { HostDb } from "./connection";
import { CHEQUE_SYNC_TABLE_NAMES } from "./chequeSyncSchema";
import { DERIVED_TABLE_NAMES } from "./derivedSchema";
import { TABLE_NAMES } from "./schema";
import { databaseLoads, DATABASE_PATH, getDb } from "./sharedConnection";
import { startupMigrationRuns } from "./startupMigrations";
import { useHost } from "../testing/hostFixture";

useHost();

describe("a schema that cannot be created", () => {
  it("fails the calls of that opening, holds nothing, and opens afresh once the cause is gone", async () => {
    // A view where a table belongs: CREATE TABLE IF NOT EXISTS passes, its index cannot be made.
    const setup = await HostDb.load(DATABASE_PATH);
    await setup.execute("CREATE VIEW customers AS SELECT 'v' AS id, 'نما' AS name, '' AS phone");
    await setup.close();

    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const calls = await Promise.allSettled([getDb(), getDb()]);
      expect(calls.map((c) => c.status)).toEqual(["rejected", "rejected"]);
      expect(String((calls[0] as PromiseRejectedResult).reason)).toMatch(/views may not be indexed/);
      expect(error).toHaveBeenCalledWith("Database schema init failed, resetting connection:", expect.anything());
      expect(databaseLoads()).toBe(1);
      expect(startupMigrationRuns()).toBe(0);
      // Nothing is held: the next call loads again, and fails again while the view is there.
      await expect(getDb()).rejects.toThrow(/views may not be indexed/);
      expect(databaseLoads()).toBe(2);
    } finally {
      error.mockRestore();
    }

    const fix = await HostDb.load(DATABASE_PATH);
    await fix.execute("DROP VIEW customers");
    await fix.close();

    const db = await getDb();
    expect(databaseLoads()).toBe(3);
    expect(startupMigrationRuns()).toBe(1);
    const tables = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table'");
    expect(tables[0]?.n).toBe(TABLE_NAMES.length + DERIVED_TABLE_NAMES.length + CHEQUE_SYNC_TABLE_NAMES.length);
    expect(await getDb()).toBe(db);
  });
});
