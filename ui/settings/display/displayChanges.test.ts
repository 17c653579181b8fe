import { describe, expect, it } from "vitest";
import { DEFAULT_DISPLAY_OPTIONS } from "../../data/settings";
import { countDisplayChanges, readSize } from "./displayChanges";
import { DISPLAY_GROUPS } from "./displayGroups";

describe("display option changes", () => {
  it.each([
    ["80", 80],
    [80, 80],
    ["80px", 80],
    ["55%", 55],
    ["-4", -4],
    ["1.5", 1.5],
    ["", 0],
    ["abc", 0],
    ["1-2", 0],
    [undefined, 0],
  ])("size %j reads as %d", (value, n) => {
    expect(readSize(value)).toBe(n);
  });

  it.each([
    ["the same", { logoSize: "80", showLogo: true }, { logoSize: "80", showLogo: true }, 0],
    ["text 80 against number 80", { logoSize: "80" }, { logoSize: 80 }, 0],
    ["80 to 84", { logoSize: "80" }, { logoSize: 84 }, 1],
    ["a missing switch counts as off", { showLogo: false }, {}, 0],
    ["a switch turned on and a size moved", { showLogo: false, stampSize: "30" }, { showLogo: true, stampSize: 34 }, 2],
    ["a key only in the form", {}, { showSocial: true }, 1],
    ["nothing stored", null, { showSocial: false }, 0],
  ])("%s", (_name, stored, edited, count) => {
    expect(countDisplayChanges(stored, edited)).toBe(count);
  });

  it("80 → 84 → 80 counts nothing", () => {
    const stored = { ...DEFAULT_DISPLAY_OPTIONS, logoSize: "80" };
    const moved = { ...stored, logoSize: 84 };
    expect(countDisplayChanges(stored, moved)).toBe(1);
    expect(countDisplayChanges(stored, { ...moved, logoSize: 80 })).toBe(0);
  });

  it("the groups show every option but the four the print page sets", () => {
    const shown = DISPLAY_GROUPS.flatMap((g) => g.entries.flatMap((e) => [e.key, e.slider?.key, ...(e.children ?? []).map((c) => c.key)]));
    const rest = Object.keys(DEFAULT_DISPLAY_OPTIONS).filter((k) => !shown.includes(k as never));
    expect(rest.sort()).toEqual(["showCustomerSignature", "showNotes", "showPaymentInfo", "showPaymentStamp"]);
  });
});
