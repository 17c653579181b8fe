// The line that says when the last good archive was made.
import { toPersianDate, toPersianDigits } from "../../data/format";
import * as T from "./texts";

const two = (n: number) => String(n).padStart(2, "0");

/** The Jalali date and local time of the archive, with Persian digits; the "none" text
 * without one. */
export function lastBackupLine(at: Date | null): string {
  if (!at) return T.NO_BACKUP;
  return `${toPersianDate(at)} ${T.AT_TIME} ${toPersianDigits(`${two(at.getHours())}:${two(at.getMinutes())}`)}`;
}
