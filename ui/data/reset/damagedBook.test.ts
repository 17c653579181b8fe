// A damaged book against a real headless host: each kind of damage is found (at the opening,
// by a statement or by the check), the file is never written to, and setting it aside keeps
// its bytes whole while a new book takes its place. An empty file stays a new book.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, rmSync, statSync, truncateSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { invoke } from "../bridge/client";
import { addCustomer, getCustomers } from "../customers";
import { bookDamage, checkBook, DAMAGED_PREFIX, DATABASE_PATH, getDb } from "../db";
import { closeDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { setDamagedBookAside } from ".";

const fixture = useHost();
const appFile = (name: string) => join(fixture.host.appDir, name);
const BOOK = "vorna-invoice.db";
const sha = (path: string) => createHash("sha256").update(readFileSync(path)).digest("hex");
const PAGE = 4096;

afterEach(async () => {
  // Whatever a case left, the next one starts without a book and without the mark.
  await setDamagedBookAside();
  await closeDb();
});

/** A real book of `count` customers, closed, so the file holds every change by itself. */
async function makeBook(count: number): Promise<void> {
  for (const name of [BOOK, `${BOOK}-wal`, `${BOOK}-shm`]) rmSync(appFile(name), { recursive: true, force: true });
  for (let i = 0; i < count; i++) await addCustomer({ name: `مشتری ${i} ${"ب".repeat(120)}`, phone: `0912${String(i).padStart(7, "0")}` });
  await closeDb();
  expect(existsSync(appFile(`${BOOK}-wal`))).toBe(false);
}

const smash = (path: string, at: number, bytes: number) => {
  const file = readFileSync(path);
  for (let i = at; i < Math.min(at + bytes, file.length); i++) file[i] = (i * 37 + 11) & 0xff;
  writeFileSync(path, file);
};

const DAMAGE: Array<[string, (path: string) => void]> = [
  ["garbage", (path) => writeFileSync(path, Buffer.alloc(64 * 1024, "این یک پایگاه داده نیست "))],
  ["a file cut in half", (path) => truncateSync(path, Math.floor(statSync(path).size / 2))],
  ["a smashed header", (path) => smash(path, 0, 100)],
  [
    "a few smashed pages",
    (path) => {
      const pages = statSync(path).size / PAGE;
      for (const share of [0.4, 0.5, 0.6]) smash(path, Math.floor(pages * share) * PAGE, PAGE);
    },
  ],
];

describe("a damaged book", () => {
  it.each(DAMAGE)("%s: found, never written to, set aside whole", async (kind, damage) => {
    const second = DAMAGE.findIndex(([k]) => k === kind);
    await makeBook(300);
    damage(appFile(BOOK));
    const damaged = sha(appFile(BOOK));
    // Found by the opening or a statement, else by the check.
    const opened = await getCustomers().then(
      () => true,
      () => false,
    );
    if (!bookDamage()) expect(await checkBook()).toBe(false);
    expect(bookDamage()?.detail).toBeTruthy();
    await expect(getDb()).rejects.toThrow(DAMAGED_PREFIX);
    // The host itself writes nothing more to the file, whoever asks: not on the connection
    // that is open, not on a new one.
    const write = await invoke("plugin:sql|execute", { db: DATABASE_PATH, query: "CREATE TABLE probe (x)", values: [] }).then(
      () => "written",
      (err: unknown) => String(err),
    );
    expect(write).toContain(opened ? DAMAGED_PREFIX : "is not loaded");
    const load = await invoke("plugin:sql|load", { db: DATABASE_PATH }).then(
      () => "loaded",
      (err: unknown) => String(err),
    );
    expect(load).toContain(DAMAGED_PREFIX);
    expect(sha(appFile(BOOK))).toBe(damaged);

    const aside = await setDamagedBookAside(new Date(Date.UTC(2026, 11, 17, 9, 5, second)));
    expect(aside).toBe(`vorna-invoice-damaged-20261217-09050${second}.db`);
    expect(sha(appFile(aside!))).toBe(damaged);
    expect(bookDamage()).toBeNull();
    // A new book in its place.
    expect(await getCustomers()).toEqual([]);
    await addCustomer({ name: "تازه", phone: "" });
    expect((await getCustomers()).map((c) => c.name)).toEqual(["تازه"]);
    expect(sha(appFile(aside!))).toBe(damaged);
  });

  it("takes a folder in the book's place for a damaged book, and sets it aside under a name of its own", async () => {
    await closeDb();
    for (const name of [BOOK, `${BOOK}-wal`, `${BOOK}-shm`]) rmSync(appFile(name), { recursive: true, force: true });
    mkdirSync(appFile(BOOK));
    writeFileSync(appFile(`${BOOK}/inside.txt`), "kept");
    await expect(getCustomers()).rejects.toThrow(DAMAGED_PREFIX);
    expect(bookDamage()?.detail).toContain("folder");
    const when = new Date(Date.UTC(2026, 0, 2, 3, 4, 5));
    // A file of that name already there is never written over.
    writeFileSync(appFile("vorna-invoice-damaged-20260102-030405.db"), "earlier");
    const aside = await setDamagedBookAside(when);
    expect(aside).toBe("vorna-invoice-damaged-20260102-030405-2.db");
    expect(readFileSync(appFile("vorna-invoice-damaged-20260102-030405.db"), "utf8")).toBe("earlier");
    expect(readFileSync(appFile(`${aside}/inside.txt`), "utf8")).toBe("kept");
    expect(await getCustomers()).toEqual([]);
  });

  it("opens an empty file as a new book, and passes a sound book through the check", async () => {
    await closeDb();
    for (const name of [BOOK, `${BOOK}-wal`, `${BOOK}-shm`]) rmSync(appFile(name), { force: true });
    writeFileSync(appFile(BOOK), "");
    await addCustomer({ name: "نخستین", phone: "" });
    expect((await getCustomers()).map((c) => c.name)).toEqual(["نخستین"]);
    expect(await checkBook()).toBe(true);
    expect(bookDamage()).toBeNull();
  });
});
