// Payroll items (monthly slips, advances, bonuses, severance): at most one monthly slip per
// person and period, kept by these operations.
import {
  INVALID_AMOUNT,
  optionalNonNegativeAmount,
  parseAmount,
  refusedAmountField,
  type InvalidAmountRefusal,
} from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { pageWindow } from "../../db/paging";
import { getDb } from "../../db/sharedConnection";
import { sqlDateNumber } from "../../db/sqlDateNumber";
import { toAmount } from "../../expenses/amounts";
import { isPlainObject, textOf } from "../../expenses/rowValues";
import { persianDateToNumber } from "../../format/dateNumber";
import { isPayrollSlip, slipDataPayload } from "../slip";
import type { PayrollItem } from "../types";
import { normalizePayrollDate, normalizePeriod } from "./dates";
import { nextSlipNumberWith } from "./payrollNumbering";
import { PAYROLL_AMOUNT_FIELDS, PAYROLL_ITEM_COLUMNS, payrollItemValues, readPayrollItem, validKind, validStatus } from "./payrollItemRows";
import type { AddPayrollItemResult, PayrollPage, PayrollItemFields, PayrollItemFilters, PayrollSlipExists } from "./types";

type Row = Record<string, unknown>;

const nowIso = (): string => new Date().toISOString();
const given = (fields: object, key: string): boolean => (fields as Record<string, unknown>)[key] !== undefined;

/** A number from a finite number or a number text in any digit script; null otherwise. */
const finite = (value: unknown): number | null => parseAmount(value);

export async function getPayrollItemByIdWith(db: Db, id: string): Promise<PayrollItem | null> {
  const rows = await db.select<Row>("SELECT * FROM payroll_items WHERE id = ?", [id]);
  return rows.length === 0 ? null : readPayrollItem(rows[0]!);
}

export async function getPayrollItemById(id: string): Promise<PayrollItem | null> {
  return getPayrollItemByIdWith(await getDb(), id);
}

/** The person's monthly item of the period other than `exceptId`, if any. */
async function monthlyItemOf(db: Db, personnelId: string, period: string, exceptId: string | null = null): Promise<PayrollItem | null> {
  const rows = await db.select<Row>(
    "SELECT * FROM payroll_items WHERE personnelId = ? AND period = ? AND kind = 'monthly' AND (? IS NULL OR id != ?) LIMIT 1",
    [personnelId, period, exceptId, exceptId],
  );
  return rows.length === 0 ? null : readPayrollItem(rows[0]!);
}

const insertSql =
  `INSERT INTO payroll_items (id, ${PAYROLL_ITEM_COLUMNS.join(", ")}) ` + `VALUES (?, ${PAYROLL_ITEM_COLUMNS.map(() => "?").join(", ")})`;
const updateSql = `UPDATE payroll_items SET ${PAYROLL_ITEM_COLUMNS.map((c) => `${c} = ?`).join(", ")} WHERE id = ?`;

export async function addPayrollItemWith(db: Db, fields: PayrollItemFields): Promise<AddPayrollItemResult | InvalidAmountRefusal> {
  const f = fields ?? {};
  if (!f.personnelId || !f.period) return { error: "incomplete" };
  // Amounts given without a computed slip must read as numbers of 0 or more.
  if (!f.slip && refusedAmountField(f, PAYROLL_AMOUNT_FIELDS) !== null) return { error: INVALID_AMOUNT };
  const personnelId = String(f.personnelId);
  const kind = validKind(f.kind) ?? "monthly";
  const period = normalizePeriod(f.period);
  return db.transaction(async (tx): Promise<AddPayrollItemResult> => {
    if (kind === "monthly") {
      const existing = await monthlyItemOf(tx, personnelId, period);
      if (existing) return { status: "exists", slip: existing };
    }
    const slip = f.slip ?? null;
    if (slip && !isPayrollSlip(slip)) return { error: slip.error };
    if (slip?.overflow) return { error: "overflow" };

    const now = nowIso();
    const item = {
      id: f.id ? String(f.id) : crypto.randomUUID(),
      personnelId,
      kind,
      period,
      payDate: normalizePayrollDate(f.payDate),
      number: f.number ? String(f.number) : await nextSlipNumberWith(tx, period),
      currency: f.currency || "IRT",
      status: validStatus(f.status) ?? "draft",
      data: { ...(slipDataPayload(slip) ?? {}), ...(isPlainObject(f.data) ? f.data : {}) },
      createdAt: f.createdAt ? String(f.createdAt) : now,
      updatedAt: now,
    } as PayrollItem;
    for (const field of PAYROLL_AMOUNT_FIELDS) item[field] = toAmount(slip ? slip[field] : f[field]);
    if (!slip && finite(f.benefitsTotal) === null) item.benefitsTotal = item.gross;

    await tx.write(insertSql, [item.id, ...payrollItemValues(item)]);
    return item;
  });
}

