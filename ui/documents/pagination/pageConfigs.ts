// Each paginated page's row kinds, default heights and characters per line, the sample text
// its cells are measured with, and the key whose change measures it again.
import type { ReportLayoutConfig } from "./useReportLayout";
import type { RowKindDefaults } from "./types";

export const INVOICE_SAMPLE_TEXT = "نمونه شرح کالا برای اندازه‌گیری ظرفیت سلول جدول";

export const INVOICE_MAIN_DEFAULTS: Readonly<Record<string, RowKindDefaults>> = Object.freeze({
  row: { base: 24, charsPerLine: 40 },
  "payment-row": { base: 26, charsPerLine: 40 },
});
export const INVOICE_LINE_HEIGHT = 16;

export const INVOICE_INSTALMENT_DEFAULTS: Readonly<Record<string, RowKindDefaults>> = Object.freeze({
  "inst-row": { base: 24, charsPerLine: 40 },
  "inst-cheque-row": { base: 26, charsPerLine: 60 },
});
export const INSTALMENT_LINE_HEIGHT = 14;

export function invoiceCacheKey(templateId: string, paperSize: string, displayOptions: unknown): string {
  return `${templateId}-${paperSize}-${JSON.stringify(displayOptions)}`;
}

export function instalmentCacheKey(mainKey: string): string {
  return `installments-${mainKey}`;
}

const STATEMENT_SAMPLE_TEXT = "نمونه کالا برای اندازه‌گیری جهت محاسبه ارتفاع فاکتور";

export const CUSTOMER_STATEMENT_LAYOUT: ReportLayoutConfig = Object.freeze({
  defaults: Object.freeze({
    "invoice-row": { base: 32, charsPerLine: 30 },
    "item-row": { base: 24, charsPerLine: 30 },
    "payment-row": { base: 24, charsPerLine: 30 },
    "manual-row": { base: 28, charsPerLine: 30 },
  }),
  sampleText: STATEMENT_SAMPLE_TEXT,
});

export const SUPPLIER_STATEMENT_LAYOUT: ReportLayoutConfig = Object.freeze({
  defaults: Object.freeze({
    "purchase-row": { base: 32, charsPerLine: 30 },
    "item-row": { base: 24, charsPerLine: 30 },
    "payment-row": { base: 24, charsPerLine: 30 },
    "manual-row": { base: 28, charsPerLine: 30 },
  }),
  sampleText: STATEMENT_SAMPLE_TEXT,
});

/** The texts statement rows are estimated with. */
export const statementHeaderText = (number: string) => `فاکتور فروش شماره ${number}`;
export const supplierStatementHeaderText = (number: string) => `فاکتور خرید شماره ${number}`;
export const STATEMENT_PAYMENT_TEXT = "پرداختی (فاکتور ۱۲۳)";
export const SUPPLIER_STATEMENT_PAYMENT_TEXT = "پرداختی (فاکتور خرید ۱۲۳)";

export const statementCacheKey = (detailed: boolean) => `statement-${detailed}`;
export const supplierStatementCacheKey = (detailed: boolean) => `supplier-statement-${detailed}`;

/** Rows of other currencies take the party row's measured height, so they share its kind. */
export const DEBTS_BALANCES_LAYOUT: ReportLayoutConfig = Object.freeze({
  defaults: Object.freeze({
    "party-row": { base: 24, charsPerLine: 40 },
    "bank-row": { base: 24, charsPerLine: 40 },
    "section-row": { base: 24, charsPerLine: 40 },
  }),
  sampleText: "نمونه متن برای اندازه‌گیری عرض و ارتفاع سلول جدول",
});
export const DEBTS_SUPPLIERS_SECTION = "تامین‌کنندگان";
export const DEBTS_CUSTOMERS_SECTION = "مشتریان";
export const DEBTS_BALANCES_CACHE_KEY = "debts-balances";

export const LEDGER_LAYOUT: ReportLayoutConfig = Object.freeze({
  defaults: Object.freeze({
    "ledger-row": { base: 26, charsPerLine: 30 },
    "bank-row": { base: 22, charsPerLine: 30 },
    "item-row": { base: 24, charsPerLine: 30 },
  }),
  sampleText: "نمونه شرح کالا برای اندازه‌گیری ارتفاع ردیف دفتر معین",
});
export const LEDGER_BANK_PREFIX = "اطلاعات بانکی: ";
export const ledgerCacheKey = (switches: readonly boolean[]) => `ledger-${switches.join("-")}`;
