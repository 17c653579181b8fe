import { readDateParts } from "./businessDate";

/** The date number y*10000 + m*100 + d of a business date in any digit script, with "/" or
 * "-" between the parts; 0 when it cannot be read. Every date comparison uses it. */
export function persianDateToNumber(date: string | null | undefined): number {
  if (!date) return 0;
  const reading = readDateParts(String(date));
  if (reading.kind !== "ok") return 0;
  const [y, m, d] = reading.parts;
  return y * 10000 + m * 100 + d;
}

/** True when the first business date's number is smaller than the second's (an unreadable
 * date counts as 0, so it comes before every readable one). */
export function isPersianDateBefore(a: string | null | undefined, b: string | null | undefined): boolean {
  return persianDateToNumber(a) < persianDateToNumber(b);
}
