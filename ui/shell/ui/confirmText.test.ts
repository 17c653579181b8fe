import { describe, expect, it } from "vitest";
import { confirmationMatches } from "./confirmText";

describe("typed confirmation", () => {
  it.each([
    ["حذف همه", "حذف همه", true],
    ["حذف\u200cهمه", "حذف همه", true],
    ["حذف همه", "حذف\u200cهمه", true],
    ["نرم\u200cافزار ورنا", "نرم افزار ورنا", true], // spelling-allow: the asked name holds a space
    ["INV-00012", "INV-00012", true],
    // A number typed in the Persian (or Arabic) digits it is shown in.
    ["۰۰۰۱۲", "00012", true],
    ["٠٠٠١٢", "00012", true],
    ["00012", "۰۰۰۱۲", true],
    ["۰۰۰۱۳", "00012", false],
    ["۰۰۰۱۲ ", "00012", false],
    // Canonically equal forms of one letter are the same text.
    ["\u0627\u0654", "\u0623", true],
    ["حذف همه ", "حذف همه", false],
    [" حذف همه", "حذف همه", false],
    ["حذف همه\u200c", "حذف همه", false],
    ["حذف  همه", "حذف همه", false],
    ["حذفهمه", "حذف همه", false],
    ["حذف", "حذف همه", false],
    ["inv-00012", "INV-00012", false],
    ["علي", "علی", false],
    ["", "حذف همه", false],
  ])("%j against %j: %s", (typed, asked, matches) => {
    expect(confirmationMatches(typed, asked)).toBe(matches);
  });
});
