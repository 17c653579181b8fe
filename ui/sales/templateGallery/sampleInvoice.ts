// The built-in invoice every template is drawn on in the gallery; never stored.
import type { LineItem } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import type { BankAccount } from "../../data/settings";
import type { TemplateRow } from "../templates";

const line = (id: string, description: string, extraDescriptions: string[], quantity: number, unitPrice: number): LineItem => ({
  id,
  description,
  extraDescriptions,
  quantity,
  unit: "",
  unitPrice,
  total: quantity * unitPrice,
  discountType: "fixed",
  discountValue: 0,
});

export const SAMPLE_INVOICE: Invoice = Object.freeze({
  id: "sample",
  invoiceNumber: "1402",
  customerId: null,
  issueDate: "۱۴۰۲/۱۲/۱۵",
  dueDate: "۱۴۰۳/۰۱/۱۵",
  currency: "IRT",
  isPaid: false,
  showPaymentInfo: true,
  selectedBankAccount: ["1"],
  discountType: "fixed",
  discountValue: 790000,
  taxRate: 9,
  customer: { name: "فروشگاه نمونه آرمان", phone: "۰۹۱۲۰۰۰۰۰۰۰", address: "تهران، خیابان نمونه، پلاک ۱" },
  items: [
    line("1", "محصول نمونه شماره یک با توضیحات نسبتاً بلند", ["نمونه توضیحات آیتم اول", " توضیحات دوما آیتم "], 2, 1500000),
    line("2", "محصول شماره دو", [], 1, 2500000),
    line("3", "خدمات مشاوره و پشتیبانی فنی", [], 3, 800000),
  ],
  paymentData: [{ date: "۱۴۰۳/۰۵/۰۱", amount: 3000000, description: "" }],
  notes: "این یک فاکتور نمونه برای پیش‌نمایش قالب‌ها می باشد.",
  calculations: {
    subtotal: 7900000,
    itemDiscounts: 0,
    discountAmount: 790000,
    amountAfterDiscount: 7110000,
    taxAmount: 639900,
    total: 7749900,
    actualPaid: 3000000,
    debt: 4749900,
  },
}) as Invoice;

/** The sample's options; the keys not given read as off. */
export const SAMPLE_DISPLAY_OPTIONS: Partial<DisplayOptions> = Object.freeze({
  showNotes: true,
  showPaymentInfo: true,
  showPaymentStamp: true,
  showCustomerPhone: true,
  showCustomerAddress: true,
  showCustomerNCode: true,
  showDueDate: true,
  showCompanyPhone: true,
  showCompanyAddress: true,
  showCustomerSignature: true,
  showItemDescription: true,
  showCustomerPayments: true,
  showCustomerPaymentsDesc: true,
  showTotalQuantity: true,
  showLogo: false,
  showSignature: false,
  showStamp: false,
  showCompanyLocalPhone: false,
  showCompanyWebsite: false,
  showCompanyEmail: false,
  showCustomerNameFirstPage: false,
});

/** Given to the templates only, so that the previews show the bank box. */
export const SAMPLE_BANK_ACCOUNT: BankAccount = Object.freeze({
  id: "1",
  bankName: "بانک نمونه",
  owner: "فروشگاه نمونه آرمان",
  card: "6037000000000000",
  account: "0100000000001",
  iban: "IR000000000000000000000001",
});

/** The sample's lines as the page's rows; no payment rows. */
export const SAMPLE_ROWS: readonly TemplateRow[] = SAMPLE_INVOICE.items.map((item, originalIndex) => ({
  kind: "item",
  item,
  originalIndex,
}));
