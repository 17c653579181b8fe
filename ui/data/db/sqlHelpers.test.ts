import { describe, expect, it } from "vitest";
import { persianDateToNumber } from "../format";
import { getDb } from "./sharedConnection";
import { sqlDateNumber } from "./sqlDateNumber";
import { LIKE_ESCAPE, likeContains } from "./sqlText";
import { useHost } from "../testing/hostFixture";

useHost();

async function valueFrom(expression: (column: string) => string, input: unknown): Promise<unknown> {
  const db = await getDb();
  const [row] = await db.select<{ out: unknown }>(`WITH v(x) AS (VALUES (?)) SELECT ${expression("x")} AS out FROM v`, [input]);
  return row?.out;
}

describe("the date number in SQL", () => {
  it.each([
    "1403/01/05",
    "۱۴۰۳/۰۱/۰۵",
    "١٤٠٣/٠١/٠٥",
    "1403-1-5",
    "۱۴۰۳-۱۲-۲۹",
    " 1403/ 7 /09 ",
    "1403/07/09x",
    "2024/12/31",
    "1403/01",
    "1403/01/05/01",
    "abc",
    "1403/ab/05",
    "",
    null,
  ])("reads %j as the code does", async (date) => {
    expect(await valueFrom(sqlDateNumber, date)).toBe(persianDateToNumber(date));
  });
});

describe("contains patterns", () => {
  it.each([
    ["50%", ["50%", "a50%b"], ["500", "50"]],
    ["a_b", ["a_b"], ["axb"]],
    ["c\\d", ["c\\d"], ["cd", "c\\\\d"]],
    ["' OR 1=1 --", ["x' OR 1=1 --"], ["anything"]],
  ])("matches %j literally", async (needle, hits, misses) => {
    const db = await getDb();
    for (const [text, expected] of [...hits.map((h) => [h, 1] as const), ...misses.map((m) => [m, 0] as const)]) {
      const [row] = await db.select<{ hit: number }>(`SELECT (? LIKE ? ${LIKE_ESCAPE}) AS hit`, [text, likeContains(needle)]);
      expect([text, row?.hit]).toEqual([text, expected]);
    }
  });
});
