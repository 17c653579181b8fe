// The instalment plan of an instalment sale, as the sale's document holds it.
import type { Page } from "../db/paging";
import type { PaymentCheque, PaymentRecord } from "../invoices/paymentRecords";
import type { InvoiceCalculations, InvoiceColumns, SaleCustomerFields } from "../invoices/types";

export interface Installment {
  id: string;
  /** From 1. */
  number: number;
  dueDate: string;
  amount: number;
  paidAmount: number;
  isPaid: boolean;
  paidDate?: string | null;
  /** The payment that completed it. */
  paymentId?: string | null;
  forgivenAmount?: number;
  isCheque?: boolean;
  /** The cheque placed on it is collected. */
  isSubmitted?: boolean;
  /** For a group cheque it also carries `amount`, the amount written on the cheque. */
  cheque?: PaymentCheque;
  chequeGroupId?: string | null;
  /** What had been paid on the instalment when the cheque was placed. */
  paidAmountBeforeCheque?: number;
  [field: string]: unknown;
}

export interface ManualInstallment {
  id: string;
  dueDate: string;
  amount: number;
}

export interface InstallmentData {
  cashPrice?: number;
  advanceAmount?: number;
  interestRate?: number;
  interestType?: "monthly" | "yearly" | string;
  installmentCount?: number;
  startOffset?: number;
  startOffsetUnit?: "months" | "days" | string;
  startDate?: string;
  mode?: "auto" | "manual" | string;
  manualInstallments?: ManualInstallment[];
  totalInterest?: number;
  finalTotal?: number;
  remainingAmount?: number;
  installmentAmount?: number;
  interestRatio?: number;
  requiredAmount?: number;
  manualSum?: number;
  isFullyCovered?: boolean;
  /** Interest forgiven so far by early settlement. */
  forgivenAmount?: number;
  installments?: Installment[];
  [field: string]: unknown;
}

/** The document of an instalment sale as the instalment operations change it. */
export interface InstallmentSaleDocument {
  isInstallment?: boolean;
  installmentData?: InstallmentData;
  calculations?: InvoiceCalculations;
  paymentData?: PaymentRecord[];
  withCheque?: boolean;
  dateType?: string;
  [field: string]: unknown;
}

/** What the instalment writes answer: the document with the paid state. */
export interface InstallmentSaleAnswer extends InstallmentSaleDocument {
  isPaid: boolean;
}

export interface InstallmentPaymentAnswer extends InstallmentSaleAnswer {
  /** The payment just recorded. */
  payment: PaymentRecord;
}

export interface UnpaidInstallment extends SaleCustomerFields {
  id: string;
  number: number;
  amount: number;
  paidAmount: number;
  remaining: number;
  dueDate: string;
  /** Empty unless the instalment holds a cheque. */
  chequeDueDate: string;
  chequeNumber: string;
}

export interface InstallmentPaymentInput {
  amount: unknown;
  date?: string | null;
  method?: string | null;
  description?: string | null;
}

export interface InstallmentChequeInput {
  isSubmitted?: unknown;
  cheque?: Partial<PaymentCheque> | null;
  date?: string | null;
}

export interface InstallmentGroupChequeInput extends InstallmentChequeInput {
  chequeGroupId?: string | null;
  chequeAmount?: unknown;
}

export interface InstallmentSaleCustomer {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
}

export interface InstallmentSaleRow extends InstallmentSaleDocument, InvoiceColumns {
  installmentData: InstallmentData;
  customer: InstallmentSaleCustomer | null;
  stats: { totalInstallments: number; paidInstallments: number; remainingInstallments: number };
}

export type PagedResult<T> = Page<T>;
