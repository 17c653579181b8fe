// Persian alphabetical order: the comparator, and web mode's ORDER BY ... COLLATE fa, against
// the names the host's collation is tested with.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { MemoryDb } from "../db/memoryDb";
import { createMemoryTables } from "../db/memoryTables";
import { comparePersian } from "./persianCollation";

const fixture = JSON.parse(readFileSync(new URL("../../../host/tests/fixtures/persian-order.json", import.meta.url), "utf8")) as {
  names: string[];
};
const expected = fixture.names;

const shuffles: [string, string[]][] = [
  ["reversed", [...expected].reverse()],
  ["by code point", [...expected].sort()],
  ["interleaved", [...expected.filter((_, k) => k % 2 === 1), ...expected.filter((_, k) => k % 2 === 0)]],
];

describe("Persian alphabetical order", () => {
  it.each(shuffles)("sorts the twenty names from %s order", (_, names) => {
    expect([...names].sort(comparePersian)).toEqual(expected);
  });

  it.each([
    ["ك as ک", "كريم", "کریم"],
    ["ي and ى as ی", "علي", "علی"],
    ["a zero-width non-joiner as a space", "کتاب‌ها", "کتاب ها"], // spelling-allow: the spaced spelling is the point
    ["digits of any script by value", "کالا ۱۰", "کالا 10"],
  ])("reads %s: both spellings sort alike against every other name, and never tie", (_, a, b) => {
    for (const name of expected.filter((n) => n !== a && n !== b)) {
      expect([name, Math.sign(comparePersian(a, name))]).toEqual([name, Math.sign(comparePersian(b, name))]);
    }
    expect(comparePersian(a, b)).not.toBe(0);
    expect(Math.sign(comparePersian(a, b))).toBe(-Math.sign(comparePersian(b, a)));
  });

  it.each([
    ["ascending", "ASC", expected],
    ["descending", "DESC", [...expected].reverse()],
    ["without a direction", "", expected],
  ])("orders web mode's rows %s for ORDER BY name COLLATE fa", async (_, direction, wanted) => {
    const tables = createMemoryTables();
    tables.customers.push(...shuffles[0]![1].map((name, k) => ({ id: `c${k}`, name })));
    const db = new MemoryDb(tables);
    const rows = await db.select<{ name: string }>(
      `SELECT * FROM customers c ORDER BY c.name COLLATE fa ${direction} LIMIT ? OFFSET ?`,
      [50, 0],
    );
    expect(rows.map((r) => r.name)).toEqual(wanted);
  });
});
