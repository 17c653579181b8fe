// The `personnel` row: the column fields, and every other field of the person in `data`.
import { activeFlag, parseRowData, textOf, withoutKeys } from "../../expenses/rowValues";
import type { Personnel, PersonnelColumns, PersonnelData } from "../types";
import { normalizePayrollDate } from "./dates";

/** Fields that have a column of their own and so never go into `data`. */
export const PERSONNEL_COLUMN_KEYS = [
  "id",
  "name",
  "fatherName",
  "nationalCode",
  "phone",
  "jobTitle",
  "insuranceCode",
  "startDate",
  "isActive",
  "createdAt",
  "updatedAt",
] as const;

export function personnelColumns(fields: Readonly<Record<string, unknown>>): PersonnelColumns {
  return {
    name: textOf(fields.name).trim(),
    fatherName: textOf(fields.fatherName),
    nationalCode: textOf(fields.nationalCode),
    phone: textOf(fields.phone),
    jobTitle: textOf(fields.jobTitle),
    insuranceCode: textOf(fields.insuranceCode),
    startDate: normalizePayrollDate(textOf(fields.startDate)),
    isActive: activeFlag(fields.isActive),
  };
}

/** Every field but the columns: what goes into a person's `data`. */
export const personnelDataOf = (merged: Readonly<Record<string, unknown>>): PersonnelData =>
  withoutKeys(merged, PERSONNEL_COLUMN_KEYS) as PersonnelData;

export function readPersonnel(row: Record<string, unknown>): Personnel {
  return {
    id: textOf(row.id),
    name: textOf(row.name),
    fatherName: textOf(row.fatherName),
    nationalCode: textOf(row.nationalCode),
    phone: textOf(row.phone),
    jobTitle: textOf(row.jobTitle),
    insuranceCode: textOf(row.insuranceCode),
    startDate: textOf(row.startDate),
    isActive: Number(row.isActive) === 1 ? 1 : 0,
    data: parseRowData(row.data, `personnel ${textOf(row.id)}`) as PersonnelData,
    createdAt: textOf(row.createdAt),
    updatedAt: textOf(row.updatedAt),
  };
}
