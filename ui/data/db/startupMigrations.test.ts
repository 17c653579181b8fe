import { describe, expect, it, vi } from "vitest";
import type { Db } from "./connection";
import { getDb } from "./sharedConnection";
import { runStartupMigrations, type StartupMigration } from "./startupMigrations";
import { useHost } from "../testing/hostFixture";

useHost();

describe("the start-up migration chain", () => {
  it("runs each step in order in its own transaction; a failing step is rolled back and logged, the next still runs", async () => {
    const db = await getDb();
    const seen: string[] = [];
    const note = (id: string) => async (tx: Db) => {
      seen.push(`${id}:${tx.inTransaction}`);
      await tx.execute("INSERT INTO notes (id, caption, description) VALUES (?, ?, '')", [id, id]);
    };
    const steps: StartupMigration[] = [
      { name: "first", run: note("first") },
      {
        name: "broken",
        failureLog: "Broken step skipped:",
        run: async (tx) => {
          await note("broken")(tx);
          await tx.execute("INSERT INTO no_such_table VALUES (1)");
        },
      },
      { name: "unnamedFailure", run: async () => Promise.reject(new Error("boom")) },
      { name: "last", run: note("last") },
    ];
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      await expect(runStartupMigrations(db, steps)).resolves.toBeUndefined();
      expect(error.mock.calls.map((c) => c[0])).toEqual(["Broken step skipped:", "unnamedFailure failed:"]);
    } finally {
      error.mockRestore();
    }
    expect(seen).toEqual(["first:true", "broken:true", "last:true"]);
    const notes = await db.select<{ id: string }>("SELECT id FROM notes ORDER BY rowid");
    expect(notes.map((n) => n.id)).toEqual(["first", "last"]);
  });

  it("runs the known steps in the chain's order wherever they are listed, other steps after them", async () => {
    const db = await getDb();
    const seen: string[] = [];
    const step = (name: string): StartupMigration => ({ name, run: async () => void seen.push(name) });
    await runStartupMigrations(db, [
      step("backfillRentalLedger"),
      step("extra"),
      step("backfillCheques"),
      step("migrateLegacyItemsNotes"),
      step("later"),
    ]);
    expect(seen).toEqual(["migrateLegacyItemsNotes", "backfillCheques", "backfillRentalLedger", "extra", "later"]);
  });

  it("passes over steps whose looks found nothing to do only until one step runs", async () => {
    const db = await getDb();
    const seen: string[] = [];
    const looked: string[] = [];
    const step = (name: string, upToDate?: boolean | "fails"): StartupMigration => ({
      name,
      run: async () => void seen.push(name),
      ...(upToDate === undefined
        ? {}
        : {
            upToDate: async () => {
              looked.push(name);
              if (upToDate === "fails") throw new Error("no look");
              return upToDate;
            },
          }),
    });
    await runStartupMigrations(db, [step("a", true), step("b", "fails"), step("c", true), step("d")]);
    // Every look is asked for before any step runs; a failed look runs its step, and after it
    // the step found up to date runs too, as something may have been written meanwhile.
    expect(looked).toEqual(["a", "b", "c"]);
    expect(seen).toEqual(["b", "c", "d"]);

    seen.length = 0;
    await runStartupMigrations(db, [step("a", true), step("c", true)]);
    expect(seen).toEqual([]);
    await runStartupMigrations(db, [step("a", true), step("b", false), step("c", true)]);
    expect(seen).toEqual(["b", "c"]);
  });
});
