// The rates of a year as the user typed them, and the progressive income tax they define.
import { roundWhole } from "./rounding";
import type { PayrollRates, PayrollRatesByYear, TaxBracket } from "./types";

/** A finite number, or a text that reads as one; null for anything else (missing, empty). */
function readNumber(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value === "string" && value.trim() !== "") {
    const n = Number(value);
    return Number.isFinite(n) ? n : null;
  }
  return null;
}

const readTexts = (value: unknown): string[] => (Array.isArray(value) ? value.map((v) => String(v)) : []);

/** Closed brackets ascending by `upTo`, then the open bracket (the last one listed wins). */
function readBrackets(value: unknown): TaxBracket[] {
  if (!Array.isArray(value)) return [];
  const closed: TaxBracket[] = [];
  let open: TaxBracket | null = null;
  for (const element of value) {
    const raw = (element ?? {}) as { upTo?: unknown; percent?: unknown };
    const percent = readNumber(raw.percent);
    if (percent === null || percent < 0) continue;
    const upTo = readNumber(raw.upTo);
    if (upTo !== null && upTo > 0) closed.push({ upTo, percent });
    else open = { upTo: null, percent };
  }
  closed.sort((a, b) => (a.upTo as number) - (b.upTo as number));
  return open ? [...closed, open] : closed;
}

/** The rates stored for a year, checked and ordered; null when the year has none. */
export function pickRates(
  ratesByYear: PayrollRatesByYear | null | undefined,
  year: number | string | null | undefined,
): PayrollRates | null {
  if (!ratesByYear || year === null || year === undefined || year === "") return null;
  const key = String(year);
  if (!Object.hasOwn(ratesByYear, key)) return null;
  const stored = ratesByYear[key];
  if (!stored || typeof stored !== "object") return null;
  return {
    year: key,
    insuranceEmployeePercent: readNumber(stored.insuranceEmployeePercent),
    insuranceEmployerPercent: readNumber(stored.insuranceEmployerPercent),
    insuredFloor: readNumber(stored.insuredFloor),
    insuredCeiling: readNumber(stored.insuredCeiling),
    exemptFromInsurance: readTexts(stored.exemptFromInsurance),
    exemptFromTax: readTexts(stored.exemptFromTax),
    taxBrackets: readBrackets(stored.taxBrackets),
  };
}

/** Tax of an income by brackets in `pickRates` order: each bracket taxes the part of the income
 * between the previous bound and its own. Income above the last closed bracket is untaxed
 * when there is no open bracket. */
export function bracketTax(income: number, brackets: readonly TaxBracket[]): number {
  if (!(income > 0) || brackets.length === 0) return 0;
  let remaining = income;
  let lower = 0;
  let tax = 0;
  for (const bracket of brackets) {
    const width = bracket.upTo === null ? Infinity : bracket.upTo - lower;
    if (!(width > 0)) {
      if (bracket.upTo !== null) lower = bracket.upTo;
      continue;
    }
    const portion = Math.min(remaining, width);
    tax += (portion * bracket.percent) / 100;
    remaining -= portion;
    if (bracket.upTo !== null) lower = bracket.upTo;
    if (remaining <= 0) break;
  }
  return roundWhole(tax);
}
