import { describe, expect, it } from "vitest";
import type { PersonalNote } from "../../data/notebook";
import { listedNotes, noteComplete } from "../notes/noteFilter";
import { NOTEBOOK_EXPORT_COLUMNS, offeredTags, pageAfterDelete, pagesOf, tagSummary, withTag } from "./notebookRules";

describe("notebook rules", () => {
  it.each<[string[], string, number]>([
    [[], "", 0],
    [["الف"], "الف", 0],
    [["الف", "ب", "ج", "د", "ه"], "الف, ب", 3],
  ])("the tags %j show %j and %d more", (tags, shown, more) => {
    expect(tagSummary(tags)).toEqual({ shown, more });
  });

  it("adds a trimmed tag once and offers at most 15 stored tags not chosen", () => {
    expect(withTag(["کار"], " کار ")).toEqual(["کار"]);
    expect(withTag(["کار"], "   ")).toEqual(["کار"]);
    expect(withTag(["کار"], " خانه ")).toEqual(["کار", "خانه"]);
    const stored = Array.from({ length: 20 }, (_, i) => `t${i}`);
    expect(offeredTags(stored, ["t0"])).toEqual(stored.slice(1, 16));
  });

  it.each<[string, number, number, number]>([
    ["the only note of page 3", 3, 30, 2],
    ["a batch emptying the last page", 4, 45, 3],
    ["a batch emptying two last pages' worth", 4, 20, 2],
    ["a batch emptying a middle page (later notes move up)", 2, 30, 2],
    ["one of several on page 2", 2, 29, 2],
    ["the last note of page 1", 1, 0, 1],
  ])("after deleting %s", (_name, page, left, expected) => {
    expect(pageAfterDelete(page, left)).toBe(expected);
  });

  it("counts pages of 15", () => {
    expect([0, 15, 16, 45].map(pagesOf)).toEqual([1, 1, 2, 3]);
  });

  it("exports five columns with their widths and Jalali dates", () => {
    const note: PersonalNote = {
      id: "1",
      title: "t",
      description: "d",
      tags: ["a", "b"],
      createdAt: "2024-03-20T10:00:00.000Z",
      updatedAt: "2024-03-21T10:00:00.000Z",
    };
    expect(NOTEBOOK_EXPORT_COLUMNS.map((c) => [c.header, c.width])).toEqual([
      ["عنوان", 34],
      ["متن", 70],
      ["برچسب‌ها", 24],
      ["تاریخ ایجاد", 14],
      ["تاریخ ویرایش", 14],
    ]);
    expect(NOTEBOOK_EXPORT_COLUMNS.map((c) => c.value(note))).toEqual(["t", "d", "a, b", "1403/01/01", "1403/01/02"]);
  });
});

describe("ready-made texts search", () => {
  const notes = [
    { id: "1", caption: "Warranty", description: "one year" },
    { id: "2", caption: "ارسال", description: "با پست" },
  ];
  it.each<[string, string[]]>([
    ["", ["1", "2"]],
    ["WARRANTY", ["1"]],
    ["YEAR", ["1"]],
    [" پست", ["2"]],
    ["پست ", []],
  ])("%j lists %j (lower-cased, not trimmed)", (search, ids) => {
    expect(listedNotes(notes, search).map((n) => n.id)).toEqual(ids);
  });
  it("a caption of blanks is not complete", () => {
    expect(noteComplete("  ", "x")).toBe(false);
    expect(noteComplete("a", "x")).toBe(true);
  });
});
