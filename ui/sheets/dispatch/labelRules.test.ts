// The dispatch label's rules in Node: the capacity of each paper, mode and layout, the rows
// laid out on pages, the merge of stored options, the warning text and the papers.
import { describe, expect, it } from "vitest";
import { computeLabelCapacity, filledRows, type LabelRow, paginateLabelRows } from "./labelCapacity";
import {
  DEFAULT_DISPATCH_LABEL_OPTIONS,
  type DispatchLabelOptions,
  effectiveLayout,
  getLabelPaper,
  hasSavedSender,
  labelDesignId,
  senderFromSettings,
  warningText,
  withDispatchLabelDefaults,
} from "./labelOptions";

const options = (over: Partial<DispatchLabelOptions> = {}): DispatchLabelOptions => ({ ...withDispatchLabelDefaults(null), ...over });
const handling = (over: Partial<DispatchLabelOptions["handling"]>) => ({ ...DEFAULT_DISPATCH_LABEL_OPTIONS.handling, ...over });
const rows = (names: string[]): LabelRow[] => names.map((name, i) => ({ id: `r${i}`, name, quantity: "" }));

describe("the capacity of a dispatch note", () => {
  it.each([
    ["A5L note with the defaults", options({ mode: "note" }), 1, 10],
    ["A5P note with the defaults", options({ mode: "note", paperMode: "A5P" }), 10, 20],
    ["A5P note stacked", options({ mode: "note", paperMode: "A5P", layout: "stacked" }), 3, 20],
    ["A5L note asking for stacked keeps the split figure", options({ mode: "note", layout: "stacked" }), 1, 10],
    [
      "an empty custom warning takes no room",
      options({ mode: "note", paperMode: "A5P", handling: handling({ preset: "custom", custom: "   " }) }),
      13,
      20,
    ],
    ["the warning switched off takes no room", options({ mode: "note", paperMode: "A5P", handling: handling({ enabled: false }) }), 13, 20],
    ["no parcel line", options({ mode: "note", paperMode: "A5P", showParcel: false }), 12, 20],
    ["rows of 12 mm on A5P", options({ mode: "note", paperMode: "A5P", rowMinHeight: 12 }), 5, 10],
    ["an unknown paper reads as A5P", options({ mode: "note", paperMode: "A3" }), 10, 20],
    ["a label never has fewer than one row", options({ mode: "note", paperMode: "A5L", layout: "split", rowMinHeight: 12 }), 1, 5],
  ])("%s: first page %i, next pages %i", (_name, opts, firstPage, nextPages) => {
    const capacity = computeLabelCapacity(opts);
    expect([capacity.firstPage, capacity.nextPages]).toEqual([firstPage, nextPages]);
  });

  it("works the rows out from the font at 0.3528 mm to the point, never below the least height", () => {
    expect(computeLabelCapacity(options()).rowMm).toBeCloseTo(6.36256, 5);
    expect(computeLabelCapacity(options({ fontSize: 7 })).rowMm).toBe(6);
    expect(computeLabelCapacity(options({ fontSize: 16 })).rowMm).toBeCloseTo(0.3528 * 16 * 1.6 + 1, 5);
  });
});

describe("the rows of a dispatch note on pages", () => {
  const twentyFive = rows(Array.from({ length: 25 }, (_, i) => `کالا ${i + 1}`));

  it("puts 25 filled rows on A5P in pages of 10 and 15, numbered on from page to page", () => {
    const laid = paginateLabelRows(twentyFive, options({ mode: "note", paperMode: "A5P" }));
    expect(laid.pages.map((p) => p.length)).toEqual([10, 15]);
    expect(laid.pages[1]![0]!.number).toBe(11);
    expect(laid.totalRows).toBe(25);
  });

  it.each([
    ["no rows at all", [], "note", [0]],
    ["only blank rows", rows(["", "  "]), "note", [0]],
    ["a label with rows typed", twentyFive, "label", [0]],
    ["41 rows on A5L", rows(Array.from({ length: 41 }, (_, i) => `${i}`)), "note", [1, 10, 10, 10, 10]],
  ])("%s gives pages of %j rows", (_name, given, mode, sizes) => {
    expect(paginateLabelRows(given, options({ mode })).pages.map((p) => p.length)).toEqual(sizes);
  });

  it("skips blank rows and numbers the rest without gaps; a quantity alone fills a row", () => {
    const given: LabelRow[] = [
      { id: "a", name: "کتاب", quantity: "2" },
      { id: "b", name: "  ", quantity: "" },
      { id: "c", name: "", quantity: "3" },
      { id: "d", name: "", quantity: "" },
      { id: "e", name: "دفتر", quantity: "" },
    ];
    expect(filledRows(given).map((r) => [r.id, r.number])).toEqual([
      ["a", 1],
      ["c", 2],
      ["e", 3],
    ]);
  });
});

