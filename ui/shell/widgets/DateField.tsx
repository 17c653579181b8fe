// The shared date field: Jalali ("fa"), lunar Hijri ("ar") or Gregorian (anything else), each
// with Persian month and day names; it writes "YYYY/MM/DD" in Persian digits.
//
// The calendar opens in a modal popover: it takes the focus (the chosen day, else today), keeps
// Tab inside, closes on Escape and on a press outside, and that press reaches nothing under it,
// so a click meant for another field can never pick a day. Arrow keys move between days and
// Enter picks one.
import { CalendarDays, X } from "lucide-react";
import { useEffect, useMemo, useRef, useState, type HTMLAttributes, type KeyboardEvent } from "react";
import { Calendar, DateObject } from "react-multi-date-picker";
import arabic from "react-date-object/calendars/arabic";
import gregorian from "react-date-object/calendars/gregorian";
import persian from "react-date-object/calendars/persian";
import arabic_fa from "react-date-object/locales/arabic_fa";
import gregorian_fa from "react-date-object/locales/gregorian_fa";
import persian_fa from "react-date-object/locales/persian_fa";
import { readDateParts, writePersianDate } from "../../data/format/businessDate";
import { cn } from "../ui/cn";
import { Popover, PopoverContent, PopoverTrigger } from "../ui/Popover";
import { dayKey, dayKeyAction } from "./dateKeys";
import "./dateField.css";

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

type CalendarSetup = { calendar: typeof persian; locale: typeof persian_fa };

function calendarOf(locale: string | undefined): CalendarSetup {
  if (locale === "fa") return { calendar: persian, locale: persian_fa };
  if (locale === "ar") return { calendar: arabic, locale: arabic_fa };
  return { calendar: gregorian, locale: gregorian_fa };
}

function dateOf(setup: CalendarSetup, year: number, month: number, day: number): DateObject | null {
  const date = new DateObject({ calendar: setup.calendar, locale: setup.locale, year, month, day });
  return date.isValid ? date : null;
}

/** The field's text as a date of the calendar, or null when it cannot be read. */
function toDateObject(value: string, setup: CalendarSetup): DateObject | null {
  if (!value) return null;
  const reading = readDateParts(value);
  if (reading.kind !== "ok") return null;
  const [year, month, day] = reading.parts;
  return dateOf(setup, year, month, day);
}

export function writeDateObject(date: DateObject): string {
  return writePersianDate(date.year, date.month.number, date.day);
}

const keyOf = (date: DateObject): string => dayKey(date.year, date.month.number, date.day);
const monthOf = (date: DateObject): string => `${date.year}/${date.month.number}`;

/** The date of a day of the calendar, from the key it carries. */
function dayOfElement(day: HTMLElement, setup: CalendarSetup): DateObject | null {
  const key = day.querySelector("[data-date]")?.getAttribute("data-date");
  const reading = key ? readDateParts(key) : null;
  if (reading?.kind !== "ok") return null;
  const [year, month, dayOfMonth] = reading.parts;
  return dateOf(setup, year, month, dayOfMonth);
}

function dayElement(root: HTMLElement | null, key: string): HTMLElement | null {
  const mark = root?.querySelector<HTMLElement>(`[data-date="${key}"]`);
  return mark?.closest<HTMLElement>(".rmdp-day") ?? null;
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
  // One object per value: the calendar goes back to the chosen day's month whenever it is
  // handed a new value object, which would undo the keys' moves on every render.
  const selected = useMemo(() => toDateObject(value, calendarOf(locale)), [value, locale]);
  const [open, setOpen] = useState(false);
  // The day that has the focus in the open calendar; the calendar shows its month.
  const [cursor, setCursor] = useState<DateObject | null>(null);
  const calendarBox = useRef<HTMLDivElement>(null);

  const openWith = (next: boolean) => {
    if (next) setCursor(selected ?? new DateObject({ calendar: setup.calendar, locale: setup.locale }));
    setOpen(next);
  };

  const pick = (date: DateObject) => {
    onChange(writeDateObject(date));
    setOpen(false);
  };

  // Focus follows the cursor, also after the calendar turned to another month (it draws the
  // days of a new month a moment after it mounts, so the day is looked for a few frames).
  const cursorKey = cursor ? keyOf(cursor) : null;
  useEffect(() => {
    if (!open || cursorKey === null) return;
    let frame = 0;
    let tries = 0;
    const focusDay = () => {
      const day = dayElement(calendarBox.current, cursorKey);
      if (day) day.focus();
      else if (++tries < 30) frame = requestAnimationFrame(focusDay);
    };
    frame = requestAnimationFrame(focusDay);
    return () => cancelAnimationFrame(frame);
  }, [open, cursorKey]);

  const onCalendarKey = (event: KeyboardEvent<HTMLDivElement>) => {
    const target = event.target as HTMLElement;
    const day = target.closest<HTMLElement>(".rmdp-day");
    // The box itself holds the focus while another month is being drawn.
    const onBox = target === calendarBox.current;
    if (!day && !onBox) return;
    // Tab and Escape keep their usual meaning (the popover traps Tab and closes on Escape);
    // the calendar's own day keys would swallow them.
    if (event.key === "Tab" || event.key === "Escape") {
      event.stopPropagation();
      return;
    }
    const action = dayKeyAction(event.key, calendarBox.current?.querySelector(".rmdp-rtl") != null);
    if (!action) return;
    const from = day ? dayOfElement(day, setup) : cursor;
    if (!from) return;
    event.preventDefault();
    event.stopPropagation();
    if (action.kind === "pick") {
      pick(from);
      return;
    }
    const next = new DateObject(from).add(action.by, action.unit);
    // The focused day goes away when the calendar draws another month: the box keeps the keys
    // meanwhile.
    const redrawn = !cursor || monthOf(next) !== monthOf(cursor);
    if (redrawn || !dayElement(calendarBox.current, keyOf(next))) calendarBox.current?.focus();
    setCursor(next);
  };

  return (
    <Popover open={open} onOpenChange={openWith} modal>
      <div className={cn("relative flex w-full items-center", disabled && "opacity-50")}>
        <PopoverTrigger asChild>
          <button
            type="button"
            id={id}
            disabled={disabled}
            aria-label={ariaLabel}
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
        </PopoverTrigger>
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
      <PopoverContent
        align="start"
        side="bottom"
        sideOffset={4}
        aria-label={ariaLabel ?? placeholder}
        bare
        data-testid="date-calendar"
        // The focus goes to a day once the calendar has drawn it (see above).
        onOpenAutoFocus={(event) => event.preventDefault()}
      >
        <div ref={calendarBox} tabIndex={-1} className="flex justify-start outline-none" onKeyDownCapture={onCalendarKey}>
          {cursor && (
            <Calendar
              // A new month is drawn afresh: the calendar reads the month to show only once.
              key={`${locale}:${monthOf(cursor)}`}
              value={selected}
              currentDate={cursor}
              calendar={setup.calendar}
              locale={setup.locale}
              className="vorna-date-picker"
              shadow={false}
              // Each day carries its date, so that keys can read it and focus can find it.
              mapDays={({ date }) => ({ "data-date": keyOf(date) }) as HTMLAttributes<HTMLSpanElement>}
              onChange={(date) => {
                if (date instanceof DateObject) pick(date);
              }}
            />
          )}
        </div>
      </PopoverContent>
    </Popover>
  );
}
