// The paper table: which values are rolls, their content widths, the print page sizes and the
// page boxes' millimetre sizes.
import { describe, expect, it } from "vitest";
import { getPageSizeCss, getThermalContentWidthMm, isThermalPaperSize, PAGE_BOX_MM } from "./paperSizes";

describe("paper values", () => {
  it.each([
    { paper: "A4", thermal: false, width: null, css: "A4" },
    { paper: "A5", thermal: false, width: null, css: "A5" },
    { paper: "80mm", thermal: true, width: 72, css: "72mm auto" },
    { paper: "58mm", thermal: true, width: 48, css: "48mm auto" },
    // Anything else prints as A4.
    { paper: "A3", thermal: false, width: null, css: "A4" },
    { paper: "a5", thermal: false, width: null, css: "A4" },
    { paper: "", thermal: false, width: null, css: "A4" },
    { paper: undefined, thermal: false, width: null, css: "A4" },
    { paper: 80, thermal: false, width: null, css: "A4" },
  ])("$paper", ({ paper, thermal, width, css }) => {
    expect(isThermalPaperSize(paper)).toBe(thermal);
    expect(getThermalContentWidthMm(paper)).toBe(width);
    expect(getPageSizeCss(paper)).toBe(css);
  });

  it("gives the sheets their sizes in millimetres", () => {
    expect(PAGE_BOX_MM).toEqual({
      A4: { widthMm: 210, heightMm: 297 },
      A5: { widthMm: 148, heightMm: 210 },
      A5L: { widthMm: 210, heightMm: 148 },
    });
    expect(Object.isFrozen(PAGE_BOX_MM) && Object.isFrozen(PAGE_BOX_MM.A4)).toBe(true);
  });
});
