// The shared date field: Jalali ("fa"), lunar Hijri ("ar") or Gregorian (anything else), each
// with Persian month and day names; it writes "YYYY/MM/DD" in Persian digits.
import { CalendarDays, X } from "lucide-react";
import DatePickerExport, { DateObject } from "react-multi-date-picker";
import arabic from "react-date-object/calendars/arabic";
import gregorian from "react-date-object/calendars/gregorian";
import persian from "react-date-object/calendars/persian";
import arabic_fa from "react-date-object/locales/arabic_fa";
import gregorian_fa from "react-date-object/locales/gregorian_fa";
import persian_fa from "react-date-object/locales/persian_fa";
import { readDateParts, writePersianDate } from "../../data/format/businessDate";
import { cn } from "../ui/cn";

// The package is CommonJS with its component on `default`; an ES module of a "type: module"
// package may receive the whole exports object as its default import.
const DatePicker = ((DatePickerExport as unknown as { default?: typeof DatePickerExport }).default ??
  DatePickerExport) as typeof DatePickerExport;

export interface DateFieldProps {
  value: string;
  onChange: (value: string) => void;
  /** "fa" Jalali, "ar" lunar Hijri, anything else Gregorian. */
  locale?: string;
  placeholder?: string;
  triggerClassName?: string;
  disabled?: boolean;
  id?: string;
  "aria-label"?: string;
}

function calendarOf(locale: string | undefined) {
  if (locale === "fa") return { calendar: persian, locale: persian_fa };
  if (locale === "ar") return { calendar: arabic, locale: arabic_fa };
  return { calendar: gregorian, locale: gregorian_fa };
}

/** The field's text as a date of the calendar, or null when it cannot be read. */
function toDateObject(value: string, setup: ReturnType<typeof calendarOf>): DateObject | null {
  if (!value) return null;
  const reading = readDateParts(value);
  if (reading.kind !== "ok") return null;
  const [year, month, day] = reading.parts;
  const date = new DateObject({ calendar: setup.calendar, locale: setup.locale, year, month, day });
  return date.isValid ? date : null;
}

export function writeDateObject(date: DateObject): string {
  return writePersianDate(date.year, date.month.number, date.day);
}

export function DateField({
  value,
  onChange,
  locale = "fa",
  placeholder = "انتخاب تاریخ",
  triggerClassName,
  disabled = false,
  id,
  "aria-label": ariaLabel,
}: DateFieldProps) {
  const setup = calendarOf(locale);
  const selected = toDateObject(value, setup);

  return (
    <DatePicker
      value={selected}
      calendar={setup.calendar}
      locale={setup.locale}
      calendarPosition="bottom-right"
      onOpenPickNewDate={false}
      arrow={false}
      className="vorna-date-picker"
      containerClassName="w-full"
      disabled={disabled}
      onChange={(date) => {
        if (date instanceof DateObject) onChange(writeDateObject(date));
        else if (!date) onChange("");
      }}
      render={(_text, openCalendar) => (
        <div className={cn("relative flex w-full items-center", disabled && "opacity-50")}>
          <button
            type="button"
            id={id}
            disabled={disabled}
            aria-label={ariaLabel}
            aria-haspopup="dialog"
            onClick={openCalendar}
            className={cn(
              "flex h-9 w-full items-center gap-2 rounded-md border border-input bg-card/70 px-3 text-start text-sm shadow-xs",
              "focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
              triggerClassName,
            )}
          >
            <CalendarDays className="size-4 shrink-0 text-muted-foreground" aria-hidden="true" />
            <span className={cn("flex-1 truncate tabular-nums", !value && "text-muted-foreground")} data-testid="date-field-value">
              {value || placeholder}
            </span>
          </button>
          {value && !disabled && (
            <button
              type="button"
              aria-label="پاک کردن تاریخ"
              onClick={() => onChange("")}
              className="absolute end-1.5 grid size-6 place-items-center rounded text-muted-foreground hover:bg-accent hover:text-accent-foreground"
            >
              <X className="size-3.5" aria-hidden="true" />
            </button>
          )}
        </div>
      )}
    />
  );
}
