// Selectors over single settings: the bank accounts, the currency, the calendar and the
// default unit, each with its fallback and its one-key write.
import { useCallback, useMemo } from "react";
import { getCurrencies, getLocales, type CalendarOption } from "../format";
import type { BankAccount, UserSettings } from "../settings";
import { text } from "./guard";
import { useSettings } from "./hooks";

const CURRENCIES = getCurrencies();
const CALENDARS = getLocales();

export const FALLBACK_CURRENCY = "IRT";
export const FALLBACK_LOCALE = "fa";
export const FALLBACK_UNIT = "عدد";

export function useBankDetails() {
  const { settings, updateSetting } = useSettings();
  const bankDetails: BankAccount[] = useMemo(() => (Array.isArray(settings?.bankDetails) ? settings.bankDetails : []), [settings]);
  const defaultBankId = text(settings?.defaultBankId);
  const getDefaultBank = useCallback(
    (): BankAccount | null => bankDetails.find((account) => account.id === defaultBankId) ?? null,
    [bankDetails, defaultBankId],
  );
  const setDefaultBank = useCallback((id: string) => updateSetting("defaultBankId", id), [updateSetting]);
  return { bankDetails, defaultBankId, getDefaultBank, setDefaultBank };
}

/** The settings' currency, or the fallback. */
export const currencyOf = (settings: UserSettings | null | undefined): string => text(settings?.currency) || FALLBACK_CURRENCY;

/** The settings' calendar, or the fallback. */
export const localeOf = (settings: UserSettings | null | undefined): string => text(settings?.locale) || FALLBACK_LOCALE;

export function useCurrency() {
  const { settings, updateSetting } = useSettings();
  const currency = currencyOf(settings);
  const entry = CURRENCIES.find((c) => c.value === currency);
  const changeCurrency = useCallback((code: string) => updateSetting("currency", code), [updateSetting]);
  return { currency, currencyName: entry?.label ?? currency, currencySymbol: entry?.symbol ?? "", changeCurrency };
}

export function useLocale() {
  const { settings, updateSetting } = useSettings();
  const userLocale = localeOf(settings);
  const userLocaleCode: CalendarOption | undefined = CALENDARS.find((c) => c.value === userLocale);
  const changeLocale = useCallback((value: string) => updateSetting("locale", value), [updateSetting]);
  return { userLocale, userLocaleCode, changeLocale };
}

export function useDefaultUnit() {
  const { settings, updateSetting } = useSettings();
  const defaultUnit = text((settings as { defaultUnit?: unknown } | null)?.defaultUnit) || FALLBACK_UNIT;
  const changeDefaultUnit = useCallback((unit: string) => updateSetting("defaultUnit", unit), [updateSetting]);
  return { defaultUnit, changeDefaultUnit };
}
