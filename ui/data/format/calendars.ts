/** The calendars a document's dates can be written in (the setting `locale`, a document's
 * `dateType`). */
export type CalendarValue = "fa" | "en" | "ar";

export interface CalendarOption {
  value: CalendarValue;
  /** Persian name. */
  label: string;
  /** Sample date shown in the selectors. */
  dateFormat: string;
  /** Language tag of the calendar's formatting locale. */
  key: string;
}

export const DEFAULT_CALENDAR: CalendarValue = "fa";

const CALENDARS: readonly Readonly<CalendarOption>[] = Object.freeze([
  Object.freeze<CalendarOption>({ value: "fa", label: "هجری شمسی", dateFormat: "۱۴۰۲/۱۲/۱۵", key: "fa-IR" }),
  Object.freeze<CalendarOption>({ value: "en", label: "میلادی", dateFormat: "۲۰۲۴/۰۳/۱۵", key: "en-US" }),
  Object.freeze<CalendarOption>({ value: "ar", label: "هجری قمری", dateFormat: "۱۴۴۵/۰۹/۰۵", key: "ar-SA" }),
]);

/** A new copy of the calendar list, in its fixed order. */
export function getLocales(): CalendarOption[] {
  return CALENDARS.map((c) => ({ ...c }));
}

export function isCalendarValue(value: unknown): value is CalendarValue {
  return value === "fa" || value === "en" || value === "ar";
}
