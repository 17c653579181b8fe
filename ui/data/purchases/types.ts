// The purchase invoice: searchable fields in columns of `purchases`, the rest of the document
// as JSON in `data`.
import type { Page } from "../db/paging";
import type { LineItem } from "../format";
import type { PaymentRecord } from "../invoices/paymentRecords";

export interface PurchaseCalculations {
  subtotal?: number;
  discountAmount?: number;
  amountAfterDiscount?: number;
  taxAmount?: number;
  total?: number;
  actualPaid?: number;
  debt?: number;
  [field: string]: unknown;
}

export interface PurchaseBankDetails {
  holderName: string;
  bankName: string;
  card: string;
  iban: string;
  account: string;
}

/** Every field of a purchase that is not a column. */
export interface PurchaseDocument {
  /** Creation day, "YYYY-MM-DD" by the clock in UTC. */
  date?: string;
  dateType?: "fa" | "en" | "ar" | string;
  dueDate?: string;
  paidDate?: string | null;
  items?: LineItem[];
  discountType?: "fixed" | "percentage" | string;
  discountValue?: number | string;
  taxRate?: number | string;
  notes?: string;
  bankDetails?: PurchaseBankDetails | null;
  paymentData?: PaymentRecord[];
  calculations?: PurchaseCalculations;
  withCheque?: boolean;
  isClose?: boolean;
  [field: string]: unknown;
}

/** The supplier as a purchase carries it (the supplier step puts the stored id on it). */
export interface PurchaseSupplierInput {
  id?: string | null;
  name?: string | null;
  phone?: string | number | null;
  address?: string | null;
  nationalCode?: string | number | null;
  [field: string]: unknown;
}

export interface PurchaseInput extends PurchaseDocument {
  id?: string;
  purchaseNumber?: string | number | null;
  supplier?: PurchaseSupplierInput | null;
  supplierId?: string | null;
  issueDate?: string | null;
  currency?: string | null;
  isPaid?: boolean | number;
}

export interface PurchaseRow {
  id: string;
  purchaseNumber: string | null;
  supplierId: string | null;
  issueDate: string | null;
  currency: string | null;
  isPaid: number | null;
  data: string | null;
}

/** The supplier as the purchase list shows it. */
export interface PurchaseListSupplier {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
}

/** The supplier as one purchase shows it: the row and every field of its own `data`. */
export interface PurchaseSupplier extends PurchaseListSupplier {
  nationalCode: string;
  address: string;
  [field: string]: unknown;
}

/** A purchase as it is read: document and columns together, `isPaid` as a boolean. */
export interface Purchase extends PurchaseDocument {
  id: string;
  purchaseNumber: string | null;
  supplierId: string | null;
  issueDate: string | null;
  currency: string | null;
  isPaid: boolean;
  calculations: PurchaseCalculations;
  items: LineItem[];
  paymentData: PaymentRecord[];
  supplier: PurchaseSupplier | PurchaseListSupplier | { id: string } | null;
}

/** What a write answers: the stored document with the column fields. */
export interface StoredPurchase extends PurchaseDocument {
  id: string;
  purchaseNumber: string;
  supplierId: string;
  issueDate: string;
  currency: string;
  supplier?: PurchaseSupplierInput | null;
  isPaid: boolean;
}

/** The document after its payments changed: amounts and paid state recomputed. */
export interface RecomputedPurchase extends PurchaseDocument {
  calculations: PurchaseCalculations;
  paymentData: PaymentRecord[];
  isPaid: boolean;
  debt: number;
}

export type PurchasePage = Page<Purchase>;

export interface PurchaseStatsFigures {
  total: number;
  /** Sums of amounts; over several currencies they are not added up (null). */
  totalAmount: number | null;
  paidAmount: number | null;
  unpaidAmount: number | null;
  paidCount: number;
  partiallyPaidCount: number;
  unpaidCount: number;
}

export interface CurrencyPurchaseStats extends PurchaseStatsFigures {
  currency: string;
  totalAmount: number;
  paidAmount: number;
  unpaidAmount: number;
}

export interface PurchaseStats {
  overall: PurchaseStatsFigures;
  byCurrency: Record<string, CurrencyPurchaseStats>;
}

export type PurchaseSortKey = "date" | "purchaseNumber" | "total" | "debt";

/** Refusal of a delete that would take away what a transferred cheque stands on. */
export interface TransferredChequeRefusal {
  error: "cheque_transferred";
}
