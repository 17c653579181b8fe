import { afterEach, describe, expect, it, vi } from "vitest";
import * as jalaali from "jalaali-js";
import { toPersianDigits as fa } from "../format/digits";
import {
  addJalaliDays,
  addJalaliMonths,
  getJalaliMonthBounds,
  getTodayJalali,
  jalaliDayNumber,
  jalaliMonthLength,
  normalizeJalaliDate,
  parseJalali,
} from "./dateToolkit";

describe("parseJalali", () => {
  it.each([
    ["۱۴۰۳/۰۵/۰۱", { y: 1403, m: 5, d: 1 }],
    ["١٤٠٣/٠١/٠٥", { y: 1403, m: 1, d: 5 }],
    ["1403-7-31", { y: 1403, m: 7, d: 31 }],
    ["1403/1/5x", { y: 1403, m: 1, d: 5 }],
    ["", null],
    ["1403/05", null],
    ["1403/05/01/02", null],
    ["1403/13/01", null],
    ["1403/00/10", null],
    ["1403/01/00", null],
    ["سال/ماه/روز", null],
  ])("%s", (text, expected) => {
    expect(parseJalali(text)).toEqual(expected);
  });

  it("counts a day past the month's end into the next month", () => {
    expect(jalaliDayNumber("1403-7-31")).toBe(jalaliDayNumber("1403/08/01"));
    expect(normalizeJalaliDate("۱۴۰۳-۷-۳۱")).toBe("1403/07/31");
  });
});

describe("leap years come from the calendar library", () => {
  it("agrees with jalaali-js on the length of Esfand, 1390 to 1420", () => {
    for (let y = 1390; y <= 1420; y++) {
      expect(jalaliMonthLength(y, 12), String(y)).toBe(jalaali.isLeapJalaaliYear(y) ? 30 : 29);
      const lastDay = `${y}/12/${jalaliMonthLength(y, 12)}`;
      expect(jalaliDayNumber(lastDay)! + 1).toBe(jalaliDayNumber(`${y + 1}/01/01`));
    }
  });

  it.each([
    [1399, 30],
    [1400, 29],
    [1403, 30],
    [1404, 29],
  ])("Esfand %i has %i days", (year, days) => {
    expect(jalaliMonthLength(year, 12)).toBe(days);
  });
});

describe("date arithmetic", () => {
  it.each([
    ["1403/12/30", 1, "1404/01/01"],
    ["1404/12/29", 1, "1405/01/01"],
    ["1403/01/01", -1, "1402/12/29"],
    ["۱۴۰۳/۰۵/۱۰", 30, "1403/06/09"],
  ])("%s plus %i days is %s", (date, n, expected) => {
    expect(addJalaliDays(date, n)).toBe(fa(expected));
  });

  it.each([
    ["1403/06/31", 1, "1403/07/30"],
    ["1403/11/30", 1, "1403/12/30"],
    ["1404/11/30", 1, "1404/12/29"],
    ["1403/01/15", -1, "1402/12/15"],
    ["1402/11/15", 3, "1403/02/15"],
  ])("%s plus %i months is %s", (date, n, expected) => {
    expect(addJalaliMonths(date, n)).toBe(fa(expected));
  });

  it("month bounds follow the month's real length", () => {
    expect(getJalaliMonthBounds("1403/12/10")).toEqual({ start: fa("1403/12/01"), end: fa("1403/12/30") });
    expect(getJalaliMonthBounds("1404/12/10")).toEqual({ start: fa("1404/12/01"), end: fa("1404/12/29") });
  });

  it("answers empty or null, never throws, for unreadable dates or years the calendar cannot place", () => {
    expect(addJalaliDays("x", 1)).toBe("");
    expect(addJalaliMonths("", 1)).toBe("");
    expect(getJalaliMonthBounds("1403/13/01")).toBeNull();
    expect(jalaliDayNumber("5000/01/01")).toBeNull();
    expect(addJalaliDays("5000/01/01", 1)).toBe("");
    expect(jalaliMonthLength(5000, 12)).toBe(31);
  });
});

describe("getTodayJalali", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("is the local date of the clock in Persian digits", () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2024, 2, 20, 0, 30));
    expect(getTodayJalali()).toBe(fa("1403/01/01"));
  });
});
