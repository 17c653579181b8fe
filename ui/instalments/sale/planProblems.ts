// Every problem of the instalment sale at once: the invoice form's, with a price on every
// line, then the plan's.
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { Installment } from "../../data/instalments";
import { invoiceFormProblems } from "../../documents/invoiceForm/formProblems";
import { countOr } from "../schedule";
import { DEFAULT_COUNT, type FormPlan, type InstalmentFormState } from "./instalmentForm";
import { PLAN_PROBLEMS as P } from "./texts";

function rowProblems(rows: readonly Installment[], checkDates: boolean): string[] {
  const problems: string[] = [];
  for (const row of rows) {
    const n = toPersianNumber(row.number);
    if (!(row.amount > 0)) problems.push(P.amount(n));
    if (checkDates && row.dueDate.trim() === "") problems.push(P.dueDate(n));
  }
  return problems;
}

export function instalmentFormProblems(form: InstalmentFormState, plan: FormPlan): string[] {
  const problems = invoiceFormProblems(form, { requireUnitPrice: true });
  if (plan.mode === "manual") {
    if (plan.installments.length === 0) problems.push(P.noManualRows);
    problems.push(...rowProblems(plan.installments, true));
    if (!plan.isFullyCovered) {
      problems.push(P.short(formatCurrency(plan.manualSum, form.currency), formatCurrency(plan.requiredAmount, form.currency)));
    }
    return problems;
  }
  if ((form.installmentData.startDate ?? "").trim() === "") problems.push(P.startDate);
  if (!(countOr(form.installmentData.installmentCount, DEFAULT_COUNT) > 0)) problems.push(P.count);
  // Automatic rows are checked like typed ones: a plan never holds a row of nothing.
  problems.push(...rowProblems(plan.installments, false));
  return problems;
}
