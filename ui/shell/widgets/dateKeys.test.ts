import { describe, expect, it } from "vitest";
import { dayKey, dayKeyAction } from "./dateKeys";

describe("keys on a day of the open calendar", () => {
  it.each([
    { key: "ArrowLeft", rtl: true, want: { kind: "move", unit: "day", by: 1 } },
    { key: "ArrowRight", rtl: true, want: { kind: "move", unit: "day", by: -1 } },
    { key: "ArrowLeft", rtl: false, want: { kind: "move", unit: "day", by: -1 } },
    { key: "ArrowRight", rtl: false, want: { kind: "move", unit: "day", by: 1 } },
    { key: "ArrowUp", rtl: true, want: { kind: "move", unit: "day", by: -7 } },
    { key: "ArrowDown", rtl: false, want: { kind: "move", unit: "day", by: 7 } },
    { key: "PageUp", rtl: true, want: { kind: "move", unit: "month", by: -1 } },
    { key: "PageDown", rtl: true, want: { kind: "move", unit: "month", by: 1 } },
    { key: "Enter", rtl: true, want: { kind: "pick" } },
    { key: " ", rtl: false, want: { kind: "pick" } },
    { key: "Tab", rtl: true, want: null },
    { key: "Escape", rtl: true, want: null },
    { key: "a", rtl: true, want: null },
  ])("$key (right to left: $rtl) does $want", ({ key, rtl, want }) => {
    expect(dayKeyAction(key, rtl)).toEqual(want);
  });

  it("keys a day by its unpadded Latin date", () => {
    expect(dayKey(1403, 1, 5)).toBe("1403/1/5");
  });
});
