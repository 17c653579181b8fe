// What a printed slip reads of a stored slip: its lines, the rates line, its title and state,
// and the amount payable. The figures come from the slip itself, never from today's rates.
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { formatNumber } from "../../data/format/persianNumber";
import type { OvertimeLine, PayrollItem, PayrollRateValues } from "../../data/payroll";

export interface SlipLine {
  title: string;
  amount: number;
}

export interface SlipLines {
  earnings: SlipLine[];
  deductions: SlipLine[];
  rates: PayrollRateValues | null;
  overtime: OvertimeLine | null;
  insuredBase: number | null;
}

/** A stored slip, or a computed one with the same fields. */
export type PrintableSlip = Pick<PayrollItem, "gross" | "insuranceEmployee" | "tax"> & {
  data?: PayrollItem["data"] | null;
  earnings?: unknown;
  deductions?: unknown;
  appliedRates?: PayrollRateValues | null;
  overtime?: OvertimeLine | null;
  insuredBase?: number | null;
};

const amountOf = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
};

function readLines(value: unknown): SlipLine[] {
  if (!Array.isArray(value)) return [];
  return value.map((line) => ({ title: String(line?.title ?? ""), amount: amountOf(line?.amount) }));
}

export function slipLines(slip: PrintableSlip): SlipLines {
  const data = slip.data ?? {};
  const earnings = readLines(data.earnings ?? slip.earnings).filter((l) => l.amount > 0);
  const deductions = [
    ...readLines(data.deductions ?? slip.deductions),
    { title: "سهم بیمه کارمند", amount: amountOf(slip.insuranceEmployee) },
    { title: "مالیات", amount: amountOf(slip.tax) },
  ].filter((l) => l.amount > 0);
  const insured = data.insuredBase ?? slip.insuredBase;
  return {
    earnings,
    deductions,
    rates: data.appliedRates ?? slip.appliedRates ?? null,
    overtime: data.overtime ?? slip.overtime ?? null,
    insuredBase: typeof insured === "number" && Number.isFinite(insured) ? insured : null,
  };
}

const percent = (p: unknown): string => (typeof p === "number" && Number.isFinite(p) ? `${formatNumber(p)}٪` : "—");
const bound = (n: number | null | undefined, unit: string): string =>
  typeof n === "number" && Number.isFinite(n) ? `${formatCurrency(n, "IRT", false)} ${unit}` : "—";

/** The line of applied rates; empty without rates. */
export function ratesNote(
  rates: PayrollRateValues | null | undefined,
  { insuredBase, unit }: { insuredBase: number | null; unit: string },
): string {
  if (!rates) return "";
  const parts = [`بیمه کارمند ${percent(rates.insuranceEmployeePercent)}`, `بیمه کارفرما ${percent(rates.insuranceEmployerPercent)}`];
  if (rates.insuredFloor !== null || rates.insuredCeiling !== null) {
    parts.push(`کف و سقف بیمه ${bound(rates.insuredFloor, unit)} تا ${bound(rates.insuredCeiling, unit)}`);
  }
  if (typeof insuredBase === "number" && Number.isFinite(insuredBase))
    parts.push(`حقوق بیمه‌شده ${formatCurrency(insuredBase, "IRT", false)} ${unit}`);
  const brackets = rates.taxBrackets?.length ?? 0;
  if (brackets > 0) parts.push(`${toPersianDigits(String(brackets))} پله مالیاتی`);
  return parts.join(" • ");
}

const SLIP_TITLES: Readonly<Record<string, string>> = Object.freeze({
  monthly: "فیش حقوقی",
  bonus: "فیش عیدی",
  senovatat: "فیش سنوات",
  advance: "رسید مساعده",
});
const STATUS_TEXTS: Readonly<Record<string, string>> = Object.freeze({ draft: "پیش‌نویس", saved: "ذخیره شده", paid: "پرداخت شده" });

export const sheetSlipTitle = (kind: string | null | undefined): string => (kind && SLIP_TITLES[kind]) || SLIP_TITLES.monthly!;
export const slipStatusText = (status: string | null | undefined): string => (status && STATUS_TEXTS[status]) || STATUS_TEXTS.draft!;

/** The gross less the printed deductions, without sign. */
export function payableAmount(slip: PrintableSlip, lines: SlipLines): number {
  const deducted = lines.deductions.reduce((sum, l) => sum + l.amount, 0);
  return Math.abs(amountOf(slip.gross) - deducted);
}

/** The two tables padded with blank rows to the longer one's length. */
export function paddedPair(a: readonly SlipLine[], b: readonly SlipLine[]): { left: (SlipLine | null)[]; right: (SlipLine | null)[] } {
  const rows = Math.max(a.length, b.length);
  const pad = (list: readonly SlipLine[]) => [...list, ...Array.from({ length: rows - list.length }, () => null)];
  return { left: pad(a), right: pad(b) };
}
