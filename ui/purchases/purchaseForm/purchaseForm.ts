// The purchase form's state, its start values on the new page and on the edit page.
import { createEmptyLineItem, getTodayDate, type DiscountType } from "../../data/format";
import type { PaymentRecord } from "../../data/invoices";
import type { Purchase, PurchaseBankDetails } from "../../data/purchases";
import type { FormCustomer } from "../../documents/invoiceForm/invoiceForm";
import type { EditorLine } from "../../documents/lineItems/editorLine";
import { normalizeBankDetails } from "./bankDetails";

/** The supplier as the form holds it: the customer fields of the sales form. */
export type FormSupplier = FormCustomer;

export interface PurchaseFormState {
  supplier: FormSupplier;
  bankDetails: PurchaseBankDetails | null;
  items: EditorLine[];
  discountType: DiscountType;
  discountValue: number;
  taxRate: number;
  notes: string;
  issueDate: string;
  dueDate: string;
  paidDate: string;
  isPaid: boolean;
  paymentData: PaymentRecord[];
  currency: string;
  dateType: string;
}

export const EMPTY_SUPPLIER: Readonly<FormSupplier> = Object.freeze({ name: "", phone: "", address: "", nationalCode: "", id: "" });

export interface PurchaseFormDefaults {
  currency: string;
  calendar: string;
  unit: string;
}

export function initialPurchaseForm(defaults: PurchaseFormDefaults, now: Date = new Date()): PurchaseFormState {
  return {
    supplier: { ...EMPTY_SUPPLIER },
    bankDetails: null,
    items: [createEmptyLineItem(defaults.unit) as EditorLine],
    discountType: "fixed",
    discountValue: 0,
    taxRate: 0,
    notes: "",
    issueDate: getTodayDate(defaults.calendar, now),
    dueDate: "",
    paidDate: "",
    isPaid: false,
    paymentData: [],
    currency: defaults.currency,
    dateType: defaults.calendar,
  };
}

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

const number = (value: unknown): number => {
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
};

/** The supplier fields a picked supplier (or a stored purchase's supplier) gives the form. */
export function formSupplierOf(party: Record<string, unknown> | null | undefined): FormSupplier {
  return {
    name: text(party?.name),
    phone: text(party?.phone),
    address: text(party?.address),
    nationalCode: text(party?.nationalCode),
    id: text(party?.id),
  };
}

/** The edit page's form: the stored purchase, its own bank details kept, every line with an id
 * and at least one line (new lines there carry no default unit). */
export function formFromPurchase(purchase: Purchase, defaults: PurchaseFormDefaults): PurchaseFormState {
  const stored = Array.isArray(purchase.items) ? purchase.items : [];
  const items = stored.map((line) => ({ ...line, id: line.id || crypto.randomUUID() }) as EditorLine);
  const supplier = formSupplierOf((purchase.supplier ?? null) as Record<string, unknown> | null);
  if (!supplier.id && purchase.supplierId) supplier.id = purchase.supplierId;
  return {
    supplier,
    bankDetails: normalizeBankDetails(purchase.bankDetails ?? null),
    items: items.length > 0 ? items : [createEmptyLineItem("") as EditorLine],
    discountType: purchase.discountType === "percentage" ? "percentage" : "fixed",
    discountValue: number(purchase.discountValue),
    taxRate: number(purchase.taxRate),
    notes: text(purchase.notes),
    issueDate: text(purchase.issueDate),
    dueDate: text(purchase.dueDate),
    paidDate: text(purchase.paidDate),
    isPaid: purchase.isPaid === true,
    paymentData: Array.isArray(purchase.paymentData) ? [...purchase.paymentData] : [],
    currency: text(purchase.currency) || defaults.currency,
    dateType: text(purchase.dateType) || defaults.calendar,
  };
}
