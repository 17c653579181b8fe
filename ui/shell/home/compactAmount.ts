// The compact form of an amount on the home page's cards and chart axes: billions, millions or
// thousands with at most one decimal, a smaller amount whole. The amount is rounded in a unit
// before the unit is kept, so 999,950 reads "۱ میلیون" rather than "۱۰۰۰ هزار".
import { formatCurrencySymbol, formatPersianNumber } from "../../data/format";

const UNITS: readonly { size: number; word: string }[] = [
  { size: 1_000_000_000, word: "میلیارد" },
  { size: 1_000_000, word: "میلیون" },
  { size: 1_000, word: "هزار" },
];

/** The number and its unit word ("" for a whole amount below a thousand). */
export function compactParts(amount: number): { value: number; word: string } {
  const value = Number.isFinite(amount) ? amount : 0;
  const abs = Math.abs(value);
  // From the smallest unit up: the next unit is taken while the rounded figure reaches 1000.
  let figure = Math.round(abs);
  let word = "";
  for (let i = UNITS.length - 1; i >= 0 && figure >= 1000; i -= 1) {
    const unit = UNITS[i]!;
    figure = Math.round((abs * 10) / unit.size) / 10;
    word = unit.word;
  }
  return { value: value < 0 ? -figure : figure, word };
}

/** "۱٫۳ میلیارد" and the like, without a currency. */
export function compactNumber(amount: number): string {
  const { value, word } = compactParts(amount);
  const number = formatPersianNumber(value);
  return word ? `${number} ${word}` : number;
}

/** The compact form followed by the currency's symbol. */
export function compactAmount(amount: number, currency: string): string {
  return `${compactNumber(amount)} ${formatCurrencySymbol(currency)}`;
}
