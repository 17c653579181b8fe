import { describe, expect, it, vi } from "vitest";
import { HostDb } from "./connection";
import { closeDb, DATABASE_PATH, getDb } from "./sharedConnection";
import { useHost } from "../testing/hostFixture";
import { getCustomerById } from "../customers";

useHost();

describe("opening a database written by an earlier release", () => {
  it("adds the missing party columns and skips only the item indexes that old data breaks", async () => {
    // The file as an earlier release left it, written through the host's SQL service directly.
    const old = await HostDb.load(DATABASE_PATH);
    await old.execute("CREATE TABLE customers (id TEXT PRIMARY KEY, name TEXT, phone TEXT, nationalCode TEXT, address TEXT, data TEXT)");
    await old.execute("INSERT INTO customers VALUES ('old', 'قدیمی', '09120000000', '', 'تهران', '{\"type\":\"حقوقی\"}')");
    await old.execute("CREATE TABLE items (id TEXT PRIMARY KEY, name TEXT, price REAL, unit TEXT, quantity INTEGER, totalSold INTEGER)");
    await old.execute("INSERT INTO items (id, name) VALUES ('a', 'یک'), ('b', 'دو')");
    await old.close();

    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    try {
      // Codes written by the earlier release collide once the column exists: the first open
      // adds the column; a duplicate code then keeps the unique index from being made.
      const db = await getDb();
      const columns = (await db.select<{ name: string }>("PRAGMA table_info(customers)")).map((c) => c.name);
      expect(columns).toEqual(["id", "name", "phone", "nationalCode", "address", "data", "secondPhone", "localPhone"]);
      expect(await getCustomerById("old")).toMatchObject({ secondPhone: "", localPhone: "", type: "حقوقی", address: "تهران" });
      const itemColumns = (await db.select<{ name: string }>("PRAGMA table_info(items)")).map((c) => c.name);
      expect(itemColumns.slice(-3)).toEqual(["categoryId", "code", "barcode"]);
      expect(warn).not.toHaveBeenCalled();
    } finally {
      warn.mockRestore();
    }
  });

  it("logs the item index warning on duplicate codes and still opens everything else", async () => {
    const db = await getDb();
    await db.execute("DROP INDEX idx_items_code");
    await db.execute("DROP INDEX idx_items_barcode");
    await db.execute("UPDATE items SET code = 'X1'");
    await closeDb();

    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    try {
      const reopened = await getDb();
      expect(warn).toHaveBeenCalledWith("Could not create item code/barcode indexes:", expect.anything());
      const names = (
        await reopened.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'")
      ).map((r) => r.name);
      expect(names).not.toContain("idx_items_code");
      expect(names).toContain("idx_items_category");
      expect(names).toContain("idx_rental_payments_date");
      // Every other index of the tables (44), and the thirty-three that keep the derived figures,
      // the balance lists and their filters, the invoice list, the follow-ups, the open
      // instalment sales and the sold lines of profit and loss quick.
      expect(names).toContain("idx_invoices_sequence");
      expect(names).toContain("idx_customers_name_fa");
      expect(names).toContain("idx_invoices_debtors_number");
      expect(names).toContain("idx_customer_ledger_reference");
      expect(names).toContain("idx_invoices_follow_up_day");
      expect(names).toContain("idx_invoices_open_instalments");
      expect(names).toContain("idx_sale_lines_item");
      expect(names).toContain("idx_sale_lines_item_sums");
      expect(names).toContain("idx_customer_ledger_balances_debtor");
      expect(names).toHaveLength(77);
    } finally {
      warn.mockRestore();
    }
  });
});
