import type { OneOffKind, PayrollKind, PayrollRateValues, PayrollStatus } from "./types";

/** The contract's fixed monthly earnings, in slip order. */
export const CONTRACT_EARNINGS: readonly { key: string; label: string }[] = Object.freeze([
  { key: "baseSalary", label: "حق پایه" },
  { key: "housingAllowance", label: "حق مسکن" },
  { key: "groceryAllowance", label: "بن خواروبار" },
  { key: "childrenAllowance", label: "حق اولاد" },
]);

export const CONTRACT_TYPES: readonly string[] = Object.freeze(["رسمی", "پیمانی", "قراردادی", "پاره‌وقت"]);

export const PAYROLL_KINDS: readonly PayrollKind[] = Object.freeze(["monthly", "advance", "bonus", "senovatat"]);

export const PAYROLL_KIND_LABELS: Readonly<Record<PayrollKind, string>> = Object.freeze({
  monthly: "حقوق ماهانه",
  advance: "مساعده",
  bonus: "عیدی",
  senovatat: "سنوات",
});

export const PAYROLL_STATUSES: readonly PayrollStatus[] = Object.freeze(["draft", "saved", "paid"]);

/** The expense category under which payroll is listed in profit and loss. */
export const PAYROLL_CATEGORY = "حقوق و دستمزد";

/** The kinds of one-off slips, each with the title of its single earning line. */
export const ONE_OFF_KINDS: Readonly<Record<OneOffKind, { key: OneOffKind; title: string }>> = Object.freeze({
  bonus: { key: "bonus", title: "عیدی و پاداش" },
  senovatat: { key: "senovatat", title: "سنوات پایان خدمت" },
});

/** What the rates dialog offers for a year without rates. A fresh copy, so a form may edit it. */
export function defaultRates(): PayrollRateValues {
  return {
    insuranceEmployeePercent: 7,
    insuranceEmployerPercent: 23,
    insuredFloor: null,
    insuredCeiling: null,
    exemptFromInsurance: [],
    exemptFromTax: [],
    taxBrackets: [],
  };
}

export const DEFAULT_RATES: Readonly<PayrollRateValues> = (() => {
  const rates = defaultRates();
  Object.freeze(rates.exemptFromInsurance);
  Object.freeze(rates.exemptFromTax);
  Object.freeze(rates.taxBrackets);
  return Object.freeze(rates);
})();
