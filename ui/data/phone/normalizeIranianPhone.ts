import { toLatinDigits } from "../format/digits";

const IRANIAN_MOBILE = /^989\d{9}$/;

/**
 * An Iranian mobile number in the international form the text-message gateway expects, "989"
 * and nine digits, without a plus sign; empty text for anything else (a landline, with or
 * without the country code, is no mobile number).
 */
export function normalizeIranianPhone(phone: string | number | null | undefined): string {
  if (phone === null || phone === undefined) return "";
  let digits = toLatinDigits(phone).replace(/[^0-9+]/g, "");
  if (digits.startsWith("+")) digits = digits.slice(1);
  if (!/^\d{10,15}$/.test(digits)) return "";
  if (digits.startsWith("0098")) digits = digits.slice(2);
  if (digits.startsWith("98") && digits.length >= 12) return IRANIAN_MOBILE.test(digits) ? digits : "";
  if (digits.length === 11 && digits.startsWith("09")) return "98" + digits.slice(1);
  if (digits.length === 10 && digits.startsWith("9")) return "98" + digits;
  return "";
}
