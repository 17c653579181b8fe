// The rules of a month's run, apart from the screen: the list kept from a built draft, the
// slip of an unsaved row recomputed from what was typed, the sums, and what each build and
// save answers the user.
import { toAmount } from "../../data/expenses/amounts";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import {
  computePayrollSlip,
  isPayrollSlip,
  type MonthInput,
  type MonthlyDraft,
  type OutstandingAdvance,
  PAYROLL_KIND_LABELS,
  type PayrollItem,
  type PayrollKind,
  type PayrollRates,
  type PayrollRunResult,
  type Personnel,
  periodLabel,
  type SlipResult,
} from "../../data/payroll";
import { RUN_TEXTS as T } from "./texts";

/** What the user types on an unsaved row, as typed. */
export interface RunMonthInput {
  overtimeHours: string;
  extraEarnings: string;
  extraDeductions: string;
}

export interface RunRow {
  person: Personnel;
  /** The stored item when `isSaved`, else the computed slip. */
  slip: PayrollItem | SlipResult;
  isSaved: boolean;
  outstandingAdvances: OutstandingAdvance[];
  monthInput: RunMonthInput;
  selectedAdvances: string[];
}

export interface RunList {
  period: string;
  currency: string;
  year: number | null;
  rates: PayrollRates;
  rows: RunRow[];
  notStarted: number;
}

export type BuildAnswer = { kind: "failed" } | { kind: "no-rates"; year: number | null } | { kind: "built"; list: RunList };

export interface Message {
  tone: "success" | "warning" | "error";
  title: string;
  description?: string;
}

export const emptyMonthInput = (): RunMonthInput => ({ overtimeHours: "", extraEarnings: "", extraDeductions: "" });

const fa = (n: number): string => toPersianDigits(String(n));

/** The list kept from a draft: every month input empty, no advance ticked. */
export function buildAnswerOf(draft: MonthlyDraft | null, currency: string): BuildAnswer {
  if (!draft) return { kind: "failed" };
  if ("error" in draft) return { kind: "no-rates", year: draft.year };
  return {
    kind: "built",
    list: {
      period: draft.period,
      currency,
      year: draft.year,
      rates: draft.rates,
      notStarted: draft.notStarted,
      rows: draft.rows.map((row) => ({
        person: row.person,
        slip: row.slip,
        isSaved: row.isSaved,
        outstandingAdvances: row.outstandingAdvances ?? [],
        monthInput: emptyMonthInput(),
        selectedAdvances: [],
      })),
    },
  };
}

/** The month's changes of an unsaved row: the extra earning, the extra deduction, then one
 * deduction per ticked advance (naming it, so a later build no longer offers it), and the
 * overtime at the person's hourly rate. */
export function monthInputOf(row: Pick<RunRow, "person" | "monthInput" | "selectedAdvances" | "outstandingAdvances">): MonthInput {
  const earnings = toAmount(row.monthInput.extraEarnings);
  const deductions = toAmount(row.monthInput.extraDeductions);
  const ticked = row.outstandingAdvances.filter((a) => row.selectedAdvances.includes(a.id));
  return {
    earnings: earnings > 0 ? [{ key: "manual", title: T.extraEarningLine, amount: earnings }] : [],
    deductions: [
      ...(deductions > 0 ? [{ key: "manual", title: T.extraDeductionLine, amount: deductions }] : []),
      ...ticked.map((a) => ({ key: null, title: T.advanceLine(periodLabel(a.period)), amount: a.amount, refItemId: a.id })),
    ],
    overtime: { hours: toAmount(row.monthInput.overtimeHours), unitPrice: toAmount(row.person.data?.overtimeRatePerHour) },
  };
}

/** The row after a change of its month input or its ticks; a saved row stays as stored. */
export function recomputeRow(row: RunRow, rates: PayrollRates): RunRow {
  if (row.isSaved) return row;
  return { ...row, slip: computePayrollSlip({ person: row.person, rates, kind: "monthly", monthInput: monthInputOf(row) }) };
}

