// Part counts of text messages: the UCS-2 sizes once any character is beyond 7-bit ASCII.
import { describe, expect, it } from "vitest";
import { countSmsParts } from "./smsParts";

describe("countSmsParts", () => {
  it.each<[string, string | null | undefined, number, number]>([
    ["empty", "", 0, 0],
    ["missing", undefined, 0, 0],
    ["Persian 70", "س".repeat(70), 70, 1],
    ["Persian 71", "س".repeat(71), 71, 2],
    ["Persian 134", "س".repeat(134), 134, 2],
    ["Persian 135", "س".repeat(135), 135, 3],
    ["Latin 160", "a".repeat(160), 160, 1],
    ["Latin 161", "a".repeat(161), 161, 2],
    ["Latin 306", "a".repeat(306), 306, 2],
    ["Latin 307", "a".repeat(307), 307, 3],
    ["one Persian letter in a Latin text", `${"a".repeat(80)}س`, 81, 2],
    ["a character outside the basic plane counts two", "😀", 2, 1],
  ])("%s", (_what, text, chars, parts) => {
    expect(countSmsParts(text)).toEqual({ chars, parts });
  });
});
