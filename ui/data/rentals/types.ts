// Records of rentals: the things let, the contracts and the rent receipts. Dates are Jalali
// texts, stored in Latin digits "YYYY/MM/DD".

export type RentalUnit = "day" | "month";
export type RentalStatus = "active" | "ended" | "cancelled";
export type OperatingCostUnit = "day" | "month" | "period";

/** A rental item as stored (table `rental_items`). */
export interface RentalItem {
  id: string;
  name: string;
  code: string;
  category: string;
  /** Never below 0. */
  operatingCost: number;
  operatingCostUnit: OperatingCostUnit;
  currency: string;
  isActive: number;
  notes: string;
  data: Record<string, unknown>;
  createdAt: string;
  updatedAt: string;
}

export interface DepositReturn {
  deduction: number;
  refund: number;
}

export interface RentalContractData {
  /** Present once the deposit has been settled. */
  depositReturn?: DepositReturn | null;
  [field: string]: unknown;
}

/** A rental contract as stored (table `rentals`). */
export interface RentalContract {
  id: string;
  number: string;
  rentalItemId: string;
  customerId: string;
  renterName: string;
  renterPhone: string;
  /** Rent of one period. */
  rentAmount: number;
  unit: RentalUnit;
  /** Number of periods. */
  interval: number;
  startDate: string;
  endDate: string;
  returnDate: string;
  status: RentalStatus;
  deposit: number;
  currency: string;
  notes: string;
  data: RentalContractData;
  createdAt: string;
  updatedAt: string;
}

/** A rent receipt as stored (table `rental_payments`). */
export interface RentalReceipt {
  id: string;
  rentalId: string;
  /** The period it pays; may be empty. */
  dueDate: string;
  amount: number;
  currency: string;
  paymentDate: string;
  method: string;
  note: string;
  createdAt: string;
}

/** What the rules read of an item. */
export interface RentalItemInput {
  id?: string | null;
  name?: string | null;
  code?: string | null;
  operatingCost?: number | string | null;
  operatingCostUnit?: string | null;
}

/** What the rules read of a contract. */
export interface RentalContractInput {
  id?: string | null;
  rentAmount?: number | string | null;
  unit?: string | null;
  interval?: number | string | null;
  startDate?: string | null;
  endDate?: string | null;
  status?: string | null;
  deposit?: number | string | null;
  currency?: string | null;
  rentalItemId?: string | null;
  data?: RentalContractData | null;
}

/** What the rules read of a receipt. */
export interface RentalReceiptInput {
  id?: string | null;
  rentalId?: string | null;
  dueDate?: string | null;
  paymentDate?: string | null;
  amount?: number | string | null;
  currency?: string | null;
}

export interface RentalPeriod {
  dueDate: string;
  isReceived: boolean;
  isPast: boolean;
}

export interface RentalBalance {
  total: number;
  received: number;
  remaining: number;
}

export interface RentalColumnLabels {
  rate: string;
  net: string;
  duration: string;
}

export interface DepositSettlement {
  deposit: number;
  deduction: number;
  refund: number;
}

export interface RentalClosing {
  id: string;
  returnDate: string;
}

/** A rental profit line of the profit-and-loss report. */
export interface RentalIncomeOccurrence {
  key: string;
  dueDate: string;
  amount: number;
  currency: string;
  category: string;
  title: string;
  rental: true;
}