export interface RowFigures {
  gross: number;
  insuranceEmployee: number;
  tax: number;
  net: number;
  overflow: boolean;
}

const savedItem = (row: RunRow): PayrollItem | null => (row.isSaved ? (row.slip as PayrollItem) : null);

export function rowFigures(row: RunRow): RowFigures {
  const item = savedItem(row);
  if (item) return { gross: item.gross, insuranceEmployee: item.insuranceEmployee, tax: item.tax, net: item.net, overflow: item.net < 0 };
  const slip = row.slip as SlipResult;
  if (!isPayrollSlip(slip)) return { gross: 0, insuranceEmployee: 0, tax: 0, net: 0, overflow: false };
  return { gross: slip.gross, insuranceEmployee: slip.insuranceEmployee, tax: slip.tax, net: slip.net, overflow: slip.overflow };
}

export function runTotals(rows: readonly RunRow[]): Omit<RowFigures, "overflow"> & { count: number } {
  const totals = { count: rows.length, gross: 0, insuranceEmployee: 0, tax: 0, net: 0 };
  for (const row of rows) {
    const f = rowFigures(row);
    totals.gross += f.gross;
    totals.insuranceEmployee += f.insuranceEmployee;
    totals.tax += f.tax;
    totals.net += f.net;
  }
  return totals;
}

/** The answer to a build, as the user is told it. */
export function buildMessage(answer: BuildAnswer): Message {
  if (answer.kind === "failed") return { tone: "error", title: T.buildFailed };
  if (answer.kind === "no-rates") return { tone: "warning", title: T.noRatesTitle(fa(answer.year ?? 0)), description: T.noRatesText };
  const { rows, notStarted } = answer.list;
  if (rows.length === 0) {
    return { tone: "warning", title: T.noRowsTitle, description: notStarted > 0 ? T.noRowsNotStarted(fa(notStarted)) : T.noRowsNoPersons };
  }
  const saved = rows.filter((r) => r.isSaved).length;
  const description = saved > 0 ? T.builtSaved(fa(saved)) : notStarted > 0 ? T.builtNotStarted(fa(notStarted)) : T.builtNothingSaved;
  return { tone: "success", title: T.builtTitle(fa(rows.length)), description };
}

export const skipReasonText = (reason: string | undefined): string => (reason && T.reasons[reason]) || T.unknownReason;

/** The rows a save would write, or why nothing is written: none unsaved, or any overflowing. */
export function saveCheck(list: RunList): { rows: RunRow[] } | { problem: Message } {
  const rows = list.rows.filter((r) => !r.isSaved);
  if (rows.length === 0) return { problem: { tone: "warning", title: T.nothingToSave } };
  const overflowing = rows.filter((r) => rowFigures(r).overflow).length;
  if (overflowing > 0) return { problem: { tone: "error", title: T.overflowTitle(fa(overflowing)), description: T.overflowText } };
  return { rows };
}

export function saveMessage(result: PayrollRunResult, period: string): Message {
  const first = result.skipped[0];
  if (result.saved.length === 0) {
    return { tone: "error", title: T.noneSaved, description: first ? skipReasonText(first.reason) : T.buildAgain };
  }
  return {
    tone: "success",
    title: T.savedTitle(fa(result.saved.length), periodLabel(period)),
    description: first ? T.savedSkipped(fa(result.skipped.length), skipReasonText(first.reason)) : undefined,
  };
}

/** The notice shown when the built list is of another period or currency than the selection. */
export function listNotice(list: RunList | null, period: string, currency: string, currencyLabel: (code: string) => string): string | null {
  if (!list || (list.period === period && list.currency === currency)) return null;
  return T.notice(periodLabel(list.period), currencyLabel(list.currency));
}

const percentText = (p: number | null | undefined): string => (typeof p === "number" && Number.isFinite(p) ? fa(p) : T.dash);
const boundText = (amount: number | null, currency: string): string => (amount === null ? T.noCeiling : formatCurrency(amount, currency));

