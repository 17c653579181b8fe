// A month's run: the draft built from the personnel, and saving its rows at once.
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { jalaliDayNumber } from "../../expenses/dateToolkit";
import { PAYROLL_STATUSES } from "../constants";
import { monthBounds, periodYear } from "../periods";
import { computePayrollSlip, isPayrollSlip } from "../slip";
import type { DeductionLine, PayrollItem, Personnel, SlipResult } from "../types";
import { normalizePeriod } from "./dates";
import { addPayrollItemWith } from "./payrollItemStore";
import { readPayrollItem } from "./payrollItemRows";
import { ratesFor } from "./payrollRatesStore";
import { readPersonnel } from "./personnelRows";
import type { MonthlyDraft, MonthlyDraftOptions, MonthlyDraftRow, OutstandingAdvance, PayrollRunResult, PayrollRunRow } from "./types";

type Row = Record<string, unknown>;

/**
 * The advances of the currency, up to the period, that no monthly slip repays yet (a slip's
 * deduction names the advance it repays by `refItemId`), per person.
 */
export async function outstandingAdvancesWith(db: Db, period: string, currency: string): Promise<Map<string, OutstandingAdvance[]>> {
  const rows = await db.select<Row>(
    "SELECT * FROM payroll_items WHERE currency = ? AND kind IN ('monthly', 'advance') ORDER BY period, createdAt",
    [currency],
  );
  const items = rows.map(readPayrollItem);
  const repaid = new Set<string>();
  for (const item of items) {
    if (item.kind !== "monthly") continue;
    const deductions = Array.isArray(item.data.deductions) ? (item.data.deductions as Partial<DeductionLine>[]) : [];
    for (const line of deductions) if (line?.refItemId) repaid.add(String(line.refItemId));
  }
  const limit = jalaliDayNumber(period);
  const byPerson = new Map<string, OutstandingAdvance[]>();
  for (const item of items) {
    if (item.kind !== "advance" || repaid.has(item.id)) continue;
    const day = jalaliDayNumber(item.period);
    if (limit === null || day === null || day > limit) continue;
    const list = byPerson.get(item.personnelId) ?? [];
    list.push({ id: item.id, period: item.period, amount: item.net });
    byPerson.set(item.personnelId, list);
  }
  return byPerson;
}

/** The active persons, and the archived ones who already have a monthly item of the period. */
async function draftPersonnel(db: Db, period: string): Promise<Personnel[]> {
  const rows = await db.select<Row>(
    "SELECT * FROM personnel WHERE isActive = 1 OR id IN (SELECT personnelId FROM payroll_items WHERE kind = 'monthly' AND period = ?) " +
      "ORDER BY name COLLATE fa, id",
    [period],
  );
  return rows.map(readPersonnel);
}

async function monthlyItemsOf(db: Db, period: string): Promise<Map<string, PayrollItem>> {
  const rows = await db.select<Row>("SELECT * FROM payroll_items WHERE kind = 'monthly' AND period = ? ORDER BY createdAt", [period]);
  const byPerson = new Map<string, PayrollItem>();
  for (const item of rows.map(readPayrollItem)) if (!byPerson.has(item.personnelId)) byPerson.set(item.personnelId, item);
  return byPerson;
}

/**
 * The month's run: a saved slip for each person who has one, a computed slip for every other
 * active person employed by the month's last day, and the count of those not yet started.
 */
export async function buildMonthlyDraft(period: string, options: MonthlyDraftOptions = {}): Promise<MonthlyDraft> {
  const p = normalizePeriod(period);
  const year = periodYear(p);
  const currency = options?.currency || "IRT";
  const rates = year === null ? null : await ratesFor(year);
  if (!rates) return { period: p, error: "no-rates", year };

  const db = await getDb();
  const [persons, saved, advances] = await Promise.all([
    draftPersonnel(db, p),
    monthlyItemsOf(db, p),
    outstandingAdvancesWith(db, p, currency),
  ]);
  const cutOff = jalaliDayNumber(monthBounds(p)?.end);
  const rows: MonthlyDraftRow[] = [];
  let notStarted = 0;
  for (const person of persons) {
    const item = saved.get(person.id);
    if (item) {
      rows.push({ person, slip: item, isSaved: true });
      continue;
    }
    if (person.isActive !== 1) continue;
    const start = jalaliDayNumber(person.startDate);
    if (start !== null && cutOff !== null && start > cutOff) {
      notStarted += 1;
      continue;
    }
    rows.push({
      person,
      slip: computePayrollSlip({ person, rates, kind: "monthly", monthInput: options?.monthInputs?.[person.id] ?? {} }),
      isSaved: false,
      currency,
      outstandingAdvances: advances.get(person.id) ?? [],
    });
  }
  return { period: p, year, rates, rows, notStarted };
}

export interface PayrollRunOptions {
  currency?: string | null;
  status?: string | null;
}

const hasId = (slip: unknown): boolean => Boolean(slip && typeof slip === "object" && (slip as { id?: unknown }).id);

export async function savePayrollRunWith(
  db: Db,
  period: string,
  rows: readonly PayrollRunRow[] = [],
  options: PayrollRunOptions = {},
): Promise<PayrollRunResult> {
  const p = normalizePeriod(period);
  const currency = options?.currency || "IRT";
  const status = PAYROLL_STATUSES.find((s) => s === options?.status) ?? "saved";
  return db.transaction(async (tx) => {
    const result: PayrollRunResult = { saved: [], skipped: [] };
    for (const row of rows ?? []) {
      const personnelId = row?.personnelId || row?.person?.id;
      if (!personnelId) continue;
      if (row.isSaved || hasId(row.slip)) {
        result.skipped.push({ personnelId, reason: "exists" });
        continue;
      }
      const slip = (row.slip ?? null) as SlipResult | null;
      if (slip && !isPayrollSlip(slip)) {
        result.skipped.push({ personnelId, reason: slip.error });
        continue;
      }
      if (slip?.overflow) {
        result.skipped.push({ personnelId, reason: "overflow" });
        continue;
      }
      const answer = await addPayrollItemWith(tx, {
        personnelId,
        kind: row.kind || "monthly",
        period: p,
        currency,
        status,
        slip,
        data: { titleSnapshot: String(row.person?.name ?? "") },
      });
      if ("status" in answer && answer.status === "exists") result.skipped.push({ personnelId, reason: "exists" });
      else if ("error" in answer) result.skipped.push({ personnelId, reason: answer.error });
      else result.saved.push(answer as PayrollItem);
    }
    return result;
  });
}

/** Saves the rows of a run together: each new slip once, the saved and failing rows skipped
 * with their reason. */
export async function savePayrollRun(
  period: string,
  rows: readonly PayrollRunRow[] = [],
  options: PayrollRunOptions = {},
): Promise<PayrollRunResult> {
  return savePayrollRunWith(await getDb(), period, rows, options);
}
