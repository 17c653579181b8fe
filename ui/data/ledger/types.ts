// Ledger rows and the balance answers built from them.
import type { PartyColumns } from "../customers/types";

/** "customer" addresses the customer ledger; the hand-made operations take anything else as
 * the supplier ledger. */
export type LedgerSide = "customer" | "supplier";

export type LedgerEntryType =
  | "invoice"
  | "installmentsale"
  | "payment"
  | "credit_used"
  | "payment-installment"
  | "debt_forgiveness"
  | "purchase"
  | "credit"
  | "rental"
  | "rental_payment"
  | "manual_adjustment";

/** A row of `customer_ledger` (with `customerId`) or `supplier_ledger` (with `supplierId`). */
export interface LedgerEntry {
  id: string;
  customerId?: string;
  supplierId?: string;
  date: string | null;
  /** The clock in milliseconds when the row was written, as decimal text. */
  tdate: string | null;
  type: LedgerEntryType | string | null;
  /** Signed: positive raises what the party owes (customer) or is owed (supplier). */
  amount: number;
  currency: string | null;
  reference_id: string | null;
  description: string | null;
  paymentId: string | null;
}

/** Currency code -> balance, each rounded to cents. */
export type Balances = Record<string, number>;

export type BalanceFilter = "all" | "debtor" | "creditor";

export interface PartyWithBalances extends PartyColumns {
  /** The party type from the row's `data`; absent when the data has none. */
  type?: string;
  balances: Balances;
}

export interface SupplierWithBalances extends PartyWithBalances {
  holderName: string;
  bankName: string;
  card: string;
  iban: string;
  account: string;
}

export interface BalancesSummary {
  debtTotals: Balances;
  creditTotals: Balances;
  uniqueDebtorsCount: number;
  uniqueCreditorsCount: number;
}

export interface LedgerEntryChanges {
  amount: number | string;
  date: string;
  description: string;
  currency: string;
}

export type LedgerResult = { success: true } | { success: false; error: "not_found" | "invalid_amount" };
