// The new invoice form's state: one record that is also the draft and the base of the saved
// invoice, and its initial values from the settings.
import { createEmptyLineItem, DEFAULT_CALENDAR, DEFAULT_CURRENCY, getTodayDate, type DiscountType } from "../../data/format";
import type { PaymentRecord } from "../../data/invoices";
import type { UserSettings } from "../../data/settings";
import { FALLBACK_UNIT, type EditorLine } from "../lineItems/editorLine";

// A type rather than an interface, so that it fits the document's open customer record.
export type FormCustomer = {
  name: string;
  phone: string;
  address: string;
  nationalCode: string;
  id: string;
};

export interface InvoiceFormState {
  customer: FormCustomer;
  items: EditorLine[];
  discountType: DiscountType;
  discountValue: number;
  taxRate: number;
  paperSize: string;
  notes: string;
  issueDate: string;
  dueDate: string;
  paidDate: string;
  isPaid: boolean;
  paymentData: PaymentRecord[];
  showPaymentInfo: boolean;
  selectedBankAccount: string[];
  templateId: string;
  currency: string;
  dateType: string;
}

export const EMPTY_CUSTOMER: Readonly<FormCustomer> = Object.freeze({ name: "", phone: "", address: "", nationalCode: "", id: "" });

/** The unit new lines start with: the settings' default unit, else "عدد". */
export function defaultUnitOf(settings: UserSettings | null): string {
  const unit = settings?.defaultUnit;
  return typeof unit === "string" && unit.trim() !== "" ? unit : FALLBACK_UNIT;
}

/** The settings' default bank account, when it is one of the stored accounts. */
function defaultBankId(settings: UserSettings | null): string | null {
  const id = settings?.defaultBankId;
  if (!id || !Array.isArray(settings?.bankDetails)) return null;
  return settings.bankDetails.some((account) => account.id === id) ? id : null;
}

export function initialInvoiceForm(settings: UserSettings | null, now: Date = new Date()): InvoiceFormState {
  const calendar = settings?.locale || DEFAULT_CALENDAR;
  const bank = defaultBankId(settings);
  return {
    customer: { ...EMPTY_CUSTOMER },
    items: [createEmptyLineItem(defaultUnitOf(settings))],
    discountType: "fixed",
    discountValue: 0,
    taxRate: 0,
    paperSize: "A5",
    notes: "",
    issueDate: getTodayDate(calendar, now),
    dueDate: "",
    paidDate: "",
    isPaid: false,
    paymentData: [],
    showPaymentInfo: bank !== null,
    selectedBankAccount: bank !== null ? [bank] : [],
    templateId: settings?.templateId || "default",
    currency: settings?.currency || DEFAULT_CURRENCY,
    dateType: calendar,
  };
}
