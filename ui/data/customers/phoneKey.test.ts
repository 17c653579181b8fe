import { describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { phoneMatchKey } from "../phone";
import { phoneMatchCondition } from "./partySearch";

useHost();

describe("the phone key in SQL", () => {
  it("drops and maps exactly the characters phoneMatchKey drops and maps, over every code point", async () => {
    const db = await getDb();
    // One customer per code point (NUL and lone surrogates cannot be text), its phone "09<c>12".
    await db.execute(
      "WITH RECURSIVE n(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM n WHERE c < 65535) " +
        "INSERT INTO customers (id, phone) SELECT 'cp' || c, '09' || char(c) || '12' FROM n WHERE c NOT BETWEEN 55296 AND 57343",
    );
    const expected = (target: string) => {
      const ids: string[] = [];
      for (let c = 1; c <= 0xffff; c += 1) {
        if (c >= 0xd800 && c <= 0xdfff) continue;
        if (phoneMatchKey(`09${String.fromCharCode(c)}12`) === target) ids.push(`cp${c}`);
      }
      return ids.sort();
    };
    for (const target of ["0912", "09512"]) {
      const match = phoneMatchCondition("customers", target)!;
      const rows = await db.select<{ id: string }>(`SELECT id FROM customers WHERE ${match.sql}`, match.values);
      const found = rows.map((r) => r.id).sort();
      expect(found).toEqual(expected(target));
      expect(found.length).toBeGreaterThan(target === "0912" ? 40 : 2);
    }
    await db.execute("DELETE FROM customers");
  });
});