/** The line of the applied rates above the table. */
export function ratesSummary(rates: PayrollRates, year: number | null, currency: string): string[] {
  return [
    T.ratesYear(fa(year ?? Number(rates.year))),
    T.ratesEmployee(percentText(rates.insuranceEmployeePercent)),
    T.ratesEmployer(percentText(rates.insuranceEmployerPercent)),
    T.ratesFloor(boundText(rates.insuredFloor, currency)),
    T.ratesCeiling(boundText(rates.insuredCeiling, currency)),
    T.ratesBrackets(fa(rates.taxBrackets.length)),
  ];
}

export type AdvanceCell =
  { kind: "none" } | { kind: "repaid"; text: string } | { kind: "open"; label: string; tip: string; tickedSum: number };

/** The advance cell of a row: the advances a saved slip repaid, or those still open. */
export function advanceCell(row: RunRow): AdvanceCell {
  const item = savedItem(row);
  if (item) {
    const lines = Array.isArray(item.data?.deductions) ? item.data.deductions : [];
    const repaid = lines.filter((line) => Boolean(line?.refItemId)).length;
    return repaid > 0 ? { kind: "repaid", text: T.advancesRepaid(fa(repaid)) } : { kind: "none" };
  }
  const open = row.outstandingAdvances;
  if (open.length === 0) return { kind: "none" };
  const tickedSum = open.filter((a) => row.selectedAdvances.includes(a.id)).reduce((s, a) => s + a.amount, 0);
  return { kind: "open", label: T.advancesOpen(fa(open.length)), tip: T.advancesOpenTip(fa(open.length)), tickedSum };
}

/** The title of an item in the run's messages: the monthly slip, else its kind's label. */
export function runSlipTitle(kind: string | null | undefined): string {
  if (!kind || kind === "monthly") return T.slipMonthly;
  return Object.hasOwn(PAYROLL_KIND_LABELS, kind) ? PAYROLL_KIND_LABELS[kind as PayrollKind] : T.slipOther;
}

/** The name kept with an item, else the person's. */
export const itemName = (item: PayrollItem, person?: Personnel | null): string =>
  String(item.data?.titleSnapshot ?? "").trim() || person?.name || "";

/** The delete confirmation of an item. */
export function deleteQuestion(item: PayrollItem, name: string): { title: string; text: string } {
  const title = runSlipTitle(item.kind);
  const period = periodLabel(item.period);
  return {
    title: T.deleteTitle(title),
    text: item.kind === "advance" ? T.deleteAdvanceText(name, period) : T.deleteSlipText(title, name, period),
  };
}

/** After an advance is recorded: the built list of the same period and currency offers it on
 * the person's unsaved row, once. */
export function withRecordedAdvance(list: RunList | null, advance: PayrollItem): RunList | null {
  if (!list || list.period !== advance.period || list.currency !== advance.currency) return list;
  return {
    ...list,
    rows: list.rows.map((row) => {
      if (row.isSaved || row.person.id !== advance.personnelId || row.outstandingAdvances.some((a) => a.id === advance.id)) return row;
      return { ...row, outstandingAdvances: [...row.outstandingAdvances, { id: advance.id, period: advance.period, amount: advance.net }] };
    }),
  };
}

/** The person kept with a one-off slip, as the printed slip reads it; null when none. */
export function snapshotPerson(item: PayrollItem): Personnel | null {
  const kept = item.data?.personSnapshot;
  if (!kept || typeof kept !== "object") return null;
  const text = (key: string): string => String((kept as Record<string, unknown>)[key] ?? "");
  return {
    id: item.personnelId,
    name: text("name") || itemName(item),
    fatherName: "",
    nationalCode: text("nationalCode"),
    phone: "",
    jobTitle: text("jobTitle"),
    insuranceCode: text("insuranceCode"),
    startDate: text("startDate"),
    isActive: 1,
    data: {},
    createdAt: "",
    updatedAt: "",
  };
}
