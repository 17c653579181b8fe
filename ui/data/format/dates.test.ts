import * as jalaali from "jalaali-js";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  addDaysToPersianDate,
  addMonthsToPersianDate,
  getLocales,
  getTodayDate,
  isPersianDateBefore,
  persianDateToNumber,
  toJalaliDate,
  toPersianDate,
  toPersianDigits,
} from "./index";

const WARNING = "فرمت تاریخ نامعتبر است:";
const fa = toPersianDigits;

/** The library's answer for a Jalali date moved by some days, in the form the helpers write. */
function libraryAddDays(y: number, m: number, d: number, days: number): string {
  const j = jalaali.d2j(jalaali.j2d(y, m, d) + days);
  return fa(`${j.jy}/${String(j.jm).padStart(2, "0")}/${String(j.jd).padStart(2, "0")}`);
}

describe("persianDateToNumber and isPersianDateBefore", () => {
  it.each<[string | null | undefined, number]>([
    ["۱۴۰۳/۰۱/۰۵", 14030105],
    ["1403-1-5", 14030105],
    ["١٤٠٣/٠١/٠٥", 14030105],
    ["۱۴۰۳-01/٠٥", 14030105],
    ["1403/01/05 10:30", 14030105],
    ["2024/03/15", 20240315],
    ["1403/13/40", 14031340],
    ["1403/01", 0],
    ["1403/01/05/01", 0],
    ["1403/xx/05", 0],
    ["", 0],
    [null, 0],
    [undefined, 0],
  ])("%j -> %s", (text, number) => {
    expect(persianDateToNumber(text)).toBe(number);
  });

  it("orders dates across digit scripts, an unreadable date first", () => {
    expect(isPersianDateBefore("۱۴۰۲/۱۲/۲۹", "1403/01/01")).toBe(true);
    expect(isPersianDateBefore("1403/01/01", "۱۴۰۲/۱۲/۲۹")).toBe(false);
    expect(isPersianDateBefore("۱۴۰۳/۰۱/۰۵", "1403-1-5")).toBe(false);
    expect(isPersianDateBefore("", "1403/01/01")).toBe(true);
  });
});

describe("Jalali leap years", () => {
  it("agree with the library for 1300..1500 (the day after Esfand 29th)", () => {
    for (let year = 1300; year <= 1500; year++) {
      const leap = jalaali.isLeapJalaaliYear(year);
      const next = addDaysToPersianDate(`${year}/12/29`, 1);
      expect(next, `year ${year}`).toBe(leap ? fa(`${year}/12/30`) : fa(`${year + 1}/01/01`));
      // and the year has 366 days exactly when it is a leap year
      expect(addDaysToPersianDate(`${year}/01/01`, leap ? 366 : 365), `year ${year}`).toBe(fa(`${year + 1}/01/01`));
    }
  });

  it("make 1399 and 1403 leap years, not 1400 and 1404", () => {
    expect(addDaysToPersianDate("1399/12/29", 1)).toBe("۱۳۹۹/۱۲/۳۰");
    expect(addDaysToPersianDate("1400/12/29", 1)).toBe("۱۴۰۱/۰۱/۰۱");
    expect(addDaysToPersianDate("1403/12/29", 1)).toBe("۱۴۰۳/۱۲/۳۰");
    expect(addDaysToPersianDate("1403/12/30", 1)).toBe("۱۴۰۴/۰۱/۰۱");
    expect(addDaysToPersianDate("1404/12/29", 1)).toBe("۱۴۰۵/۰۱/۰۱");
  });
});

