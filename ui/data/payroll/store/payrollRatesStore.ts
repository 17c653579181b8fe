// The yearly rates, kept in the settings under `payrollRates`, keyed by the year as text. The key
// is read and written on its own: the whole settings object answers nothing before the first-run
// setup, and a map rebuilt from that would lose every other year.
import { isPlainObject } from "../../expenses/rowValues";
import { toLatinDigits } from "../../format/digits";
import { getSettingsStore, updateUserSettings } from "../../settings/userSettings";
import { pickRates } from "../rates";
import type { PayrollRates, PayrollRatesByYear, StoredPayrollRatesInput } from "../types";

const RATES_KEY = "payrollRates";

const yearKey = (year: number | string | null | undefined): string => toLatinDigits(String(year ?? "")).trim();

async function storedRates(): Promise<PayrollRatesByYear> {
  const store = await getSettingsStore();
  const value = await store.get(RATES_KEY);
  return isPlainObject(value) ? (value as PayrollRatesByYear) : {};
}

/** The rates of the year, or null when none are stored for it. */
export async function ratesFor(year: number | string | null | undefined): Promise<PayrollRates | null> {
  const key = yearKey(year);
  if (!key) return null;
  return pickRates(await storedRates(), key);
}

// Saves run one after another, so that two saves of different years never read the same map.
let saving: Promise<unknown> = Promise.resolve();

/** Replaces the rates of one year and answers the whole stored map; the other years stay. */
export function savePayrollRates(year: number | string, rates: StoredPayrollRatesInput & { year?: unknown }): Promise<PayrollRatesByYear> {
  const key = yearKey(year);
  if (!/^\d+$/.test(key)) return Promise.reject(new Error(`Payroll rates need a year, not "${String(year)}"`));
  const run = saving.then(async () => {
    const map = { ...(await storedRates()) };
    const { year: _year, ...values } = isPlainObject(rates) ? rates : {};
    map[key] = values;
    await updateUserSettings(RATES_KEY, map);
    return map;
  });
  saving = run.catch(() => undefined);
  return run;
}
