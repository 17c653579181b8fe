// The legacy import on a book whose folder holds no legacy file: the lists are not read, and a
// file that turns up later is still imported while its table is empty.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { getItems } from "../catalogue";
import { closeDb, getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { getNotes } from "./invoiceNotes";

const fixture = useHost();

describe("the legacy import without legacy files", () => {
  it("reads no list when neither file is there", async () => {
    await getDb();
    await closeDb();
    resetBridgeCalls();
    await getDb();
    const calls = bridgeCalls();
    expect(calls.get("plugin:fs|exists")).toBe(2);
    expect(calls.get("plugin:store|load") ?? 0).toBe(0);
    expect(calls.get("plugin:store|get") ?? 0).toBe(0);
    expect(await getItems()).toEqual([]);
  });

  it("imports a file that appears later, on the next open", async () => {
    writeFileSync(join(fixture.host.appDir, "notes.json"), JSON.stringify({ list: [{ id: "n-late", caption: "دیرآمده" }] }));
    await closeDb();
    await getDb();
    expect((await getNotes()).map((n) => n.id)).toEqual(["n-late"]);
    expect(await getItems()).toEqual([]);
  });
});