describe("addDaysToPersianDate", () => {
  it.each<[string, number, string]>([
    ["1403/01/01", 0, "۱۴۰۳/۰۱/۰۱"],
    ["1403/01/01", -1, "۱۴۰۲/۱۲/۲۹"],
    ["1404/01/01", -1, "۱۴۰۳/۱۲/۳۰"],
    ["1403/06/31", 1, "۱۴۰۳/۰۷/۰۱"],
    ["1403/07/30", 1, "۱۴۰۳/۰۸/۰۱"],
    ["1403/12/25", 10, "۱۴۰۴/۰۱/۰۵"],
    ["1402/12/25", 10, "۱۴۰۳/۰۱/۰۶"],
    ["1403/01/05", 365 * 3, "۱۴۰۶/۰۱/۰۴"],
    ["۱۴۰۳/۱۲/۳۰", 1, "۱۴۰۴/۰۱/۰۱"],
    ["١٤٠٣-١٢-٢٩", 2, "۱۴۰۴/۰۱/۰۱"],
    ["1403/1/5", 2.9, "۱۴۰۳/۰۱/۰۷"],
    ["980/03/04", 1, "۹۸۰/۰۳/۰۵"],
  ])("%s + %s days = %s", (date, days, result) => {
    expect(addDaysToPersianDate(date, days)).toBe(result);
  });

  it("matches the library over offsets across Esfand and years", () => {
    const starts: [number, number, number][] = [
      [1399, 12, 20],
      [1402, 12, 29],
      [1403, 12, 1],
      [1403, 11, 30],
      [1408, 12, 29],
    ];
    for (const [y, m, d] of starts) {
      for (const days of [-400, -366, -30, -1, 1, 9, 10, 29, 30, 31, 365, 366, 1000]) {
        expect(addDaysToPersianDate(`${y}/${m}/${d}`, days), `${y}/${m}/${d} + ${days}`).toBe(libraryAddDays(y, m, d, days));
      }
    }
  });

  it("counts a day past its month's end forward, as a stale leap day", () => {
    // 1404 is no leap year: a stored 1404/12/30 is the day after 1404/12/29
    expect(addDaysToPersianDate("1404/12/30", 0)).toBe("۱۴۰۵/۰۱/۰۱");
    expect(addDaysToPersianDate("1403/07/31", 0)).toBe("۱۴۰۳/۰۸/۰۱");
  });

  describe("bad input", () => {
    let warn: ReturnType<typeof vi.spyOn>;
    beforeEach(() => {
      warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    });
    afterEach(() => warn.mockRestore());

    it("returns empty text and texts of another shape unchanged, silently", () => {
      expect(addDaysToPersianDate("", 3)).toBe("");
      expect(addDaysToPersianDate(null, 3)).toBe("");
      expect(addDaysToPersianDate("1403/01", 3)).toBe("1403/01");
      expect(addDaysToPersianDate("tomorrow", 3)).toBe("tomorrow");
      expect(warn).not.toHaveBeenCalled();
    });

    it.each<[string, number]>([
      ["1403/xx/05", 1],
      ["1403/13/01", 1],
      ["1403/00/10", 1],
      ["1403/05/32", 1],
      ["1403/05/00", 1],
      ["0/01/01", 1],
      ["1/01/01", -1],
      ["3177/12/29", 400],
      ["1403/01/01", NaN],
      ["1403/01/01", Infinity],
    ])("warns about %s + %s and returns it unchanged", (date, days) => {
      expect(addDaysToPersianDate(date, days)).toBe(date);
      expect(warn).toHaveBeenCalledWith(WARNING, date);
    });

    it("does the same in month arithmetic", () => {
      expect(addMonthsToPersianDate("", 1)).toBe("");
      expect(addMonthsToPersianDate("1403-01", 1)).toBe("1403-01");
      expect(warn).not.toHaveBeenCalled();
      for (const date of ["۱۴۰۳/ab/۰۵", "1403/13/01", "1403/01/32"]) {
        expect(addMonthsToPersianDate(date, 1)).toBe(date);
        expect(warn).toHaveBeenCalledWith(WARNING, date);
      }
      expect(addMonthsToPersianDate("1403/01/01", NaN)).toBe("1403/01/01");
      expect(addMonthsToPersianDate("1/01/01", -1)).toBe("1/01/01");
    });
  });
});

