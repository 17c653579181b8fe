// A pay slip from a person's contract, one month's changes and the year's rates.
import { toAmount } from "../expenses/amounts";
import { CONTRACT_EARNINGS, ONE_OFF_KINDS, PAYROLL_KIND_LABELS } from "./constants";
import { bracketTax } from "./rates";
import { roundWhole } from "./rounding";
import type {
  DeductionLine,
  EarningLine,
  MonthInput,
  OneOffKind,
  PayrollKind,
  PayrollPersonInput,
  PayrollRateValues,
  PayrollSlip,
  SlipPayload,
  SlipResult,
} from "./types";

const titleOr = (title: unknown, fallback: string): string => String(title ?? "").trim() || fallback;
const sum = (lines: readonly { amount: number }[]): number => lines.reduce((total, line) => total + line.amount, 0);

/** The contract's fixed earnings and fixed benefits of a person, those above 0. */
export function contractEarnings(person: PayrollPersonInput | null | undefined): EarningLine[] {
  const data = person?.data ?? {};
  const lines: EarningLine[] = CONTRACT_EARNINGS.map(({ key, label }) => ({
    key,
    title: label,
    amount: toAmount(data[key]),
  }));
  for (const benefit of Array.isArray(data.benefits) ? data.benefits : []) {
    lines.push({ key: null, title: titleOr(benefit?.title, "مزایا"), amount: toAmount(benefit?.amount) });
  }
  return lines.filter((line) => line.amount > 0);
}

/** The sum of the lines an exemption list names, by key or by title. */
function exemptAmount(lines: readonly EarningLine[], exempt: readonly string[]): number {
  if (exempt.length === 0) return 0;
  const names = new Set(exempt);
  return lines
    .filter((line) => (line.key !== null && names.has(line.key)) || names.has(line.title))
    .reduce((total, line) => total + Math.abs(line.amount), 0);
}

function deductionLines(monthInput: MonthInput): DeductionLine[] {
  const lines: DeductionLine[] = [];
  for (const d of monthInput.deductions ?? []) {
    lines.push({
      key: d?.key ?? null,
      title: titleOr(d?.title, "کسورات"),
      amount: Math.abs(toAmount(d?.amount)),
      refItemId: d?.refItemId ?? null,
    });
  }
  for (const a of monthInput.absence ?? []) {
    lines.push({ key: "absence", title: titleOr(a?.title, "غیبت یا کم‌کاری"), amount: Math.abs(toAmount(a?.amount)), refItemId: null });
  }
  for (const l of monthInput.loans ?? []) {
    lines.push({
      key: "loan",
      title: titleOr(l?.title, "وام یا مساعده"),
      amount: Math.abs(toAmount(l?.amount)),
      refItemId: l?.refItemId ?? null,
    });
  }
  return lines.filter((line) => line.amount !== 0);
}

/** The insured base after the exemptions, raised to the floor (only a base above 0) and then
 * lowered to the ceiling. */
function insuredBaseOf(
  gross: number,
  earnings: readonly EarningLine[],
  rates: PayrollRateValues,
): Pick<PayrollSlip, "insuredBase" | "clampedTo"> {
  let base = roundWhole(gross - exemptAmount(earnings, rates.exemptFromInsurance ?? []));
  let clampedTo: PayrollSlip["clampedTo"] = null;
  if (rates.insuredFloor !== null && base > 0 && base < rates.insuredFloor) {
    base = roundWhole(rates.insuredFloor);
    clampedTo = "floor";
  }
  if (rates.insuredCeiling !== null && base > rates.insuredCeiling) {
    base = roundWhole(rates.insuredCeiling);
    clampedTo = "ceiling";
  }
  return { insuredBase: Math.max(0, base), clampedTo };
}

export interface PayrollSlipRequest {
  person: PayrollPersonInput | null | undefined;
  rates: PayrollRateValues | null | undefined;
  monthInput?: MonthInput | null;
  kind?: PayrollKind;
}

