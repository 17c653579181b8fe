import { describe, expect, it, vi } from "vitest";
import { disconnectBridge } from "../bridge/client";
import { closeDb, getDb } from "./sharedConnection";
import { startDataLayer } from "../startup";
import { startupMigrationRuns } from "./startupMigrations";

startDataLayer();

describe("web mode (no host bridge)", () => {
  it("hands out the memory database without schema or migrations", async () => {
    disconnectBridge();
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    try {
      const [a, b] = await Promise.all([getDb(), getDb()]);
      expect(b).toBe(a);
      expect(log).toHaveBeenCalledWith("⚠️ Running in web mode: Using in-memory SQLite fallback");
      expect(startupMigrationRuns()).toBe(0);
      expect(await a.select("SELECT * FROM customers")).toEqual([]);
      await a.execute("INSERT INTO personnel (id) VALUES (?)", ["p1"]);
      expect(log).toHaveBeenCalledWith("[Mock DB Execute]", "INSERT INTO personnel (id) VALUES (?)", ["p1"]);
      expect(await a.select("SELECT * FROM personnel")).toEqual([]);
      expect(await a.transaction(async (tx) => (tx === a ? "joined" : "other"))).toBe("joined");
      await closeDb();
      expect(await getDb()).toBe(a);
    } finally {
      log.mockRestore();
    }
  });
});
