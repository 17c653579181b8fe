// The host's collation `fa` through real SQL, and the data layer's name-ordered lists, against
// the twenty names in the order a Persian reader expects.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { addCustomer, getCustomersPaginated } from "../customers";
import { addItem, getItems } from "../catalogue";
import { addNote, getNotes } from "../notes";
import { getDb } from "./sharedConnection";

useHost();

const expected = (
  JSON.parse(readFileSync(new URL("../../../host/tests/fixtures/persian-order.json", import.meta.url), "utf8")) as { names: string[] }
).names;
const reversed = [...expected].reverse();

describe("names in Persian alphabetical order from the host", () => {
  it.each([
    [
      "ORDER BY name COLLATE fa over the names",
      async () => {
        const db = await getDb();
        const rows = await db.select<{ name: string }>(
          `WITH n(name) AS (VALUES ${reversed.map(() => "(?)").join(", ")}) SELECT name FROM n ORDER BY name COLLATE fa`,
          reversed,
        );
        return rows.map((r) => r.name);
      },
    ],
    [
      "the customer list",
      async () => {
        for (const [k, name] of reversed.entries())
          await addCustomer({ id: crypto.randomUUID(), name, phone: `0915${String(k).padStart(7, "0")}` });
        return (await getCustomersPaginated(1, 50, "")).data.map((c) => c.name);
      },
    ],
    [
      "the catalogue",
      async () => {
        for (const name of reversed) await addItem({ name });
        return (await getItems()).map((i) => i.name);
      },
    ],
    [
      "the ready-made texts",
      async () => {
        for (const caption of reversed) await addNote({ caption, description: "-" });
        return (await getNotes()).map((n) => n.caption);
      },
    ],
  ])("%s", async (_, read) => {
    expect(await read()).toEqual(expected);
  });
});
