// The `payroll_items` row.
import { toAmount } from "../../expenses/amounts";
import { parseRowData, textOf } from "../../expenses/rowValues";
import { PAYROLL_KINDS, PAYROLL_STATUSES } from "../constants";
import type { PayrollItem, PayrollItemData, PayrollKind, PayrollStatus } from "../types";
import type { PayrollAmountField } from "./types";

export const PAYROLL_AMOUNT_FIELDS: readonly PayrollAmountField[] = [
  "gross",
  "benefitsTotal",
  "deductionsTotal",
  "insuranceEmployee",
  "insuranceEmployer",
  "tax",
  "net",
];

/** Every column but `id`, in the order of the INSERT and UPDATE statements. */
export const PAYROLL_ITEM_COLUMNS = [
  "personnelId",
  "kind",
  "period",
  "payDate",
  "number",
  ...PAYROLL_AMOUNT_FIELDS,
  "currency",
  "status",
  "data",
  "createdAt",
  "updatedAt",
] as const;

export const validKind = (kind: unknown): PayrollKind | null => PAYROLL_KINDS.find((k) => k === kind) ?? null;
export const validStatus = (status: unknown): PayrollStatus | null => PAYROLL_STATUSES.find((s) => s === status) ?? null;

export function payrollItemValues(item: PayrollItem): unknown[] {
  return PAYROLL_ITEM_COLUMNS.map((column) => (column === "data" ? JSON.stringify(item.data ?? {}) : item[column]));
}

export function readPayrollItem(row: Record<string, unknown>): PayrollItem {
  const item = {
    id: textOf(row.id),
    personnelId: textOf(row.personnelId),
    kind: validKind(row.kind) ?? "monthly",
    period: textOf(row.period),
    payDate: textOf(row.payDate),
    number: textOf(row.number),
    currency: textOf(row.currency) || "IRT",
    status: validStatus(row.status) ?? "draft",
    data: parseRowData(row.data, `payroll item ${textOf(row.id)}`) as PayrollItemData,
    createdAt: textOf(row.createdAt),
    updatedAt: textOf(row.updatedAt),
  } as PayrollItem;
  for (const field of PAYROLL_AMOUNT_FIELDS) item[field] = toAmount(row[field]);
  return item;
}
