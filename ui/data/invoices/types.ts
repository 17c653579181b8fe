// The sales invoice (and the instalment sale, an invoice with `isInstallment`): searchable
// fields in columns of `invoices`, the complete document as JSON in `data`.
import type { LineItem } from "../format";
import type { InvoiceAmounts } from "./arithmetic";
import type { PaymentRecord } from "./paymentRecords";

export interface InvoiceCalculations extends Partial<InvoiceAmounts> {
  actualPaid?: number;
  debt?: number;
  /** Instalment sales: the cash total of the lines. */
  cashPrice?: number;
  [field: string]: unknown;
}

/** What the invoice rules read of an instalment plan; its owner keeps the rest. */
export interface InstallmentDataRef {
  finalTotal?: unknown;
  installments?: unknown[];
  [field: string]: unknown;
}

/** The customer as a document carries it (the party step puts the stored id on it). */
export interface InvoiceCustomerInput {
  id?: string | null;
  name?: string | null;
  phone?: string | null;
  [field: string]: unknown;
}

/** Every field of the invoice that is not a column. */
export interface InvoiceDocument {
  /** The day the invoice was created, "YYYY-MM-DD" in UTC. */
  date?: string;
  items?: LineItem[];
  discountType?: "fixed" | "percentage" | string;
  discountValue?: number | string;
  taxRate?: number | string;
  calculations?: InvoiceCalculations;
  paymentData?: PaymentRecord[];
  withCheque?: boolean;
  isClose?: boolean;
  dueDate?: string;
  paidDate?: string | null;
  notes?: string;
  showPaymentInfo?: boolean;
  selectedBankAccount?: string[];
  dateType?: "fa" | "en" | "ar" | string;
  templateId?: string;
  paperSize?: string;
  displayOptions?: Record<string, unknown>;
  /** Present, and equal to the number, only on an invoice numbered by hand. */
  invoiceNumberOverride?: string;
  isInstallment?: boolean;
  installmentData?: InstallmentDataRef;
  [field: string]: unknown;
}

/** An invoice as it is given to be stored or changed. */
export interface InvoiceInput extends InvoiceDocument {
  id?: string;
  invoiceNumber?: string | null;
  customer?: InvoiceCustomerInput | null;
  customerId?: string | null;
  issueDate?: string | null;
  currency?: string | null;
  isPaid?: boolean | number;
}

export interface InvoiceRow {
  id: string;
  invoiceNumber: string | null;
  customerId: string | null;
  issueDate: string | null;
  currency: string | null;
  isPaid: number | null;
  data: string | null;
}

/** The customer as the invoice list shows it. */
export interface InvoiceListCustomer {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
}

/** The customer as one invoice shows it: the row and every field of its own `data`. */
export interface InvoiceCustomer extends InvoiceListCustomer {
  nationalCode: string;
  address: string;
  [field: string]: unknown;
}

/** A sale and its customer as the lists of its instalments and its cheques show them. */
export interface SaleCustomerFields {
  invoiceId: string;
  invoiceNumber: string;
  customerId: string;
  customerName: string;
  customerPhone: string;
  customerSecondPhone: string;
  customerLocalPhone: string;
  currency: string | null;
}

/** The columns of an invoice as the reads answer them, `isPaid` as a boolean. */
export interface InvoiceColumns {
  id: string;
  invoiceNumber: string | null;
  customerId: string | null;
  issueDate: string | null;
  currency: string | null;
  isPaid: boolean;
}

/** An invoice as it is read, but for its customer: columns and document together, with
 * `calculations`, `items` and `paymentData` always present. */
export interface InvoiceBase extends InvoiceDocument, InvoiceColumns {
  calculations: InvoiceCalculations;
  items: LineItem[];
  paymentData: PaymentRecord[];
}

/** An invoice as it is read: columns and document together, `isPaid` as a boolean. */
export interface Invoice extends InvoiceBase {
  customer: InvoiceCustomer | InvoiceListCustomer | InvoiceCustomerInput | null;
}

/** What a write answers: the stored document with the column fields. */
export interface StoredInvoice extends InvoiceDocument {
  id: string;
  invoiceNumber: string | null;
  issueDate: string | null;
  currency: string | null;
  customer?: InvoiceCustomerInput | null;
  customerId?: string | null;
  isPaid: boolean;
}

/** The document after a payment changed: amounts and paid state recomputed. */
export interface RecomputedInvoice extends InvoiceDocument {
  calculations: InvoiceCalculations;
  paymentData: PaymentRecord[];
  isPaid: boolean;
  debt: number;
}

export type { Page } from "../db/paging";
