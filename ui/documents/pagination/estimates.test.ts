// Row estimates, characters per line, the paper's fallback dimensions and statement blocks.
import { describe, expect, it } from "vitest";
import { entryUnits, toBlockParts } from "./blocks";
import { charsPerLineFromWidths } from "./charsPerLine";
import {
  estimateInstalmentCheque,
  estimateInvoiceItem,
  estimateInvoicePayment,
  estimateReportRow,
  instalmentChequeText,
} from "./estimates";
import { fallbackDimensions } from "./fallbackDimensions";
import { planPages } from "./plan";
import type { PageDimensions } from "./types";

const dims = (rowHeights: Record<string, number>, charsPerLine: Record<string, number>): PageDimensions => ({
  failed: false,
  pageInner: 1000,
  nonFooterAvailable: 800,
  footerAvailable: 600,
  footerHeight: 200,
  rowHeights,
  charsPerLine,
});

describe("row estimates", () => {
  it.each([
    { name: "one line", kind: "item-row", text: "کالا", expected: 24 },
    { name: "three lines of a measured width", kind: "item-row", text: "x".repeat(25), expected: 24 + 2 * 14 },
    { name: "no text takes the base", kind: "item-row", text: null, expected: 24 },
    { name: "an unmeasured kind takes its default width", kind: "payment-row", text: "x".repeat(61), expected: 30 + 2 * 20 },
    { name: "a low base still adds 10 a line", kind: "tiny-row", text: "x".repeat(41), expected: 12 + 10 },
  ])("report row: $name", ({ kind, text, expected }) => {
    const measured = dims({ "item-row": 24, "tiny-row": 12 }, { "item-row": 10 });
    expect(estimateReportRow(kind, text, measured, { "payment-row": { base: 30, charsPerLine: 30 } })).toBe(expected);
  });

  it.each([
    { name: "an empty description is one line", item: { description: "" }, show: false, expected: 24 },
    { name: "a wrapped description", item: { description: "x".repeat(81) }, show: false, expected: 24 + 2 * 16 },
    {
      name: "extra lines when shown",
      item: { description: "a", extraDescriptions: ["b", "  ", "x".repeat(41)] },
      show: true,
      expected: 24 + 3 * 16 + 4,
    },
    { name: "extra lines hidden", item: { description: "a", extraDescriptions: ["b"] }, show: false, expected: 24 },
  ])("invoice item: $name", ({ item, show, expected }) => {
    expect(estimateInvoiceItem(item, 24, 16, 40, show)).toBe(expected);
  });

  it.each([
    { name: "a plain payment", payment: { isCheque: false, description: "نقد" }, base: 26, show: false, expected: 26 },
    {
      name: "a plain payment with its description",
      payment: { isCheque: false, description: "x".repeat(50) },
      base: 26,
      show: true,
      expected: 26 + 16,
    },
    {
      name: "a cheque takes two lines at least",
      payment: { isCheque: true, chequeNumber: "12" },
      base: 26,
      show: false,
      expected: 26 + 16,
    },
    { name: "never below 14", payment: { isCheque: false }, base: 10, show: true, expected: 14 },
  ])("invoice payment: $name", ({ payment, base, show, expected }) => {
    expect(estimateInvoicePayment(payment, base, 16, 40, show)).toBe(expected);
  });

  it("spells an instalment's cheque row and estimates it", () => {
    const cheque = { number: "۲", dueDate: "۱۴۰۳/۰۱/۰۱", chequeNumber: "۱۲۳", payer: "علی" };
    expect(instalmentChequeText(cheque)).toBe("چک قسط ۲  سررسید: ۱۴۰۳/۰۱/۰۱  شماره: ۱۲۳  صاحب چک : علی");
    expect(estimateInstalmentCheque(cheque, 26, 14, 20)).toBe(26 + 2 * 14);
  });

  it.each([
    { cell: 310, sample: 100, length: 20, expected: 60 },
    { cell: 20, sample: 100, length: 10, expected: 6 },
    { cell: 0, sample: 100, length: 10, expected: null },
    { cell: 300, sample: 0, length: 10, expected: null },
  ])("characters per line of a $cell px cell", ({ cell, sample, length, expected }) => {
    expect(charsPerLineFromWidths(cell, sample, length)).toBe(expected);
  });
});

describe("dimensions when measuring fails", () => {
  it.each(["A4", "A5", "A5L"] as const)("%s still breaks a long table into pages", (paper) => {
    const fallback = fallbackDimensions(paper, { row: { base: 24, charsPerLine: 40 } });
    expect(fallback.failed).toBe(true);
    expect(fallback.rowHeights.row).toBe(24);
    expect(fallback.nonFooterAvailable).toBeLessThan(fallback.pageInner);
    expect(fallback.footerAvailable).toBeLessThan(fallback.nonFooterAvailable);
    const rows = Array.from({ length: 300 }, (_, index) => ({ index, height: 24, row: index }));
    const pages = planPages(rows, fallback);
    expect(pages.length).toBeGreaterThan(5);
    for (const page of pages) expect(page.length * 24).toBeLessThanOrEqual(fallback.pageInner);
  });
});

describe("statement blocks", () => {
  it("joins an entry's units on a page into one part, its header only where it fell", () => {
    const first = entryUnits(0, "invoice", "F-1", 1, ["i1", "i2"], ["p1"]);
    const manual = entryUnits(1, "manual", "M", 2, [], [], true);
    const units = [...first, ...manual];
    const [page1, page2] = [units.slice(0, 2), units.slice(2)];
    expect(toBlockParts(page1)).toEqual([
      { entryIndex: 0, entryType: "invoice", entry: "F-1", sequence: 1, showHeader: true, items: ["i1"], payments: [] },
    ]);
    expect(toBlockParts(page2)).toEqual([
      { entryIndex: 0, entryType: "invoice", entry: "F-1", sequence: 1, showHeader: false, items: ["i2"], payments: ["p1"] },
      { entryIndex: 1, entryType: "manual", entry: "M", sequence: 2, showHeader: true, items: [], payments: [] },
    ]);
  });
});