/** Stores an item; refuses a second monthly slip of a person and period, an incomplete item, a
 * slip in error and a slip whose deductions exceed its pay. */
export async function addPayrollItem(fields: PayrollItemFields): Promise<AddPayrollItemResult | InvalidAmountRefusal> {
  return addPayrollItemWith(await getDb(), fields);
}

export async function updatePayrollItemWith(
  db: Db,
  id: string,
  fields: PayrollItemFields,
): Promise<PayrollItem | PayrollSlipExists | InvalidAmountRefusal | null> {
  const f = fields ?? {};
  if (refusedAmountField(f, PAYROLL_AMOUNT_FIELDS) !== null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const stored = await getPayrollItemByIdWith(tx, id);
    if (!stored) return null;
    const kind = validKind(f.kind) ?? stored.kind;
    const period = f.period ? normalizePeriod(f.period) : stored.period;
    const personnelId = f.personnelId ? String(f.personnelId) : stored.personnelId;
    const moved = kind !== stored.kind || period !== stored.period || personnelId !== stored.personnelId;
    if (kind === "monthly" && moved) {
      const other = await monthlyItemOf(tx, personnelId, period, id);
      if (other) return { status: "exists", slip: other } as const;
    }
    const item: PayrollItem = {
      ...stored,
      personnelId,
      kind,
      period,
      payDate: given(f, "payDate") ? normalizePayrollDate(f.payDate) : stored.payDate,
      number: given(f, "number") ? textOf(f.number) : stored.number,
      currency: given(f, "currency") ? f.currency || "IRT" : stored.currency,
      status: validStatus(f.status) ?? stored.status,
      data: { ...stored.data, ...(isPlainObject(f.data) ? f.data : {}) },
      updatedAt: nowIso(),
    };
    for (const field of PAYROLL_AMOUNT_FIELDS) item[field] = finite(f[field]) ?? stored[field];
    await tx.write(updateSql, [...payrollItemValues(item), id]);
    return item;
  });
}

/** Lays the fields over the stored item without recomputing it; null when no item has the id. */
export async function updatePayrollItem(
  id: string,
  fields: PayrollItemFields,
): Promise<PayrollItem | PayrollSlipExists | InvalidAmountRefusal | null> {
  return updatePayrollItemWith(await getDb(), id, fields);
}

export async function deletePayrollItem(id: string): Promise<true> {
  const db = await getDb();
  await db.write("DELETE FROM payroll_items WHERE id = ?", [id]);
  return true;
}

export async function deletePayrollItemsBatch(ids: readonly string[] | null | undefined): Promise<true> {
  const list = (ids ?? []).filter((id): id is string => typeof id === "string" && id !== "");
  if (list.length === 0) return true;
  const db = await getDb();
  await db.write(`DELETE FROM payroll_items WHERE id IN (${list.map(() => "?").join(", ")})`, list);
  return true;
}

export interface PayrollPaymentOptions {
  payDate?: string | null;
  amount?: number | string | null;
  description?: string | null;
}

