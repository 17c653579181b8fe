// The cheque register: one row per cheque received or issued, typed in by hand or derived from
// a document (sale, instalment, purchase, expense) and kept in step with it by its source key.
import type { Page } from "../db/paging";
import type { PaymentCheque } from "../invoices/paymentRecords";
import type { SaleCustomerFields } from "../invoices/types";

export type ChequeDirection = "incoming" | "outgoing";
export type ChequeStatus = "pending" | "collected" | "bounced";
export type ChequeSourceType = "manual" | "invoice" | "installment" | "purchase" | "expense";
export type ChequePartyType = "customer" | "supplier";

/** A row of `cheques`. */
export interface Cheque {
  id: string;
  direction: ChequeDirection | string;
  status: ChequeStatus | string;
  number: string;
  payerName: string;
  payeeName: string;
  bankName: string;
  /** Business date "YYYY/MM/DD" as the document or the form gave it, or empty. */
  dueDate: string;
  image: string;
  /** Date of the payment the cheque settles, or empty. */
  date: string;
  amount: number;
  currency: string | null;
  description: string;
  partyType: ChequePartyType | string | null;
  partyId: string | null;
  partyName: string;
  sourceType: ChequeSourceType | string;
  sourceKey: string | null;
  invoiceId: string | null;
  purchaseId: string | null;
  expenseId: string | null;
  paymentId: string | null;
  installmentId: string | null;
  chequeGroupId: string | null;
  /** ISO-8601 time of the transfer; null when never transferred (or reverted). */
  transferredAt: string | null;
  originalDirection: string | null;
  originalPartyType: string | null;
  originalPartyId: string | null;
  originalPartyName: string | null;
  originalSourceType: string | null;
  originalSourceKey: string | null;
  originalPaymentId: string | null;
  originalInstallmentId: string | null;
  originalInvoiceId: string | null;
  originalPurchaseId: string | null;
  /** 1 when the transfer itself marked the source collected. */
  transferSettledSource: number;
  appliedPurchaseId: string | null;
  appliedPaymentId: string | null;
  appliedCreditId: string | null;
  createdAt: string | null;
  updatedAt: string | null;
}

export type PagedResult<T> = Page<T>;

export interface ChequeQueryOptions {
  status?: ChequeStatus | "all" | string;
  direction?: ChequeDirection | "all" | string;
  search?: string | null;
  partyType?: ChequePartyType | "all" | string | null;
  partyId?: string | null;
  /** "mine": the business's own cheques (outgoing, never transferred); "transferred". */
  transferFilter?: "all" | "mine" | "transferred" | string;
  /** Only overdue cheques: pending, with a due date whose number is below this date's (today's
   * Jalali date); the comparison is made in SQL. */
  overdueBefore?: string | null;
}

/** Count and per-currency sums of a group of rows ("UNKNOWN" for a row without currency). */
export interface ChequeTally {
  count: number;
  amounts: Record<string, number>;
}

export interface ChequesSummary {
  totalCount: number;
  byStatus: Record<ChequeStatus, ChequeTally>;
  byDirection: Record<ChequeDirection, ChequeTally>;
}

/** What a manual cheque is added or changed with. */
export interface ChequeFields {
  id?: string | null;
  direction?: string | null;
  status?: string | null;
  number?: unknown;
  payerName?: unknown;
  payeeName?: unknown;
  bankName?: unknown;
  dueDate?: unknown;
  image?: unknown;
  date?: unknown;
  amount?: unknown;
  currency?: string | null;
  description?: unknown;
  partyType?: string | null;
  partyId?: string | null;
  partyName?: unknown;
}

export type TransferTargetType = "supplier" | "person" | "purchase";

export interface TransferTarget {
  targetPartyType: TransferTargetType | string;
  targetPartyId?: string | null;
  targetPartyName?: string | null;
  applyPurchaseId?: string | null;
}

export type TransferRefusal =
  | "already_transferred"
  | "invalid_status"
  | "not_incoming"
  | "invalid_target"
  | "purchase_not_found"
  | "purchase_mismatch"
  | "currency_mismatch"
  | "no_debt"
  | "transfer_failed";

export type DeleteChequeResult =
  { success: true } | { success: false; error: "not_found" | "collected" | "source_delete_failed" | "cheque_transferred" };

/** A receivable cheque as the sales documents hold it (not read from the register). */
export interface InvoiceChequeView extends SaleCustomerFields {
  id: string;
  number: string;
  payerName: string;
  payeeName: string;
  bankName: string;
  image: string;
  amount: number;
  isSubmitted: boolean;
  dueDate: string;
  paymentDate: string;
  description: string;
  /** Empty for a plain payment. */
  installmentId: string;
  installmentIds: string[];
  chequeGroupId: string | null;
  cheque: PaymentCheque;
}

export type ReceivableChequeFilter = "all" | "pending" | "collected";
