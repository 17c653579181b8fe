// How long ago a message went out, in whole days.
import { toPersianDigits } from "../../data/format";

const DAY_MS = 86_400_000;

export function relativeDayText(sentAt: string | null | undefined, now: number = Date.now()): string {
  if (!sentAt) return "—";
  const at = Date.parse(sentAt);
  if (!Number.isFinite(at)) return sentAt;
  const days = Math.floor((now - at) / DAY_MS);
  if (days <= 0) return "امروز";
  if (days === 1) return "دیروز";
  return `${toPersianDigits(String(days))} روز پیش`;
}

/** A stored time in the Persian locale's short date and time, the stored text when it cannot be
 * read, "—" when there is none. */
export function historyTime(sentAt: string | null | undefined): string {
  if (!sentAt) return "—";
  const at = new Date(sentAt);
  if (Number.isNaN(at.getTime())) return sentAt;
  return at.toLocaleString("fa-IR", { dateStyle: "short", timeStyle: "short" });
}