describe("the dispatch label's options", () => {
  it("gives a copy of the defaults when nothing is stored, never the frozen defaults themselves", () => {
    const read = withDispatchLabelDefaults(null);
    expect(read).toEqual(DEFAULT_DISPATCH_LABEL_OPTIONS);
    read.handling.fontSize = 30;
    expect(DEFAULT_DISPATCH_LABEL_OPTIONS.handling.fontSize).toBe(25);
  });

  it("merges the header, blocks, footer, handling and sender key by key", () => {
    const read = withDispatchLabelDefaults({
      mode: "note",
      templateId: "old",
      handling: { preset: "keep-dry" },
      sender: { name: "انبار مرکزی" },
      footer: { showWebsite: false },
      header: "broken",
    });
    expect(read.mode).toBe("note");
    expect(read).not.toHaveProperty("templateId");
    expect(read.handling).toEqual({ ...DEFAULT_DISPATCH_LABEL_OPTIONS.handling, preset: "keep-dry" });
    expect(read.sender).toEqual({ name: "انبار مرکزی", phone: "", address: "", nationalCode: "", website: "" });
    expect(read.footer.showWebsite).toBe(false);
    expect(read.footer.showAddress).toBe(true);
    expect(read.header).toEqual({ showName: true });
  });

  it.each([
    [null, false],
    [{}, false],
    [{ sender: { name: "  ", address: "" } }, false],
    [{ sender: { name: "انبار" } }, true],
    [{ sender: { address: "تهران" } }, true],
    [{ sender: { phone: "0912" } }, false],
  ])("a stored set %j has a sender of its own: %s", (saved, expected) => {
    expect(hasSavedSender(saved)).toBe(expected);
  });

  it("takes the sender from the business settings", () => {
    expect(
      senderFromSettings({ companyName: "فروشگاه", phone: "0211", address: "تهران", nationalCode: "123", website: "x.ir", email: "e" }),
    ).toEqual({ name: "فروشگاه", phone: "0211", address: "تهران", nationalCode: "123", website: "x.ir" });
    expect(senderFromSettings(null)).toEqual({ name: "", phone: "", address: "", nationalCode: "", website: "" });
  });

  it.each([
    [{ preset: "fragile", custom: "x" }, "شکستنی - با احتیاط حمل شود"],
    [{ preset: "do-not-drop", custom: "" }, "پرت نکنید"],
    [{ preset: "custom", custom: "  دست نزنید  " }, "دست نزنید"],
    [{ preset: "custom", custom: "" }, ""],
    [{ preset: "unknown", custom: "x" }, ""],
  ])("the warning of %j reads %j", (given, expected) => {
    expect(warningText(given)).toBe(expected);
  });

  it.each([
    ["A5P", "A5P", "A5", "A5 portrait", "portrait", 210],
    ["A5L", "A5L", "A5L", "A5 landscape", "landscape", 148],
    ["A4", "A5P", "A5", "A5 portrait", "portrait", 210],
  ])("the paper %s reads as %s", (key, found, sheet, pageSize, orientation, height) => {
    const paper = getLabelPaper(key);
    expect([paper.key, paper.sheet, paper.pageSizeCss, paper.orientation, paper.heightMm]).toEqual([
      found,
      sheet,
      pageSize,
      orientation,
      height,
    ]);
  });

  it("keeps the boxes side by side on A5 landscape and draws an unknown design plain", () => {
    expect(effectiveLayout({ paperMode: "A5L", layout: "stacked" })).toBe("split");
    expect(effectiveLayout({ paperMode: "A5P", layout: "stacked" })).toBe("stacked");
    expect(effectiveLayout({ paperMode: "A5P", layout: "odd" })).toBe("split");
    expect(labelDesignId("arch")).toBe("arch");
    expect(labelDesignId("gallery")).toBe("none");
  });
});
