// The values a template derives once per page from what it receives: the options with their
// defaults, the paper mode and its text sizes, the business, the chosen bank account, the
// discount column, the currency symbol and the title.
import { calculateItemDiscountsTotal } from "../../data/invoices";
import { formatCurrencySymbol, readAmount } from "../../data/format";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import type { BankAccount } from "../../data/settings";
import { PRINT_FONT_FAMILY } from "../../documents/pagination";
import { TEMPLATE_TEXTS } from "./texts";
import type { InstallmentPageRow, InvoiceTemplateProps, TemplateRow } from "./types";

export interface TemplateTextSizes {
  base: number;
  small: number;
  tiny: number;
  large: number;
  medium: number;
}

export interface TemplateCompany {
  companyName: string;
  address: string;
  phone: string;
  secondphone: string;
  localPhone: string;
  nationalCode: string;
  postalCode: string;
  email: string;
  website: string;
}

export interface ResolvedTemplateProps extends Omit<InvoiceTemplateProps, "displayOptions"> {
  /** Every key given; a missing one reads as off. */
  options: Partial<DisplayOptions>;
  pageItems: readonly TemplateRow[];
  installmentPageItems: readonly InstallmentPageRow[];
  isInstallmentPage: boolean;
  isLastInstallmentPage: boolean;
  installmentTotalPages: number;
  installmentCurrentPage: number;
  isA5: boolean;
  sizes: TemplateTextSizes;
  company: TemplateCompany;
  bankAccounts: readonly BankAccount[];
  selectedAccount: BankAccount | null;
  withPayment: boolean;
  itemDiscountsTotal: number;
  showDiscountColumn: boolean;
  currencySymbol: string;
  invoiceTitle: string;
}

const A5_SIZES: TemplateTextSizes = Object.freeze({ base: 11, small: 10, tiny: 8, large: 18, medium: 14 });
const LARGE_SIZES: TemplateTextSizes = Object.freeze({ base: 14, small: 12, tiny: 10, large: 20, medium: 16 });

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

/** "فاکتور فروش اقساطی", "پیش فاکتور" (a payment list with nothing in it) or "فاکتور فروش". */
export function invoiceTitleOf(invoice: { isInstallment?: boolean; paymentData?: unknown }): string {
  if (invoice.isInstallment === true) return TEMPLATE_TEXTS.titleInstallment;
  if (Array.isArray(invoice.paymentData) && invoice.paymentData.length === 0) return TEMPLATE_TEXTS.titleProforma;
  return TEMPLATE_TEXTS.titleSale;
}

export function resolveTemplateProps(props: InvoiceTemplateProps, sizeOverrides?: Partial<TemplateTextSizes>): ResolvedTemplateProps {
  const options: Partial<DisplayOptions> = { ...(props.displayOptions ?? {}) };
  const isA5 = props.paperSize === "A5";
  const settings = props.settings ?? {};
  const bankAccounts = Array.isArray(settings.bankDetails) ? settings.bankDetails : [];
  const invoice = props.invoiceData;
  const chosenId = Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount[0] : undefined;
  const calculated = invoice.calculations?.itemDiscounts;
  const itemDiscountsTotal =
    calculated !== undefined && calculated !== null ? readAmount(calculated) : calculateItemDiscountsTotal(invoice.items);
  return {
    ...props,
    options,
    pageItems: props.pageItems ?? [],
    installmentPageItems: props.installmentPageItems ?? [],
    isLastPage: props.isLastPage === true,
    isMeasurement: props.isMeasurement === true,
    isInstallmentPage: props.isInstallmentPage === true,
    isLastInstallmentPage: props.isLastInstallmentPage === true,
    totalPages: props.totalPages || 1,
    installmentTotalPages: props.installmentTotalPages || 1,
    installmentCurrentPage: props.installmentCurrentPage || 1,
    isA5,
    sizes: { ...(isA5 ? A5_SIZES : LARGE_SIZES), ...sizeOverrides },
    company: {
      companyName: text(settings.companyName),
      address: text(settings.address),
      phone: text(settings.phone),
      secondphone: text(settings.secondphone),
      localPhone: text(settings.localPhone),
      nationalCode: text(settings.nationalCode),
      postalCode: text(settings.postalCode),
      email: text(settings.email),
      website: text(settings.website),
    },
    bankAccounts,
    selectedAccount: chosenId === undefined ? null : (bankAccounts.find((account) => account.id === chosenId) ?? null),
    withPayment: invoice.showPaymentInfo === true,
    itemDiscountsTotal,
    showDiscountColumn: itemDiscountsTotal > 0,
    currencySymbol: formatCurrencySymbol(invoice.currency),
    invoiceTitle: invoiceTitleOf(invoice),
  };
}

/** The templates' font: the loaded Vazirmatn, with the plain family as a fallback. */
export const TEMPLATE_FONT = `"${PRINT_FONT_FAMILY}", Vazirmatn, sans-serif`;
