import { describe, expect, it } from "vitest";
import { progressPercent } from "./progressPercent";

describe("progressPercent", () => {
  it.each<[string, number, number, number]>([
    ["nothing done", 0, 200, 0],
    ["a half", 100, 200, 50],
    ["one byte short stays below a whole", 999, 1000, 99],
    ["the whole", 1000, 1000, 100],
    ["nothing to do", 0, 0, 100],
    ["more than the total reported", 300, 200, 100],
    ["a negative count", -5, 200, 0],
  ])("%s", (_what, done, total, percent) => {
    expect(progressPercent(done, total)).toBe(percent);
  });
});
