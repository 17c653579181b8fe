// How long ago a notification was first stored, as the bell shows it.
import { toPersianDate, toPersianDigits } from "../../data/format";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

export function notificationAge(createdAt: number, now: number = Date.now()): string {
  const age = Math.max(0, now - createdAt);
  if (age < MINUTE) return "همین حالا";
  if (age < HOUR) return `${toPersianDigits(String(Math.floor(age / MINUTE)))} دقیقه پیش`;
  if (age < DAY) return `${toPersianDigits(String(Math.floor(age / HOUR)))} ساعت پیش`;
  if (age < 7 * DAY) return `${toPersianDigits(String(Math.floor(age / DAY)))} روز پیش`;
  return toPersianDate(new Date(createdAt));
}

/** The badge's count: "۹۹+" above 99. */
export function badgeCount(count: number): string {
  return count > 99 ? "۹۹+" : toPersianDigits(String(count));
}
