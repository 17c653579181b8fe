import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { closeDb, getDb } from "../db/sharedConnection";
import { getItemCategories, getItems } from "../catalogue";
import { addNote, deleteNotesBatch, getNotes, updateNote } from "./invoiceNotes";
import { getBackupItemsNotesCounts, importLegacyItemsNotesFromBackup, type LegacyBackupArchive } from "./legacyImport";

const appDir = mkdtempSync(join(tmpdir(), "vorna-legacy-"));
const writeList = (name: string, list: unknown[]) => writeFileSync(join(appDir, name), JSON.stringify({ list }, null, 2));

writeList("items.json", [
  { id: "i-b", name: "ب دوم", price: "1200", quantity: 3.8, category: " ابزار " },
  { id: "i-a", name: "الف اول", price: 500, buyPrice: "x", category: "ابزار", barcode: " 55 66 " },
  { id: "i-c", name: "پ سوم", code: "2000", categoryId: null },
]);
writeList("notes.json", [{ id: "n-1", caption: "تحویل", description: "تحویل در محل" }, { caption: "بدون شناسه" }]);

useHost({ appDir });
afterAll(() => rmSync(appDir, { recursive: true, force: true }));

describe("the legacy import at start-up", () => {
  it("imports the three items with codes, their category once, and renames the files", async () => {
    await getDb();
    const items = await getItems();
    expect(items.map((i) => [i.id, i.name, i.code, i.barcode, i.quantity, i.price, i.buyPrice])).toEqual([
      ["i-a", "الف اول", "2001", "5566", 0, 500, 0],
      ["i-b", "ب دوم", "2002", "", 3, 1200, 0],
      ["i-c", "پ سوم", "2000", "", 0, 0, 0],
    ]);
    const categories = await getItemCategories();
    expect(categories).toEqual([{ id: expect.any(String), name: "ابزار", itemCount: 2 }]);
    expect((await getNotes()).map((n) => n.caption).sort()).toEqual(["بدون شناسه", "تحویل"]);
    expect(existsSync(join(appDir, "items.json"))).toBe(false);
    expect(existsSync(join(appDir, "items.json.bak"))).toBe(true);
    expect(existsSync(join(appDir, "notes.json.bak"))).toBe(true);
  });

  it("imports nothing on the next open, even when a new file appears", async () => {
    writeList("items.json", [{ id: "late", name: "دیرآمده" }]);
    await closeDb();
    await getDb();
    expect((await getItems()).map((i) => i.id)).toEqual(["i-a", "i-b", "i-c"]);
    expect(existsSync(join(appDir, "items.json"))).toBe(true);
  });

  it("keeps the file when an entry could not be imported", async () => {
    const db = await getDb();
    await db.execute("DELETE FROM items");
    await db.execute("CREATE TRIGGER refuse_bad BEFORE INSERT ON items WHEN NEW.name = 'بد' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    writeList("items.json", [
      { id: "good", name: "خوب" },
      { id: "bad", name: "بد" },
    ]);
    await closeDb();
    await getDb();
    expect((await getItems()).map((i) => [i.id, i.code])).toEqual([["good", "1001"]]);
    expect(existsSync(join(appDir, "items.json"))).toBe(true);
    await (await getDb()).execute("DROP TRIGGER refuse_bad");
  });
});

describe("ready-made texts", () => {
  it("reports whether a text was really added, and updates only what is given", async () => {
    const added = await addNote({ caption: "الف", description: "متن" });
    expect(added.added).toBe(true);
    expect(await addNote({ id: added.note.id, caption: "دیگر" })).toEqual({
      note: { id: added.note.id, caption: "دیگر", description: "" },
      added: false,
    });
    const list = await updateNote(added.note.id, { caption: "عنوان تازه" });
    expect(list.find((n) => n.id === added.note.id)).toEqual({ id: added.note.id, caption: "عنوان تازه", description: "متن" });
    await deleteNotesBatch([added.note.id]);
    expect((await getNotes()).some((n) => n.id === added.note.id)).toBe(false);
  });
});

function archiveOf(entries: Record<string, string | Uint8Array>): LegacyBackupArchive {
  return {
    readText: async (name) => {
      const entry = entries[name];
      return entry === undefined ? null : typeof entry === "string" ? entry : new TextDecoder().decode(entry);
    },
    readBytes: async (name) => {
      const entry = entries[name];
      return entry === undefined ? null : typeof entry === "string" ? new TextEncoder().encode(entry) : entry;
    },
  };
}

describe("backups", () => {
  it("imports an archive's lists once, with codes, and reports the same counts the second time", async () => {
    const archive = archiveOf({
      "items.json": JSON.stringify({
        list: [
          { id: "z-1", name: "زرد", code: "1001" },
          { id: "z-2", name: "زیتون" },
        ],
      }),
      "notes.json": JSON.stringify({ list: [{ id: "bn", caption: "پشتیبان" }] }),
    });
    expect(await importLegacyItemsNotesFromBackup(archive)).toEqual({ items: 2, notes: 1 });
    const before = await getItems();
    // "1001" is taken by an item already stored: the imported one is numbered anew.
    expect(before.find((i) => i.id === "z-1")!.code).not.toBe("1001");
    expect(before.every((i) => i.code !== "")).toBe(true);
    expect(await importLegacyItemsNotesFromBackup(archive)).toEqual({ items: 2, notes: 1 });
    expect(await getItems()).toEqual(before);
    expect(await getBackupItemsNotesCounts(archive)).toEqual({ itemCount: 2, noteCount: 1, fromDb: false });
    expect(await getBackupItemsNotesCounts(archive, { items: 4 })).toEqual({ itemCount: 4, noteCount: 0, fromDb: true });
  });

  it("counts an archive's database in a copy that leaves no file behind", async () => {
    const db = await getDb();
    await db.select("PRAGMA wal_checkpoint(TRUNCATE)");
    const bytes = new Uint8Array(readFileSync(join(appDir, "vorna-invoice.db")));
    const counts = await getBackupItemsNotesCounts(archiveOf({ "vorna-invoice.db": bytes }));
    expect(counts).toEqual({ itemCount: (await getItems()).length, noteCount: (await getNotes()).length, fromDb: true });
    expect(readdirSync(appDir).filter((f) => f.startsWith("vorna-backup-preview-"))).toEqual([]);
    expect(await getBackupItemsNotesCounts(archiveOf({}))).toEqual({ itemCount: 0, noteCount: 0, fromDb: false });
  });
});