/** The slip of one month, or {error: "no-rates"} without the year's rates. */
export function computePayrollSlip({ person, rates, monthInput, kind = "monthly" }: PayrollSlipRequest): SlipResult {
  if (!rates) return { error: "no-rates" };
  const input = monthInput ?? {};

  const extra: EarningLine[] = (input.earnings ?? []).map((e) => ({
    key: e?.key ?? null,
    title: titleOr(e?.title, "مزایا"),
    amount: toAmount(e?.amount),
  }));
  const hours = toAmount(input.overtime?.hours);
  const unitPrice = toAmount(input.overtime?.unitPrice);
  const overtimeAmount = roundWhole(hours * unitPrice);
  const overtime = overtimeAmount > 0 ? { hours, unitPrice, amount: overtimeAmount } : null;

  const earnings = [
    ...(input.replaceContract ? [] : contractEarnings(person)),
    ...extra,
    ...(overtime ? [{ key: "overtime", title: "ساعات اضافه‌کاری", amount: overtime.amount }] : []),
  ].filter((line) => line.amount > 0);
  const deductions = deductionLines(input);

  const gross = roundWhole(sum(earnings));
  const { insuredBase, clampedTo } = insuredBaseOf(gross, earnings, rates);
  const insuranceEmployee = roundWhole((insuredBase * (rates.insuranceEmployeePercent ?? 0)) / 100);
  const insuranceEmployer = roundWhole((insuredBase * (rates.insuranceEmployerPercent ?? 0)) / 100);
  const taxableBase = roundWhole(gross - insuranceEmployee - exemptAmount(earnings, rates.exemptFromTax ?? []));
  const tax = bracketTax(Math.max(0, taxableBase), rates.taxBrackets ?? []);
  const deductionsTotal = roundWhole(sum(deductions));
  const net = roundWhole(gross - insuranceEmployee - tax - deductionsTotal);

  return {
    kind,
    earnings,
    overtime,
    deductions,
    gross,
    benefitsTotal: gross,
    deductionsTotal,
    insuredBase,
    clampedTo,
    insuranceEmployee,
    insuranceEmployer,
    taxableBase,
    tax,
    net,
    overflow: net < 0,
    appliedRates: rates,
  };
}

const isOneOffKind = (kind: unknown): kind is OneOffKind => typeof kind === "string" && Object.hasOwn(ONE_OFF_KINDS, kind);

export interface OneOffSlipRequest {
  person: PayrollPersonInput | null | undefined;
  rates: PayrollRateValues | null | undefined;
  kind: string;
  amount: number | string | null | undefined;
  /** false: the amount is left out of the insured base. */
  insurance?: boolean;
  /** false: the amount is left out of the taxable base. */
  tax?: boolean;
}

/** A bonus or severance slip: one earning line, the contract left out. The insured floor still
 * applies, so an insured amount below it is insured at the floor. */
export function computeOneOffSlip({ person, rates, kind, amount, insurance = true, tax = true }: OneOffSlipRequest): SlipResult {
  if (!isOneOffKind(kind)) return { error: "no-kind" };
  if (!rates) return { error: "no-rates" };
  const withKey = (list: readonly string[] | undefined, add: boolean): string[] => {
    const copy = [...(list ?? [])];
    if (add && !copy.includes(kind)) copy.push(kind);
    return copy;
  };
  const applied: PayrollRateValues = {
    ...rates,
    exemptFromInsurance: withKey(rates.exemptFromInsurance, !insurance),
    exemptFromTax: withKey(rates.exemptFromTax, !tax),
    taxBrackets: [...(rates.taxBrackets ?? [])],
  };
  return computePayrollSlip({
    person,
    rates: applied,
    kind,
    monthInput: { replaceContract: true, earnings: [{ key: kind, title: ONE_OFF_KINDS[kind].title, amount: toAmount(amount) }] },
  });
}

/** The earning title of a one-off kind, else the kind's label, else "فیش". */
export function oneOffLineTitle(kind: string | null | undefined): string {
  if (isOneOffKind(kind)) return ONE_OFF_KINDS[kind].title;
  if (typeof kind === "string" && Object.hasOwn(PAYROLL_KIND_LABELS, kind)) return PAYROLL_KIND_LABELS[kind as PayrollKind];
  return "فیش";
}

/** Whether a computation gave a slip rather than an error. */
export function isPayrollSlip(slip: SlipResult | null | undefined): slip is PayrollSlip {
  return Boolean(slip) && !("error" in (slip as object));
}

/** The JSON stored with a saved slip; null for a missing or failed slip. */
export function slipDataPayload(slip: SlipResult | null | undefined, extra: Record<string, unknown> = {}): SlipPayload | null {
  if (!isPayrollSlip(slip)) return null;
  return {
    earnings: slip.earnings,
    deductions: slip.deductions,
    overtime: slip.overtime,
    insuredBase: slip.insuredBase,
    clampedTo: slip.clampedTo,
    taxableBase: slip.taxableBase,
    appliedRates: slip.appliedRates,
    ...extra,
  };
}
