// Rows of `rental_items`, `rentals` and `rental_payments`: normalised on write and on read.
import { toAmount } from "../../expenses/amounts";
import { normalizeJalaliDate } from "../../expenses/dateToolkit";
import { activeFlag, parseRowData, textOf, withoutKeys } from "../../expenses/rowValues";
import { rentalPeriodCount } from "../periods";
import type { OperatingCostUnit, RentalContract, RentalContractData, RentalItem, RentalReceipt, RentalStatus, RentalUnit } from "../types";

const nonNegative = (value: unknown): number => Math.max(0, toAmount(value));

const COST_UNITS: readonly OperatingCostUnit[] = ["day", "month", "period"];
const STATUSES: readonly RentalStatus[] = ["active", "ended", "cancelled"];

export const validRentalStatus = (status: unknown): RentalStatus | null => STATUSES.find((s) => s === status) ?? null;

/** Item columns other than `id`, in statement order. */
export const RENTAL_ITEM_COLUMNS = [
  "name",
  "code",
  "category",
  "operatingCost",
  "operatingCostUnit",
  "currency",
  "isActive",
  "notes",
  "data",
  "createdAt",
  "updatedAt",
] as const;

/** Contract columns other than `id`, in statement order. */
export const RENTAL_COLUMNS = [
  "number",
  "rentalItemId",
  "customerId",
  "renterName",
  "renterPhone",
  "rentAmount",
  "unit",
  "interval",
  "startDate",
  "endDate",
  "returnDate",
  "status",
  "deposit",
  "currency",
  "notes",
  "data",
  "createdAt",
  "updatedAt",
] as const;

// Fields a list or a view adds to a contract; they are derived, never stored in `data`.
const CONTRACT_VIEW_FIELDS = [
  "item",
  "itemName",
  "itemCode",
  "itemOperatingCost",
  "itemOperatingCostUnit",
  "customerName",
  "netPerPeriod",
  "total",
  "received",
  "remaining",
];

const ITEM_DATA_EXCLUDED = ["id", ...RENTAL_ITEM_COLUMNS];
const CONTRACT_DATA_EXCLUDED = ["id", ...RENTAL_COLUMNS, ...CONTRACT_VIEW_FIELDS];

/** Every field but the columns: what goes into an item's `data`. */
export const rentalItemDataOf = (fields: Readonly<Record<string, unknown>>): Record<string, unknown> =>
  withoutKeys(fields, ITEM_DATA_EXCLUDED);

export const rentalDataOf = (fields: Readonly<Record<string, unknown>>): RentalContractData =>
  withoutKeys(fields, CONTRACT_DATA_EXCLUDED) as RentalContractData;

type ItemColumns = Omit<RentalItem, "id" | "data" | "createdAt" | "updatedAt">;

export function rentalItemColumns(fields: Readonly<Record<string, unknown>>): ItemColumns {
  return {
    name: textOf(fields.name).trim(),
    code: textOf(fields.code).trim(),
    category: textOf(fields.category).trim(),
    operatingCost: nonNegative(fields.operatingCost),
    operatingCostUnit: COST_UNITS.find((u) => u === fields.operatingCostUnit) ?? "period",
    currency: textOf(fields.currency) || "IRT",
    isActive: activeFlag(fields.isActive),
    notes: textOf(fields.notes),
  };
}

type ContractColumns = Omit<RentalContract, "id" | "data" | "createdAt" | "updatedAt">;

export function rentalColumns(fields: Readonly<Record<string, unknown>>): ContractColumns {
  const unit: RentalUnit = fields.unit === "day" ? "day" : "month";
  return {
    number: textOf(fields.number),
    rentalItemId: textOf(fields.rentalItemId),
    customerId: textOf(fields.customerId),
    renterName: textOf(fields.renterName).trim(),
    renterPhone: textOf(fields.renterPhone),
    rentAmount: nonNegative(fields.rentAmount),
    unit,
    interval: rentalPeriodCount({ interval: fields.interval as number | string | null | undefined }),
    startDate: normalizeJalaliDate(textOf(fields.startDate)),
    endDate: normalizeJalaliDate(textOf(fields.endDate)),
    returnDate: normalizeJalaliDate(textOf(fields.returnDate)),
    status: validRentalStatus(fields.status) ?? "active",
    deposit: nonNegative(fields.deposit),
    currency: textOf(fields.currency) || "IRT",
    notes: textOf(fields.notes),
  };
}

function rowValues(row: object, columns: readonly string[]): unknown[] {
  return columns.map((c) => {
    const value = (row as Record<string, unknown>)[c];
    return c === "data" ? JSON.stringify(value ?? {}) : value;
  });
}

export const rentalItemValues = (item: RentalItem): unknown[] => rowValues(item, RENTAL_ITEM_COLUMNS);
export const rentalValues = (contract: RentalContract): unknown[] => rowValues(contract, RENTAL_COLUMNS);

export function readRentalItem(row: Record<string, unknown>): RentalItem {
  return {
    id: textOf(row.id),
    ...rentalItemColumns(row),
    // Stored names and codes are kept as they are.
    name: textOf(row.name),
    code: textOf(row.code),
    category: textOf(row.category),
    isActive: Number(row.isActive) === 0 ? 0 : 1,
    data: parseRowData(row.data, `rental item ${textOf(row.id)}`),
    createdAt: textOf(row.createdAt),
    updatedAt: textOf(row.updatedAt),
  };
}

export function readRental(row: Record<string, unknown>): RentalContract {
  return {
    id: textOf(row.id),
    ...rentalColumns(row),
    // Read as stored: the numbers and texts of a contract are never rewritten by a read.
    number: textOf(row.number),
    renterName: textOf(row.renterName),
    startDate: textOf(row.startDate),
    endDate: textOf(row.endDate),
    returnDate: textOf(row.returnDate),
    status: (textOf(row.status) || "active") as RentalStatus,
    data: parseRowData(row.data, `rental ${textOf(row.id)}`) as RentalContractData,
    createdAt: textOf(row.createdAt),
    updatedAt: textOf(row.updatedAt),
  };
}

export function readRentalReceipt(row: Record<string, unknown>): RentalReceipt {
  return {
    id: textOf(row.id),
    rentalId: textOf(row.rentalId),
    dueDate: textOf(row.dueDate),
    amount: toAmount(row.amount),
    currency: textOf(row.currency) || "IRT",
    paymentDate: textOf(row.paymentDate),
    method: textOf(row.method),
    note: textOf(row.note),
    createdAt: textOf(row.createdAt),
  };
}