export async function markPayrollPaidWith(db: Db, id: string, options: PayrollPaymentOptions = {}): Promise<PayrollItem | null> {
  const o = options ?? {};
  // A given amount that cannot be read, is below 0 or is too big is refused rather than paid
  // as the net; none (or 0) records the net.
  const amount = optionalNonNegativeAmount(o.amount);
  if (amount === null) return null;
  return db.transaction(async (tx) => {
    const stored = await getPayrollItemByIdWith(tx, id);
    if (!stored) return null;
    const now = nowIso();
    const item: PayrollItem = {
      ...stored,
      status: "paid",
      payDate: o.payDate ? normalizePayrollDate(o.payDate) : stored.payDate,
      data: {
        ...stored.data,
        payment: { method: "نقدی", amount: amount ? amount : stored.net, description: textOf(o.description).trim(), paidAt: now },
      },
      updatedAt: now,
    };
    await tx.write("UPDATE payroll_items SET status = 'paid', payDate = ?, data = ?, updatedAt = ? WHERE id = ?", [
      item.payDate,
      JSON.stringify(item.data),
      now,
      id,
    ]);
    return item;
  });
}

/** Marks the item paid in cash; the paid amount is the net unless another is given. */
export async function markPayrollPaid(id: string, options: PayrollPaymentOptions = {}): Promise<PayrollItem | null> {
  return markPayrollPaidWith(await getDb(), id, options);
}

// Periods are compared by their date number; the open bounds are below and above every date.
const LOWEST_DATE_NUMBER = 0;
const HIGHEST_DATE_NUMBER = 99999999;

/** The WHERE clause of the item filters, over the fixed columns of `payroll_items`. */
export function payrollItemConditions(filters: PayrollItemFilters | null | undefined): { where: string; values: unknown[] } {
  const f = filters ?? {};
  const parts: string[] = [];
  const values: unknown[] = [];
  if (f.period) {
    parts.push("period = ?");
    values.push(normalizePeriod(f.period));
  }
  if (f.from || f.to) {
    parts.push(`${sqlDateNumber("period")} BETWEEN ? AND ?`);
    values.push(
      f.from ? persianDateToNumber(normalizePayrollDate(f.from)) : LOWEST_DATE_NUMBER,
      f.to ? persianDateToNumber(normalizePayrollDate(f.to)) || HIGHEST_DATE_NUMBER : HIGHEST_DATE_NUMBER,
    );
  }
  const kinds = [...new Set([f.kind, ...(f.kinds ?? [])].map(validKind).filter((k) => k !== null))];
  if (kinds.length > 0) {
    parts.push(`kind IN (${kinds.map(() => "?").join(", ")})`);
    values.push(...kinds);
  }
  for (const column of ["personnelId", "currency", "status"] as const) {
    if (f[column]) {
      parts.push(`${column} = ?`);
      values.push(f[column]);
    }
  }
  return { where: parts.length > 0 ? `WHERE ${parts.join(" AND ")}` : "", values };
}

const NEWEST_FIRST = `ORDER BY ${sqlDateNumber("period")} DESC, number DESC`;

export async function getPayrollItemsWith(db: Db, filters: PayrollItemFilters = {}): Promise<PayrollItem[]> {
  const { where, values } = payrollItemConditions(filters);
  const rows = await db.select<Row>(`SELECT * FROM payroll_items ${where} ${NEWEST_FIRST}`, values);
  return rows.map(readPayrollItem);
}

/** The items matching the filters, newest period first, then number descending. */
export async function getPayrollItems(filters: PayrollItemFilters = {}): Promise<PayrollItem[]> {
  return getPayrollItemsWith(await getDb(), filters);
}

export async function getPayrollItemsPaginated(
  page = 1,
  pageSize = 15,
  filters: PayrollItemFilters = {},
): Promise<PayrollPage<PayrollItem>> {
  const db = await getDb();
  const { where, values } = payrollItemConditions(filters);
  const { limit, offset } = pageWindow(page, pageSize, 15);
  const [count, rows] = await Promise.all([
    db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM payroll_items ${where}`, values),
    db.select<Row>(`SELECT * FROM payroll_items ${where} ${NEWEST_FIRST} LIMIT ? OFFSET ?`, [...values, limit, offset]),
  ]);
  return { data: rows.map(readPayrollItem), totalCount: Number(count[0]?.total ?? 0) };
}
