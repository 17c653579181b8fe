// The rules of the run's dialogs, apart from the screen: the rates form and what it stores, and
// the amount of a slip's payment, and what a one-off slip suggests.
import { toLatinDigits } from "../../data/format/digits";
import {
  bonusSuggestion,
  CONTRACT_EARNINGS,
  defaultRates,
  ONE_OFF_KINDS,
  type OneOffKind,
  type PayrollPersonInput,
  type PayrollRateValues,
  senovatatSuggestion,
  type TaxBracket,
} from "../../data/payroll";
import { PAYMENT_TEXTS } from "./texts";

export interface BracketForm {
  upTo: string;
  percent: string;
}

export interface RatesForm {
  employee: string;
  employer: string;
  floor: string;
  ceiling: string;
  brackets: BracketForm[];
  exemptFromInsurance: string[];
  exemptFromTax: string[];
}

/** The exemption tick boxes, in order: the contract's earnings, then the two one-off kinds. */
export const EXEMPTION_CHOICES: readonly { key: string; label: string }[] = Object.freeze([
  ...CONTRACT_EARNINGS.map(({ key, label }) => ({ key, label })),
  { key: ONE_OFF_KINDS.bonus.key, label: ONE_OFF_KINDS.bonus.title },
  { key: ONE_OFF_KINDS.senovatat.key, label: ONE_OFF_KINDS.senovatat.title },
]);

const textOf = (n: number | null | undefined): string => (typeof n === "number" && Number.isFinite(n) ? String(n) : "");

/** The form of a year's rates; without rates, the defaults. */
export function ratesFormOf(rates: PayrollRateValues | null | undefined): RatesForm {
  const r = rates ?? defaultRates();
  return {
    employee: textOf(r.insuranceEmployeePercent),
    employer: textOf(r.insuranceEmployerPercent),
    floor: textOf(r.insuredFloor),
    ceiling: textOf(r.insuredCeiling),
    brackets: (r.taxBrackets ?? []).map((b) => ({ upTo: textOf(b.upTo), percent: textOf(b.percent) })),
    exemptFromInsurance: [...(r.exemptFromInsurance ?? [])],
    exemptFromTax: [...(r.exemptFromTax ?? [])],
  };
}

/** A typed field as a number: a finite number, never the empty text. */
export function fieldNumber(text: string): number | null {
  const trimmed = toLatinDigits(String(text ?? ""))
    .replace(/[,٬\s]/g, "")
    .replace("٫", ".");
  if (trimmed === "") return null;
  const n = Number(trimmed);
  return Number.isFinite(n) ? n : null;
}

/** The rates a form stores: percentages default to 0, a missing floor or ceiling is none, a
 * bracket without a readable percent of at least 0 is dropped, and one without an upper bound
 * above 0 is open. */
export function ratesOfForm(form: RatesForm): PayrollRateValues {
  const taxBrackets: TaxBracket[] = [];
  for (const b of form.brackets) {
    const percent = fieldNumber(b.percent);
    if (percent === null || percent < 0) continue;
    const upTo = fieldNumber(b.upTo);
    taxBrackets.push({ upTo: upTo !== null && upTo > 0 ? upTo : null, percent });
  }
  return {
    insuranceEmployeePercent: fieldNumber(form.employee) ?? 0,
    insuranceEmployerPercent: fieldNumber(form.employer) ?? 0,
    insuredFloor: fieldNumber(form.floor),
    insuredCeiling: fieldNumber(form.ceiling),
    exemptFromInsurance: [...form.exemptFromInsurance],
    exemptFromTax: [...form.exemptFromTax],
    taxBrackets,
  };
}

/** The amount a payment records: empty means the net; a negative amount is refused. */
export function paymentAmount(text: string, net: number): { amount: number } | { problem: string } {
  const n = fieldNumber(text);
  if (n === null) return { amount: net };
  if (n < 0) return { problem: PAYMENT_TEXTS.negative };
  return { amount: n };
}

export interface OneOffChoice {
  amount: string;
  insurance: boolean;
  tax: boolean;
}

/** What choosing a person or a kind fills in: the suggested amount (empty when 0), and the
 * insurance and tax switches, on for a bonus and off for severance, off whenever the year's
 * rates exempt the kind. */
export function oneOffChoice(
  person: PayrollPersonInput | null,
  kind: OneOffKind,
  period: string,
  rates: PayrollRateValues | null,
): OneOffChoice {
  const suggested = person ? (kind === "bonus" ? bonusSuggestion(person, period) : senovatatSuggestion(person, period)) : 0;
  const on = kind === "bonus";
  return {
    amount: suggested > 0 ? String(suggested) : "",
    insurance: on && !(rates?.exemptFromInsurance ?? []).includes(kind),
    tax: on && !(rates?.exemptFromTax ?? []).includes(kind),
  };
}