describe("addMonthsToPersianDate", () => {
  it.each<[string, number, string]>([
    ["1403/06/31", 1, "۱۴۰۳/۰۷/۳۰"],
    ["1402/11/15", 3, "۱۴۰۳/۰۲/۱۵"],
    ["1403/05/31", 0, "۱۴۰۳/۰۵/۳۱"],
    // Esfand is cut at 29 even in the leap years 1403 and 1399
    ["1403/11/30", 1, "۱۴۰۳/۱۲/۲۹"],
    ["1399/01/31", 11, "۱۳۹۹/۱۲/۲۹"],
    ["1402/11/30", 1, "۱۴۰۲/۱۲/۲۹"],
    ["1403/12/29", 1, "۱۴۰۴/۰۱/۲۹"],
    ["1403/12/30", 1, "۱۴۰۴/۰۱/۳۰"],
    ["1403/12/15", 12, "۱۴۰۴/۱۲/۱۵"],
    ["1403/12/15", 13, "۱۴۰۵/۰۱/۱۵"],
    ["1403/01/31", 25, "۱۴۰۵/۰۲/۳۱"],
    ["1403/01/31", 30, "۱۴۰۵/۰۷/۳۰"],
    ["۱۴۰۳/۰۱/۰۵", 1, "۱۴۰۳/۰۲/۰۵"],
    ["1403-1-5", 2, "۱۴۰۳/۰۳/۰۵"],
    // earlier months, for a count below zero
    ["1403/01/31", -1, "۱۴۰۲/۱۲/۲۹"],
    ["1403/02/15", -14, "۱۴۰۱/۱۲/۱۵"],
  ])("%s + %s months = %s", (date, months, result) => {
    expect(addMonthsToPersianDate(date, months)).toBe(result);
  });
});

describe("clock dates", () => {
  it.each<[Date, string]>([
    [new Date(2024, 2, 15, 12), "1402/12/25"],
    [new Date(2024, 2, 20, 0, 0, 1), "1403/01/01"],
    [new Date(2025, 2, 20, 23, 59), "1403/12/30"],
    [new Date(2025, 2, 21), "1404/01/01"],
    [new Date(2021, 2, 20), "1399/12/30"],
  ])("toJalaliDate(%s) = %s", (date, jalali) => {
    expect(toJalaliDate(date)).toBe(jalali);
    expect(toPersianDate(date)).toBe(fa(jalali));
  });

  it("reads texts and clock values", () => {
    expect(toPersianDate("2024-03-15")).toBe("۱۴۰۲/۱۲/۲۵");
    expect(toPersianDate("2024/3/20")).toBe("۱۴۰۳/۰۱/۰۱");
    expect(toPersianDate(new Date(2024, 2, 15, 12).toISOString())).toBe("۱۴۰۲/۱۲/۲۵");
    expect(toPersianDate(new Date(2024, 2, 15, 12).getTime())).toBe("۱۴۰۲/۱۲/۲۵");
    expect(toJalaliDate("۲۰۲۴-۰۳-۱۵")).toBe("1402/12/25");
    // a Jalali business date is already Jalali: written in the same form, not read as Gregorian
    expect(toPersianDate("1403/1/5")).toBe("۱۴۰۳/۰۱/۰۵");
    expect(toJalaliDate("۱۴۰۳/۱۲/۳۰")).toBe("1403/12/30");
  });

  it("returns a text that is no valid date unchanged", () => {
    for (const text of ["", "hello", "12", "2024-02-30", "1404/12/30", "1403/13/01", "2024-03-15T25:00"]) {
      expect(toPersianDate(text)).toBe(text);
      expect(toJalaliDate(text)).toBe("");
    }
    expect(toPersianDate(new Date(NaN))).toBe("");
    expect(toPersianDate(null)).toBe("");
    expect(toJalaliDate(new Date(NaN))).toBe("");
    expect(toJalaliDate(NaN)).toBe("");
  });

  it("defaults to now", () => {
    vi.useFakeTimers();
    try {
      vi.setSystemTime(new Date(2025, 2, 21, 9));
      expect(toJalaliDate()).toBe("1404/01/01");
      expect(getTodayDate("fa")).toBe("۱۴۰۴/۰۱/۰۱");
      expect(getTodayDate()).toBe("۱۴۰۴/۰۱/۰۱");
    } finally {
      vi.useRealTimers();
    }
  });

  describe("in a time zone far behind UTC", () => {
    const saved = process.env.TZ;
    beforeEach(() => {
      process.env.TZ = "America/Los_Angeles";
    });
    afterEach(() => {
      process.env.TZ = saved;
    });

    it("keeps a date-only text on its calendar day and reads instants locally", () => {
      expect(new Date("2024-03-15").getDate()).toBe(14); // the engine's own reading shifts it
      expect(toPersianDate("2024-03-15")).toBe("۱۴۰۲/۱۲/۲۵");
      const lateEvening = new Date(2024, 2, 19, 23, 30);
      expect(toJalaliDate(lateEvening)).toBe("1402/12/29");
      expect(getTodayDate("en", lateEvening)).toBe("۲۰۲۴/۰۳/۱۹");
      expect(getTodayDate("ar", lateEvening)).toBe("۱۴۴۵/۰۹/۰۹");
    });
  });
});

