import { formatPersianNumber, parsePersianNumber } from "./persianNumber";

export type CurrencyCode = "IRT" | "IRR" | "AED" | "CNY" | "USD" | "USDT" | "EUR" | "GBP" | "TRY" | "JPY" | "INR" | "RUB";

export interface CurrencyOption {
  /** The code stored with amounts. */
  value: CurrencyCode;
  /** Persian name. */
  label: string;
  /** Persian word shown after amounts. */
  symbol: string;
  /** Language tag, carried for the selectors; no formatting uses it. */
  locale: string;
  /** Country code of the flag image. */
  flag: string;
}

export const DEFAULT_CURRENCY: CurrencyCode = "IRT";

const CURRENCIES: readonly Readonly<CurrencyOption>[] = Object.freeze(
  [
    { value: "IRT", label: "تومان ایران", symbol: "تومان", locale: "fa-IR", flag: "IR" },
    { value: "IRR", label: "ریال ایران", symbol: "ریال", locale: "fa-IR", flag: "IR" },
    { value: "AED", label: "درهم امارات", symbol: "درهم", locale: "ar-AE", flag: "AE" },
    { value: "CNY", label: "یوان چین", symbol: "یوان", locale: "zh-CN", flag: "CN" },
    { value: "USD", label: "دلار آمریکا", symbol: "دلار", locale: "en-US", flag: "US" },
    { value: "USDT", label: "رمزارز تتر", symbol: "تتر", locale: "en-US", flag: "US" },
    { value: "EUR", label: "یورو", symbol: "یورو", locale: "en-GB", flag: "EU" },
    { value: "GBP", label: "پوند انگلیس", symbol: "پوند", locale: "en-GB", flag: "GB" },
    { value: "TRY", label: "لیر ترکیه", symbol: "لیر", locale: "tr-TR", flag: "TR" },
    { value: "JPY", label: "ین ژاپن", symbol: "ین", locale: "ja-JP", flag: "JP" },
    { value: "INR", label: "روپیه هند", symbol: "روپیه", locale: "hi-IN", flag: "IN" },
    { value: "RUB", label: "روبل روسیه", symbol: "روبل", locale: "ru-RU", flag: "RU" },
  ].map((entry) => Object.freeze(entry as CurrencyOption)),
);

function findCurrency(code: string | null | undefined): Readonly<CurrencyOption> | undefined {
  return CURRENCIES.find((c) => c.value === code);
}

/** A new copy of the currency list, in its fixed order. */
export function getCurrencies(): CurrencyOption[] {
  return CURRENCIES.map((c) => ({ ...c }));
}

/** The symbol of a currency code, or the code itself when it is not in the list. */
export function formatCurrencySymbol(code: string | null | undefined = DEFAULT_CURRENCY): string {
  const key = code ?? DEFAULT_CURRENCY;
  return findCurrency(key)?.symbol ?? key;
}

/** An amount as a finite number, or null: a number, or a number text in any digit script. */
function readAmount(amount: number | string | null | undefined): number | null {
  if (typeof amount === "number") return Number.isFinite(amount) ? amount : null;
  return parsePersianNumber(amount);
}

/**
 * An amount in the Persian number form, followed by a space and the currency's symbol when
 * `withSymbol` is true (an unknown code takes the "IRT" symbol). A missing or unreadable
 * amount gives empty text.
 */
export function formatCurrency(
  amount: number | string | null | undefined,
  code: string | null | undefined = DEFAULT_CURRENCY,
  withSymbol = true,
): string {
  const value = readAmount(amount);
  if (value === null) return "";
  const number = formatPersianNumber(value);
  if (!withSymbol) return number;
  const symbol = (findCurrency(code) ?? findCurrency(DEFAULT_CURRENCY))?.symbol ?? "";
  return `${number} ${symbol}`;
}

// The smallest step an amount of each currency is kept to: whole units where the currency has
// no minor unit in use, hundredths for the others.
const WHOLE_UNIT_CURRENCIES: ReadonlySet<string> = new Set<CurrencyCode>(["IRT", "IRR", "JPY"]);

/** How many steps make one unit of the currency: 1 (whole units) or 100 (hundredths). An
 * unknown code takes the default currency's step. */
export function currencyStepsPerUnit(code: string | null | undefined = DEFAULT_CURRENCY): number {
  const key = findCurrency(code) ? (code as string) : DEFAULT_CURRENCY;
  return WHOLE_UNIT_CURRENCIES.has(key) ? 1 : 100;
}

/** The amount rounded to the currency's smallest step (halves away from zero). */
export function roundToCurrencyStep(amount: number, code: string | null | undefined = DEFAULT_CURRENCY): number {
  if (!Number.isFinite(amount)) return amount;
  const steps = currencyStepsPerUnit(code);
  // The scaled amount is rounded at 12 significant digits first, so that 13.574999... read from
  // binary fractions rounds like the decimal figure it stands for.
  const scaled = Number((Math.abs(amount) * steps).toPrecision(12));
  return (Math.sign(amount) * Math.round(scaled)) / steps + 0;
}
