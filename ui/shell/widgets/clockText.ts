// The header clock's texts: the weekday, the Jalali date with its month's name and the time,
// in Persian digits. Written here instead of by the engine's Persian date formats, whose
// locale data costs the program's start tens of milliseconds to load, for a clock.
import { dateToJalali } from "../../data/calendar/jalali";
import { JALALI_MONTH_NAMES } from "../../data/expenses/dateToolkit";
import { toPersianDigits } from "../../data/format/digits";

// From Sunday, as Date.getDay counts.
const WEEKDAYS: readonly string[] = Object.freeze(["یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه"]);

const twoDigits = (n: number) => toPersianDigits(String(n).padStart(2, "0"));

export interface ClockText {
  /** "سه‌شنبه" */
  weekday: string;
  /** "۲۵ آذر ۱۴۰۵" */
  date: string;
  /** "۰۹:۰۵:۰۳", 24-hour */
  time: string;
}

/** The clock's texts for a moment, in local time. */
export function clockText(now: Date): ClockText {
  const j = dateToJalali(now);
  return {
    weekday: WEEKDAYS[now.getDay()]!,
    date: `${twoDigits(j.day)} ${JALALI_MONTH_NAMES[j.month - 1]} ${toPersianDigits(String(j.year))}`,
    time: `${twoDigits(now.getHours())}:${twoDigits(now.getMinutes())}:${twoDigits(now.getSeconds())}`,
  };
}
