// What a template receives for one page box: the print page and the gallery fill it, the
// template draws it. Plain data only.
import type { Invoice } from "../../data/invoices";
import type { LineItem } from "../../data/format";
import type { PaymentRecord } from "../../data/invoices";
import type { Installment } from "../../data/instalments";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import type { BankAccount, UserSettings } from "../../data/settings";
import type { PaperSize } from "../../documents/print";

/** A row of a main page: a line of the invoice, or one of its payments. */
export type TemplateItemRow = { kind: "item"; item: LineItem; originalIndex: number };
export type TemplatePaymentRow = { kind: "payment"; payment: PaymentRecord; originalIndex: number };
export type TemplateRow = TemplateItemRow | TemplatePaymentRow;

/** A row of an instalment page: the instalment line and/or the line of its cheque. */
export interface InstallmentPageRow {
  key: string;
  inst: Installment;
  showRow: boolean;
  showCheque: boolean;
}

/** The business images as displayable addresses. */
export interface TemplateAssets {
  logo: string | null;
  stamp: string | null;
  signature: string | null;
}

/** The business fields a template reads; the settings object has them all. */
export type TemplateSettings = Partial<
  Pick<
    UserSettings,
    | "companyName"
    | "address"
    | "phone"
    | "secondphone"
    | "localPhone"
    | "nationalCode"
    | "postalCode"
    | "email"
    | "website"
    | "whatsapp"
    | "instagram"
    | "telegram"
    | "bale"
    | "rubika"
    | "eita"
  >
> & { bankDetails?: BankAccount[] | null };

export interface InvoiceTemplateProps {
  pageItems: readonly TemplateRow[];
  invoiceData: Invoice;
  /** The business (name, contacts, bank accounts); null draws an empty header. */
  settings: TemplateSettings | null;
  assets: TemplateAssets;
  paperSize: PaperSize;
  isLastPage: boolean;
  /** From 0. */
  pageIndex: number;
  /** Main and instalment pages together. */
  totalPages: number;
  displayOptions: Partial<DisplayOptions> | null;
  isMeasurement: boolean;
  isInstallmentPage?: boolean;
  installmentPageItems?: readonly InstallmentPageRow[];
  isLastInstallmentPage?: boolean;
  installmentTotalPages?: number;
  /** From 1. */
  installmentCurrentPage?: number;
}

export interface InvoiceTemplate {
  id: string;
  name: string;
  /** The template prints payments as rows of its line table. */
  paymentUnits: boolean;
  component: (props: InvoiceTemplateProps) => React.ReactElement;
}