describe("getTodayDate", () => {
  const march15 = new Date(2024, 2, 15, 10);

  it.each<[string, string]>([
    ["fa", "۱۴۰۲/۱۲/۲۵"],
    ["en", "۲۰۲۴/۰۳/۱۵"],
    ["ar", "۱۴۴۵/۰۹/۰۵"],
    ["xx", "۱۴۰۲/۱۲/۲۵"],
  ])("on 15 March 2024 in %s is %s", (calendar, text) => {
    expect(getTodayDate(calendar, march15)).toBe(text);
  });

  it.each<[Date, string]>([
    [new Date(2024, 2, 10, 12), "۱۴۴۵/۰۸/۲۹"],
    [new Date(2024, 2, 11, 12), "۱۴۴۵/۰۹/۰۱"],
    [new Date(2025, 2, 1, 12), "۱۴۴۶/۰۹/۰۱"],
  ])("lunar Hijri on %s is %s", (date, text) => {
    expect(getTodayDate("ar", date)).toBe(text);
  });

  it("writes every calendar so that the date readers order it", () => {
    const before = new Date(2024, 11, 31, 12);
    const after = new Date(2025, 0, 1, 12);
    for (const calendar of ["fa", "en", "ar"]) {
      expect(isPersianDateBefore(getTodayDate(calendar, before), getTodayDate(calendar, after))).toBe(true);
    }
  });

  it("matches the samples of the calendar list", () => {
    const samples = Object.fromEntries(getLocales().map((c) => [c.value, c.dateFormat]));
    expect(getTodayDate("en", march15)).toBe(samples.en);
    expect(getTodayDate("ar", march15)).toBe(samples.ar);
    expect(getTodayDate("fa", new Date(2024, 2, 5, 12))).toBe(samples.fa);
  });

  it("is written by our code, not by the engine's date formatting", () => {
    const spy = vi.spyOn(Intl, "DateTimeFormat").mockImplementation(() => {
      throw new Error("locale formatting used");
    });
    const toLocale = vi.spyOn(Date.prototype, "toLocaleDateString").mockImplementation(() => {
      throw new Error("locale formatting used");
    });
    try {
      expect(getTodayDate("fa", march15)).toBe("۱۴۰۲/۱۲/۲۵");
      expect(getTodayDate("ar", march15)).toBe("۱۴۴۵/۰۹/۰۵");
      expect(toPersianDate(march15)).toBe("۱۴۰۲/۱۲/۲۵");
    } finally {
      spy.mockRestore();
      toLocale.mockRestore();
    }
  });
});

describe("calendar list", () => {
  it("offers the three calendars in order, as copies", () => {
    const list = getLocales();
    expect(list).toEqual([
      { value: "fa", label: "هجری شمسی", dateFormat: "۱۴۰۲/۱۲/۱۵", key: "fa-IR" },
      { value: "en", label: "میلادی", dateFormat: "۲۰۲۴/۰۳/۱۵", key: "en-US" },
      { value: "ar", label: "هجری قمری", dateFormat: "۱۴۴۵/۰۹/۰۵", key: "ar-SA" },
    ]);
    list[0]!.label = "changed";
    expect(getLocales()[0]!.label).toBe("هجری شمسی");
  });
});
