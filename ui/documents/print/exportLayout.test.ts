// The pure rules of an export: the document number, the PDF page layouts and the placing of
// a bitmap on its page.
import { describe, expect, it } from "vitest";
import { documentNumberOf, fileStem } from "./documentNaming";
import { fitOnPage, pageEntryName, rollPageHeightMm } from "./exportFiles";
import { documentPdfLayout } from "./useDownloadAndPrint";
import { printSheetOf } from "./printSetup";
import { sheetPdfLayout } from "./useSheetExport";

describe("document number", () => {
  it.each([
    { doc: { invoiceNumber: "00012" }, number: "00012" },
    { doc: { invoiceNumber: 1403 }, number: "1403" },
    { doc: { purchaseNumber: "P-7" }, number: "P-7" },
    { doc: { invoiceNumber: "", purchaseNumber: "P-7" }, number: "P-7" },
    { doc: { invoiceNumber: "  " }, number: "preview" },
    { doc: {}, number: "preview" },
    { doc: null, number: "preview" },
  ])("$doc gives $number", ({ doc, number }) => {
    expect(documentNumberOf(doc)).toBe(number);
  });

  it("makes the stem of the prefix and the number", () => {
    expect(fileStem("invoice", "preview")).toBe("invoice-preview");
    expect(pageEntryName("invoice-1403/12", 2)).toBe("invoice-1403_12-page-2.png");
  });
});

describe("PDF layouts", () => {
  it.each([
    { paper: "A4", layout: { kind: "sheet", format: "a4", orientation: "portrait" } },
    { paper: "A5", layout: { kind: "sheet", format: "a5", orientation: "portrait" } },
    { paper: "other", layout: { kind: "sheet", format: "a4", orientation: "portrait" } },
    { paper: "80mm", layout: { kind: "roll", widthMm: 72 } },
    { paper: "58mm", layout: { kind: "roll", widthMm: 48 } },
  ])("a document on $paper", ({ paper, layout }) => {
    expect(documentPdfLayout(paper)).toEqual(layout);
  });

  it.each([
    { css: "A4", orientation: "portrait", format: "a4" },
    { css: "A5 landscape", orientation: "landscape", format: "a5" },
    { css: " A5  portrait", orientation: "portrait", format: "a5" },
    { css: "", orientation: "portrait", format: "a4" },
  ] as const)("a sheet of '$css'", ({ css, orientation, format }) => {
    expect(sheetPdfLayout(css, orientation)).toEqual({ kind: "sheet", format, orientation });
  });

  it("scales a bitmap by the smaller ratio", () => {
    // A4 bitmap at scale 2 of a 794 x 1123 px box.
    const a4 = fitOnPage(210, 297, 1588, 2246);
    expect(a4.widthMm).toBeCloseTo(210, 0);
    expect(a4.heightMm).toBeLessThanOrEqual(297.0001);
    // A wide bitmap is held by the width, a tall one by the height.
    expect(fitOnPage(100, 100, 400, 200)).toEqual({ widthMm: 100, heightMm: 50 });
    expect(fitOnPage(100, 100, 200, 400)).toEqual({ widthMm: 50, heightMm: 100 });
  });

  it("makes a roll's page as tall as its bitmap at the content width", () => {
    expect(rollPageHeightMm(72, 544, 1088)).toBe(144);
    expect(rollPageHeightMm(48, 362, 181)).toBe(24);
  });
});

describe("print sheet", () => {
  it.each([
    { css: "A4", sheet: { paper: "A4", orientation: "portrait" } },
    { css: "A4 portrait", sheet: { paper: "A4", orientation: "portrait" } },
    { css: "A5", sheet: { paper: "A5", orientation: "portrait" } },
    { css: "A5 landscape", sheet: { paper: "A5", orientation: "landscape" } },
    { css: "72mm auto", px: 400, sheet: { paper: "72mm", heightMm: 105.8 } },
    { css: "48mm auto", sheet: { paper: "48mm" } },
    { css: "letter", sheet: null },
    { css: "", sheet: null },
  ])("'$css'", ({ css, px, sheet }) => {
    expect(printSheetOf(css, px)).toEqual(sheet);
  });
});
