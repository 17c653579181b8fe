import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import {
  addPersonalNote,
  deletePersonalNote,
  deletePersonalNotesBatch,
  getAllPersonalNoteTags,
  getPersonalNotesPaginated,
  updatePersonalNote,
  type PersonalNote,
} from "./personalNotes";

useHost();

const note = (id: string, title: string, tags: string[] | undefined, updatedAt: string): PersonalNote =>
  ({ id, title, description: `متن ${title}`, tags, createdAt: "2024-01-01T00:00:00.000Z", updatedAt }) as PersonalNote;

describe("the notebook", () => {
  it("lists, filters by tag and search, and survives a note whose tags do not parse", async () => {
    await addPersonalNote(note("a", "خرید", ["کار", "  "], "2024-01-03T00:00:00.000Z"));
    await addPersonalNote(note("b", "Meeting", ["کار", "خانه"], "2024-01-02T00:00:00.000Z"));
    await addPersonalNote(note("c", "بی‌برچسب", undefined, "2024-01-01T00:00:00.000Z"));
    const db = await getDb();
    await db.execute(
      "INSERT INTO personal_notes (id, title, description, tags, createdAt, updatedAt) VALUES ('bad', 'خراب', '', '[\"x\"', '', '2023-12-31T00:00:00.000Z')",
    );
    await db.execute(
      "INSERT INTO personal_notes (id, title, description, tags, createdAt, updatedAt) VALUES ('obj', 'شیء', '', '{\"t\":\"x\"}', '', '2023-12-30T00:00:00.000Z')",
    );

    const all = await getPersonalNotesPaginated();
    expect(all.totalCount).toBe(5);
    expect(all.data.map((n) => [n.id, n.tags])).toEqual([
      ["a", ["کار", "  "]],
      ["b", ["کار", "خانه"]],
      ["c", []],
      ["bad", []],
      ["obj", []],
    ]);
    expect((await getPersonalNotesPaginated(1, 15, "", "کار")).data.map((n) => n.id)).toEqual(["a", "b"]);
    expect((await getPersonalNotesPaginated(1, 15, "meet")).data.map((n) => n.id)).toEqual(["b"]);
    expect(await getPersonalNotesPaginated(2, 2)).toMatchObject({ totalCount: 5, data: [{ id: "c" }, { id: "bad" }] });
    expect(await getAllPersonalNoteTags()).toEqual(["خانه", "کار"]);
  });

  it("moves an edited note to the top and keeps its creation time; a missing note answers null", async () => {
    const updated = await updatePersonalNote("c", { title: "تازه", tags: ["نو"] });
    expect(updated).toMatchObject({
      id: "c",
      title: "تازه",
      description: "متن بی‌برچسب",
      tags: ["نو"],
      createdAt: "2024-01-01T00:00:00.000Z",
    });
    expect((await getPersonalNotesPaginated()).data[0]!.id).toBe("c");
    expect(await updatePersonalNote("missing", { title: "x" })).toBeNull();
    expect(await deletePersonalNote("a")).toBe(true);
    expect(await deletePersonalNotesBatch(["b", "c"])).toBe(true);
    expect(await deletePersonalNotesBatch([])).toBe(true);
    expect((await getPersonalNotesPaginated()).data.map((n) => n.id)).toEqual(["bad", "obj"]);
  });
});
