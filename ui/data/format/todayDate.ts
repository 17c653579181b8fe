import DateObject from "react-date-object";
import arabic from "react-date-object/calendars/arabic";
import { dateToJalali } from "../calendar/jalali";
import { writePersianDate } from "./businessDate";
import { DEFAULT_CALENDAR, isCalendarValue, type CalendarValue } from "./calendars";

/**
 * Today's local date in the chosen calendar ("fa" Jalali, "en" Gregorian, "ar" lunar Hijri),
 * year first, "YYYY/MM/DD" in Persian digits: the form the date field writes in every
 * calendar. An unknown calendar value falls back to Jalali, the default calendar.
 */
export function getTodayDate(calendar: CalendarValue | string | null | undefined = DEFAULT_CALENDAR, now: Date = new Date()): string {
  const value: CalendarValue = isCalendarValue(calendar) ? calendar : DEFAULT_CALENDAR;
  if (Number.isNaN(now.getTime())) throw new RangeError("getTodayDate: invalid clock date");
  switch (value) {
    case "en":
      return writePersianDate(now.getFullYear(), now.getMonth() + 1, now.getDate());
    case "ar": {
      // The date picker's own lunar Hijri calendar, so that today matches a picked date.
      const hijri = new DateObject({ date: now, calendar: arabic });
      return writePersianDate(hijri.year, hijri.month.number, hijri.day);
    }
    case "fa": {
      const j = dateToJalali(now);
      return writePersianDate(j.year, j.month, j.day);
    }
  }
}
