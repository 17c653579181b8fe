// Formatting and calendar helpers: pure functions shared by every screen and the data layer.
export { toLatinDigits, toPersianDigits, toPersianNumber, type TextLike } from "./digits";
export { readAmount, round2 } from "./amounts";
export {
  INVALID_AMOUNT,
  InvalidAmountError,
  MAX_AMOUNT_DIGITS,
  nonNegativeAmount,
  optionalAmount,
  optionalNonNegativeAmount,
  parseAmount,
  parseFigure,
  refusedAmountField,
  unreadableAmountField,
  type InvalidAmountRefusal,
} from "./amountInput";
export { comparePersian } from "./persianCollation";
export { foldForSearch, foldScripts, matchesSearch, searchKey } from "./searchFold";
export { isolateCode } from "./bidi";
export {
  formatNumber,
  formatPersianNumber,
  parsePersianNumber,
  PERSIAN_DECIMAL_SEPARATOR,
  PERSIAN_NEGATIVE_PREFIX,
  PERSIAN_THOUSANDS_SEPARATOR,
} from "./persianNumber";
export {
  currencyStepsPerUnit,
  DEFAULT_CURRENCY,
  formatCurrency,
  formatCurrencySymbol,
  getCurrencies,
  roundToCurrencyStep,
  type CurrencyCode,
  type CurrencyOption,
} from "./currency";
export { DEFAULT_CALENDAR, getLocales, isCalendarValue, type CalendarOption, type CalendarValue } from "./calendars";
export { getTodayDate } from "./todayDate";
export { toJalaliDate, toPersianDate, type DateInput } from "./clockDates";
export { isPersianDateBefore, persianDateToNumber } from "./dateNumber";
export { addDaysToPersianDate, addMonthsToPersianDate } from "./dateArithmetic";
export { formatInvoiceNumber, generateInvoiceNumber, type GeneratedInvoiceNumber } from "./invoiceNumber";
export { formatCard, formatIban } from "./cardIban";
export { foldBankNumber, isValidCardNumber, isValidIban, normalizedIban } from "./bankChecks";
export { getIranBankId, UNKNOWN_BANK_ID, type IranBankId } from "./banks";
export { unitCategories, type UnitCategory } from "./units";
export {
  createEmptyLineItem,
  quantityByUnit,
  type DiscountType,
  type LineItem,
  type QuantitiesByUnit,
  type QuantityLine,
} from "./lineItems";
export { numberToPersianWords } from "./numberWords";
