// The clock's own texts read as the engine's Persian formats would write them, on every
// weekday, at each month's edges, across leap years and at the day's turn.
import { describe, expect, it } from "vitest";
import { clockText } from "./clockText";

const weekday = new Intl.DateTimeFormat("fa-IR", { weekday: "long" });
const date = new Intl.DateTimeFormat("fa-IR", { day: "2-digit", month: "long", year: "numeric" });
const time = new Intl.DateTimeFormat("fa-IR", { hour: "2-digit", minute: "2-digit", second: "2-digit", hourCycle: "h23" });

function moments(): Date[] {
  const out: Date[] = [];
  // Every day from a Gregorian leap year through a Jalali leap year's end (1403) and beyond.
  for (
    let day = new Date(2024, 0, 1, 12);
    day < new Date(2027, 5, 1);
    day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1, 12)
  )
    out.push(day);
  out.push(
    new Date(2026, 11, 17, 0, 0, 0),
    new Date(2026, 11, 17, 23, 59, 59),
    new Date(2026, 2, 20, 9, 5, 3),
    new Date(2025, 2, 21, 0, 0, 1),
  );
  return out;
}

describe("the clock's texts", () => {
  it("match the engine's Persian weekday, date and time", () => {
    for (const now of moments()) {
      expect(clockText(now), now.toString()).toEqual({ weekday: weekday.format(now), date: date.format(now), time: time.format(now) });
    }
  });
});
