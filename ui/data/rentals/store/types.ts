// What callers pass to rental storage, and what it answers.
import type { Page } from "../../db/paging";
import type { RentalContract, RentalContractData, RentalItem, OperatingCostUnit } from "../types";

export interface RentalItemFields {
  name?: string | null;
  code?: string | null;
  category?: string | null;
  operatingCost?: number | string | null;
  operatingCostUnit?: string | null;
  currency?: string | null;
  isActive?: boolean | number | null;
  notes?: string | null;
  data?: Record<string, unknown> | null;
  [field: string]: unknown;
}

export interface RentalContractFields {
  number?: string | null;
  rentalItemId?: string | null;
  customerId?: string | null;
  renterName?: string | null;
  renterPhone?: string | null;
  rentAmount?: number | string | null;
  unit?: string | null;
  interval?: number | string | null;
  startDate?: string | null;
  endDate?: string | null;
  returnDate?: string | null;
  status?: string | null;
  deposit?: number | string | null;
  currency?: string | null;
  notes?: string | null;
  data?: RentalContractData | null;
  [field: string]: unknown;
}

export interface RentalReceiptFields {
  rentalId?: string | null;
  dueDate?: string | null;
  amount?: number | string | null;
  currency?: string | null;
  paymentDate?: string | null;
  method?: string | null;
  note?: string | null;
}

/** The item of a contract as `getRentalById` joins it. */
export interface RentalContractItem {
  id: string;
  name: string;
  code: string;
  operatingCost: number;
  operatingCostUnit: OperatingCostUnit;
}

export interface RentalContractWithItem extends RentalContract {
  item: RentalContractItem | null;
}

export interface RentalFilters {
  status?: string | null;
  rentalItemId?: string | null;
  customerId?: string | null;
  currency?: string | null;
  from?: string | null;
  to?: string | null;
  search?: string | null;
}

export type RentalPage<T> = Page<T>;

export type RentalItemExists = { status: "exists"; item: RentalItem };
export type RentalIncomplete = { error: "incomplete" };
