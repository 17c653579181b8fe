// The item form as typed, what it stores, and the item table's export columns.
import { OPERATING_COST_UNIT_LABELS, type OperatingCostUnit, type RentalItem } from "../../data/rentals";
import type { ExportColumn } from "../../documents/tableExport";
import { ITEM_TEXTS as T } from "../texts";

export interface RentalItemForm {
  name: string;
  code: string;
  category: string;
  operatingCost: string;
  operatingCostUnit: OperatingCostUnit;
  currency: string;
  notes: string;
}

export type RentalItemWrite = {
  name: string;
  code: string;
  category: string;
  operatingCost: number;
  operatingCostUnit: OperatingCostUnit;
  currency: string;
  notes: string;
};

export const COST_UNITS: readonly OperatingCostUnit[] = Object.freeze(["period", "month", "day"]);

export const emptyRentalItemForm = (): RentalItemForm => ({
  name: "",
  code: "",
  category: "",
  operatingCost: "",
  operatingCostUnit: "period",
  currency: "IRT",
  notes: "",
});

/** The form of a stored item; a cost of 0 shows as an empty field. */
export function rentalItemFormOf(item: RentalItem): RentalItemForm {
  return {
    name: item.name,
    code: item.code,
    category: item.category,
    operatingCost: item.operatingCost ? String(item.operatingCost) : "",
    operatingCostUnit: COST_UNITS.includes(item.operatingCostUnit) ? item.operatingCostUnit : "period",
    currency: item.currency || "IRT",
    notes: item.notes,
  };
}

/** What is stored: texts trimmed, an empty or unreadable cost as 0. */
export function rentalItemWrite(form: RentalItemForm): RentalItemWrite {
  const cost = Number(form.operatingCost.trim());
  return {
    name: form.name.trim(),
    code: form.code.trim(),
    category: form.category.trim(),
    operatingCost: form.operatingCost.trim() !== "" && Number.isFinite(cost) ? cost : 0,
    operatingCostUnit: COST_UNITS.includes(form.operatingCostUnit) ? form.operatingCostUnit : "period",
    currency: form.currency || "IRT",
    notes: form.notes.trim(),
  };
}

export const costUnitLabel = (unit: string): string | undefined => OPERATING_COST_UNIT_LABELS[unit as OperatingCostUnit];

export const statusText = (item: Pick<RentalItem, "isActive">): string => (item.isActive ? T.active : T.archived);

export const RENTAL_ITEM_EXPORT_COLUMNS: readonly ExportColumn<RentalItem>[] = Object.freeze([
  { header: T.columns.name, value: (i: RentalItem) => i.name, width: 28 },
  { header: T.columns.code, value: (i: RentalItem) => i.code, width: 14 },
  { header: T.columns.category, value: (i: RentalItem) => i.category, width: 18 },
  { header: T.columns.cost, value: (i: RentalItem) => i.operatingCost, width: 16 },
  { header: T.columns.costUnit, value: (i: RentalItem) => costUnitLabel(i.operatingCostUnit) ?? i.operatingCostUnit, width: 18 },
  { header: T.columns.currency, value: (i: RentalItem) => i.currency, width: 10 },
  { header: T.columns.status, value: statusText, width: 10 },
  { header: T.columns.notes, value: (i: RentalItem) => i.notes, width: 36 },
]);
