// Read-only views of the saved payroll: totals, a person's year, and the payroll lines of the
// profit-and-loss report.
import { getDb } from "../../db/sharedConnection";
import { toAmount } from "../../expenses/amounts";
import { PAYROLL_CATEGORY } from "../constants";
import type { Personnel, PayrollItem, YearSummary } from "../types";
import { buildYearSummary, payrollYearsOf } from "../yearSummary";
import { normalizePeriod } from "./dates";
import { getPayrollItemsWith, payrollItemConditions } from "./payrollItemStore";
import { readPayrollItem } from "./payrollItemRows";
import { getPersonnelByIdWith } from "./personnelStore";
import type { PayrollExpenseOccurrence, PayrollSummary } from "./types";

export interface PayrollSummaryQuery {
  period?: string | null;
  currency?: string | null;
  kind?: string | null;
}

/** Count and sums of the items of a period, currency and kind. */
export async function getPayrollSummary({ period, currency = "IRT", kind }: PayrollSummaryQuery = {}): Promise<PayrollSummary> {
  const cur = currency || "IRT";
  const { where, values } = payrollItemConditions({ period: period ? normalizePeriod(period) : null, currency: cur, kind });
  const db = await getDb();
  const rows = await db.select<Record<string, unknown>>(
    "SELECT COUNT(*) AS count, COALESCE(SUM(gross), 0) AS gross, COALESCE(SUM(net), 0) AS net, " +
      "COALESCE(SUM(insuranceEmployee), 0) AS insuranceEmployee, COALESCE(SUM(insuranceEmployer), 0) AS insuranceEmployer, " +
      `COALESCE(SUM(tax), 0) AS tax FROM payroll_items ${where}`,
    values,
  );
  const row = rows[0] ?? {};
  return {
    currency: cur,
    count: toAmount(row.count),
    gross: toAmount(row.gross),
    net: toAmount(row.net),
    insuranceEmployee: toAmount(row.insuranceEmployee),
    insuranceEmployer: toAmount(row.insuranceEmployer),
    tax: toAmount(row.tax),
  };
}

export interface PayrollYearSummaryAnswer {
  person: Personnel | null;
  years: number[];
  year: number | null;
  summary: YearSummary | null;
}

/** A person's payroll year: the asked year when the person has items in it, else the newest. */
export async function getPayrollYearSummary(
  personnelId: string,
  year: number | string | null | undefined,
  currency = "IRT",
): Promise<PayrollYearSummaryAnswer> {
  const db = await getDb();
  const [person, items] = await Promise.all([getPersonnelByIdWith(db, personnelId), getPayrollItemsWith(db, { personnelId })]);
  const years = payrollYearsOf(items);
  const asked = year === null || year === undefined || year === "" ? NaN : Number(year);
  const chosen = years.includes(asked) ? asked : (years[0] ?? null);
  const summary = chosen === null ? null : buildYearSummary(items, { year: chosen, currency: currency || "IRT" });
  return { person, years, year: chosen, summary };
}

/** Saved and paid monthly, bonus and severance items as expense lines at their gross; advances
 * and drafts never reach profit and loss. */
export async function getPayrollExpenseOccurrences(currency?: string | null): Promise<PayrollExpenseOccurrence[]> {
  const db = await getDb();
  const values: unknown[] = [];
  let byCurrency = "";
  if (currency) {
    byCurrency = " AND p.currency = ?";
    values.push(currency);
  }
  const rows = await db.select<Record<string, unknown>>(
    "SELECT p.*, person.name AS personName FROM payroll_items p LEFT JOIN personnel person ON person.id = p.personnelId " +
      `WHERE p.kind IN ('monthly', 'bonus', 'senovatat') AND p.status IN ('saved', 'paid')${byCurrency}`,
    values,
  );
  return rows.map((row) => {
    const item: PayrollItem = readPayrollItem(row);
    const snapshot = typeof item.data.titleSnapshot === "string" ? item.data.titleSnapshot : "";
    return {
      key: `payroll:${item.id}`,
      dueDate: item.period,
      amount: item.gross,
      currency: item.currency || "IRT",
      category: PAYROLL_CATEGORY,
      title: snapshot || String(row.personName ?? "") || PAYROLL_CATEGORY,
      payroll: true,
    };
  });
}
