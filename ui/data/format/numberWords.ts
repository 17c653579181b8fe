// An amount written out in Persian words, as the printed slips and rental sheets show the
// amount payable.

const UNITS = ["", "یک", "دو", "سه", "چهار", "پنج", "شش", "هفت", "هشت", "نه"];
const TEENS = ["ده", "یازده", "دوازده", "سیزده", "چهارده", "پانزده", "شانزده", "هفده", "هجده", "نوزده"];
const TENS = ["", "", "بیست", "سی", "چهل", "پنجاه", "شصت", "هفتاد", "هشتاد", "نود"];
const HUNDREDS = ["", "صد", "دویست", "سیصد", "چهارصد", "پانصد", "ششصد", "هفتصد", "هشتصد", "نهصد"];
const SCALES = ["", "هزار", "میلیون", "میلیارد", "تریلیون"];
const JOIN = " و ";

function groupWords(n: number): string {
  const parts: string[] = [];
  const hundreds = Math.floor(n / 100);
  const rest = n % 100;
  if (hundreds > 0) parts.push(HUNDREDS[hundreds]!);
  if (rest >= 10 && rest < 20) parts.push(TEENS[rest - 10]!);
  else {
    const tens = Math.floor(rest / 10);
    const units = rest % 10;
    if (tens > 0) parts.push(TENS[tens]!);
    if (units > 0) parts.push(UNITS[units]!);
  }
  return parts.join(JOIN);
}

/** The amount's absolute value, rounded to a whole number, in words: "صفر" for 0, empty text
 * from 10^15 on (more than five groups of three digits). */
export function numberToPersianWords(value: number | string | null | undefined): string {
  const read = typeof value === "number" ? value : Number(value);
  const n = Number.isFinite(read) ? Math.round(Math.abs(read)) : 0;
  if (n === 0) return "صفر";
  const groups: number[] = [];
  for (let rest = n; rest > 0; rest = Math.floor(rest / 1000)) groups.push(rest % 1000);
  if (groups.length > SCALES.length) return "";
  const parts: string[] = [];
  for (let i = groups.length - 1; i >= 0; i--) {
    const group = groups[i]!;
    if (group === 0) continue;
    if (i === 0) parts.push(groupWords(group));
    else if (i === 1 && group === 1) parts.push(SCALES[1]!);
    else parts.push(`${groupWords(group)} ${SCALES[i]}`);
  }
  return parts.join(JOIN);
}
