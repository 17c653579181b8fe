// The short form of an amount on the report charts' value axes: billions with one decimal,
// millions and thousands whole, a smaller amount as it is, all in Persian digits.
import { formatPersianNumber } from "../../data/format";

const STEPS: readonly { size: number; word: string; decimals: number }[] = [
  { size: 1_000_000_000, word: "میلیارد", decimals: 1 },
  { size: 1_000_000, word: "م", decimals: 0 },
  { size: 1_000, word: "هـ", decimals: 0 },
];

export function axisAmount(value: number): string {
  const amount = Number.isFinite(value) ? value : 0;
  const abs = Math.abs(amount);
  const sign = amount < 0 ? -1 : 1;
  for (const step of STEPS) {
    if (abs >= step.size) {
      const scale = 10 ** step.decimals;
      const figure = (sign * Math.round((abs / step.size) * scale)) / scale;
      return `${formatPersianNumber(figure)} ${step.word}`;
    }
  }
  return formatPersianNumber(amount);
}
