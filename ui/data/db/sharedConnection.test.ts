import { describe, expect, it } from "vitest";
import { closeDb, databaseLoads, getDb } from "./sharedConnection";
import { startupMigrationRuns } from "./startupMigrations";
import { STARTUP_MIGRATIONS } from "../startup";
import { BALANCE_READ_INDEX_STEPS, DERIVED_SCHEMA_STEPS, DERIVED_TABLE_NAMES } from "./derivedSchema";
import { SALE_LINE_READ_INDEX_STEPS } from "./saleLineSchema";
import { CHEQUE_SYNC_TABLE_NAMES } from "./chequeSyncSchema";
import { SCHEMA_STEPS, TABLE_NAMES } from "./schema";
import { useHost } from "../testing/hostFixture";

useHost();

const INDEX_NAMES = SCHEMA_STEPS.flatMap((step) => {
  const sqls = step.kind === "guarded" ? step.statements : step.kind === "statement" ? [step.sql] : [];
  return sqls.flatMap((sql) => /INDEX IF NOT EXISTS (\w+)/.exec(sql)?.[1] ?? []);
});

// The figures' indexes, then those that only speed the report's reads.
const DERIVED_INDEX_NAMES = [...DERIVED_SCHEMA_STEPS, ...SALE_LINE_READ_INDEX_STEPS, ...BALANCE_READ_INDEX_STEPS].flatMap((step) =>
  step.kind === "statement" ? (/INDEX IF NOT EXISTS (\w+)/.exec(step.sql)?.[1] ?? []) : [],
);

const LATE_CHEQUE_COLUMNS = [
  "appliedPurchaseId",
  "appliedPaymentId",
  "appliedCreditId",
  "originalSourceType",
  "originalSourceKey",
  "originalPaymentId",
  "originalInstallmentId",
  "originalInvoiceId",
  "originalPurchaseId",
];

async function schemaText(): Promise<string[]> {
  const db = await getDb();
  const rows = await db.select<{ type: string; name: string; sql: string | null }>(
    "SELECT type, name, sql FROM sqlite_master ORDER BY type, name",
  );
  return rows.map((r) => `${r.type} ${r.name} ${r.sql ?? ""}`);
}

describe("the shared connection on a fresh application folder", () => {
  it("shares one load and one migration run between concurrent first calls", async () => {
    // A step that writes through the handle it is given, as the real backfills do; written so
    // that running it again changes nothing.
    const events: string[] = [];
    STARTUP_MIGRATIONS.push({
      name: "probe",
      run: async (tx) => {
        events.push(`step in transaction: ${tx.inTransaction}`);
        await tx.execute("INSERT OR IGNORE INTO notes (id, caption, description) VALUES ('probe', 'probe', '')");
      },
    });
    const calls = [getDb(), getDb(), getDb()].map((p) =>
      p.then((db) => {
        events.push("caller resolved");
        return db;
      }),
    );
    const [a, b, c] = await Promise.all(calls);
    expect(b).toBe(a);
    expect(c).toBe(a);
    expect(events).toEqual(["step in transaction: true", "caller resolved", "caller resolved", "caller resolved"]);
    expect(databaseLoads()).toBe(1);
    expect(startupMigrationRuns()).toBe(1);
    expect(await getDb()).toBe(a);
    expect(databaseLoads()).toBe(1);
  });

  it("creates the 19 tables, the 46 indexes and the cheque columns that only the additions add", async () => {
    const db = await getDb();
    const tables = await db.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    // The business tables, then the figures kept from them, then the cheque re-sync's list.
    expect(tables.map((t) => t.name)).toEqual([...TABLE_NAMES, ...DERIVED_TABLE_NAMES, ...CHEQUE_SYNC_TABLE_NAMES]);
    expect(TABLE_NAMES).toHaveLength(19);
    const indexes = await db.select<{ name: string }>(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex%' ORDER BY rowid",
    );
    expect(indexes.map((i) => i.name)).toEqual([...INDEX_NAMES, ...DERIVED_INDEX_NAMES]);
    expect(INDEX_NAMES).toHaveLength(46);
    expect(SCHEMA_STEPS.filter((s) => s.kind === "column")).toHaveLength(27);

    const chequeColumns = (await db.select<{ name: string }>("PRAGMA table_info(cheques)")).map((c) => c.name);
    expect(chequeColumns.slice(-9)).toEqual(LATE_CHEQUE_COLUMNS);
    expect(chequeColumns).toHaveLength(41);
    const mode = await db.select<{ journal_mode: string }>("PRAGMA journal_mode");
    expect(mode[0]?.journal_mode).toBe("wal");
  });

  it("repeats every statement on a second opening without changing schema or data", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO customers (id, name, phone, data) VALUES ('c1', 'مشتری', '0912', '{}')");
    await db.execute("INSERT INTO items (id, code, name) VALUES ('i1', 'A1', 'کالا')");
    const before = await schemaText();
    await closeDb();
    const again = await getDb();
    expect(again).not.toBe(db);
    expect(databaseLoads()).toBe(2);
    expect(startupMigrationRuns()).toBe(2);
    expect(await schemaText()).toEqual(before);
    expect(await again.select("SELECT id, name, phone, secondPhone, data FROM customers")).toEqual([
      { id: "c1", name: "مشتری", phone: "0912", secondPhone: null, data: "{}" },
    ]);
  });
});
