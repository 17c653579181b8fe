// What callers pass to personnel and payroll storage, and what it answers.
import type { Page } from "../../db/paging";
import type { MonthInput, PayrollItem, PayrollItemData, PayrollRates, PersonnelData, Personnel, SlipResult } from "../types";

/** A person as a form gives it: the column fields, and any other field, which goes into `data`. */
export interface PersonnelFields {
  id?: string | null;
  name?: string | null;
  fatherName?: string | null;
  nationalCode?: string | null;
  phone?: string | null;
  jobTitle?: string | null;
  insuranceCode?: string | null;
  startDate?: string | null;
  isActive?: boolean | number | null;
  data?: PersonnelData | null;
  [field: string]: unknown;
}

export type DuplicateField = "phone" | "nationalCode";

export interface PersonnelDuplicate {
  party: Personnel;
  field: DuplicateField;
}

export interface PersonnelExists {
  status: "exists";
  by: Personnel;
  field: DuplicateField;
}

export type PayrollPage<T> = Page<T>;

export type PayrollAmountField = "gross" | "benefitsTotal" | "deductionsTotal" | "insuranceEmployee" | "insuranceEmployer" | "tax" | "net";

export interface PayrollItemFields extends Partial<Record<PayrollAmountField, number | string | null>> {
  id?: string | null;
  personnelId?: string | null;
  kind?: string | null;
  period?: string | null;
  payDate?: string | null;
  number?: string | null;
  currency?: string | null;
  status?: string | null;
  /** A computed slip: its amounts and payload are stored. */
  slip?: SlipResult | null;
  data?: PayrollItemData | null;
  createdAt?: string | null;
}

export interface PayrollSlipExists {
  status: "exists";
  slip: PayrollItem;
}

export type AddPayrollItemResult = PayrollItem | PayrollSlipExists | { error: "incomplete" | "overflow" | "no-rates" | "no-kind" };

export interface PayrollItemFilters {
  period?: string | null;
  from?: string | null;
  to?: string | null;
  kind?: string | null;
  kinds?: readonly string[] | null;
  personnelId?: string | null;
  currency?: string | null;
  status?: string | null;
}

export interface PayrollSummary {
  currency: string;
  count: number;
  gross: number;
  net: number;
  insuranceEmployee: number;
  insuranceEmployer: number;
  tax: number;
}

export interface OutstandingAdvance {
  id: string;
  period: string;
  amount: number;
}

export interface MonthlyDraftRow {
  person: Personnel;
  /** The stored item when `isSaved`, else the computed slip. */
  slip: PayrollItem | SlipResult;
  isSaved: boolean;
  currency?: string;
  outstandingAdvances?: OutstandingAdvance[];
}

export type MonthlyDraft =
  | { period: string; year: number | null; rates: PayrollRates; rows: MonthlyDraftRow[]; notStarted: number }
  | { period: string; error: "no-rates"; year: number | null };

export interface MonthlyDraftOptions {
  currency?: string | null;
  monthInputs?: Readonly<Record<string, MonthInput | null | undefined>> | null;
}

export interface PayrollRunRow {
  personnelId?: string | null;
  person?: { id?: string | null; name?: string | null } | null;
  kind?: string | null;
  slip?: SlipResult | PayrollItem | null;
  isSaved?: boolean;
}

export interface PayrollRunResult {
  saved: PayrollItem[];
  skipped: { personnelId: string; reason: string }[];
}

export interface PayrollExpenseOccurrence {
  key: string;
  dueDate: string;
  amount: number;
  currency: string;
  category: string;
  title: string;
  payroll: true;
}
