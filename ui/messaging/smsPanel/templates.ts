// The three fixed message templates and how a message is built from one.
import { formatCurrency, toPersianDate } from "../../data/format";

export type SmsTemplateId = "debt" | "invoice" | "thankyou";

export interface SmsTemplate {
  id: SmsTemplateId;
  title: string;
  description: string;
  needsInvoice: boolean;
  bulkAllowed: boolean;
  lines: readonly string[];
}

export const SMS_TEMPLATES: readonly SmsTemplate[] = [
  {
    id: "debt",
    title: "یادآوری بدهی مشتری",
    description: "یادآوری مانده بدهی به‌روز از روی دفتر حساب مشتری",
    needsInvoice: false,
    bulkAllowed: true,
    lines: ["مشتری گرامی {name}،", "بدهی شما تا تاریخ {today} مبلغ {debt} می‌باشد. لطفاً نسبت به پرداخت اقدام فرمایید."],
  },
  {
    id: "invoice",
    title: "خلاصه فاکتور",
    description: "خلاصه فاکتور انتخابی: مبلغ کل، پرداختی و مانده بدهی",
    needsInvoice: true,
    bulkAllowed: false,
    lines: [
      "مشتری گرامی {name}،",
      "فاکتور شماره {invoiceNumber} به تاریخ {invoiceDate} صادر گردید.",
      "مبلغ کل: {total}",
      "پرداخت‌شده: {paid}",
      "مانده بدهی: {debt}",
    ],
  },
  {
    id: "thankyou",
    title: "تشکر از پرداخت",
    description: "تشکر بابت دریافت پرداخت فاکتور انتخابی",
    needsInvoice: true,
    bulkAllowed: false,
    lines: ["مشتری گرامی {name}،", "پرداخت شما به مبلغ {paid} بابت فاکتور شماره {invoiceNumber} دریافت گردید. سپاس از اعتماد شما."],
  },
];

export function templateById(id: SmsTemplateId): SmsTemplate {
  return SMS_TEMPLATES.find((t) => t.id === id) ?? SMS_TEMPLATES[0]!;
}

/** What a message reads of the invoice it is about. */
export interface SmsInvoiceFacts {
  invoiceNumber?: string | null;
  issueDate?: string | null;
  currency?: string | null;
  calculations?: { total?: unknown; actualPaid?: unknown; debt?: unknown } | null;
}

export interface SmsMessageInput {
  templateId: SmsTemplateId;
  name: string;
  signature: string;
  /** The customer's debt text (empty when the customer owes nothing). */
  debtText: string;
  invoice?: SmsInvoiceFacts | null;
  /** Today, for `{today}`. */
  now?: Date;
}

export const SIGNATURE_LEAD = "با احترام ";

const amountOf = (value: unknown): number | string | null => (typeof value === "number" || typeof value === "string" ? value : null);

/** The customer's positive balances, each in its currency, joined with " و ". */
export function debtText(balances: Readonly<Record<string, number>> | null | undefined): string {
  return Object.entries(balances ?? {})
    .filter(([, amount]) => Number(amount) > 0)
    .map(([currency, amount]) => formatCurrency(amount, currency))
    .join(" و ");
}

/** The message of a template with its placeholders filled, then the signature line when there
 * is a signature name. A placeholder the template does not know stays as typed. */
export function buildSmsText(input: SmsMessageInput): string {
  const invoice = input.invoice ?? null;
  const currency = invoice?.currency || "IRT";
  const money = (value: unknown) => formatCurrency(amountOf(value), currency);
  const values: Record<string, string> = {
    name: input.name ?? "",
    company: input.signature ?? "",
    today: toPersianDate(input.now ?? new Date()),
    debt: invoice ? money(invoice.calculations?.debt) : input.debtText || "-",
    total: invoice ? money(invoice.calculations?.total) : "-",
    paid: invoice ? money(invoice.calculations?.actualPaid) : "-",
    invoiceNumber: invoice?.invoiceNumber || "-",
    invoiceDate: invoice?.issueDate || "-",
  };
  const body = templateById(input.templateId)
    .lines.join("\n")
    .replace(/\{(\w+)\}/g, (whole, key: string) => (Object.hasOwn(values, key) ? values[key]! : whole));
  return input.signature ? `${body}\n${SIGNATURE_LEAD}${input.signature}` : body;
}

/** The signature: typed on this visit, else `smsCompanyName` when the settings hold that key at
 * all, else `companyName`, else empty. */
export function signatureName(typed: string | null, settings: Readonly<Record<string, unknown>> | null): string {
  if (typed !== null) return typed;
  if (settings && Object.hasOwn(settings, "smsCompanyName")) return String(settings.smsCompanyName ?? "");
  const company = settings?.companyName;
  return typeof company === "string" ? company : "";
}

export const RECENT_MS = 604_800_000;
export const RECENT_DAYS = 7;

/** Less than seven days before now. */
export function isRecent(sentAt: string | null | undefined, now: number = Date.now()): boolean {
  if (!sentAt) return false;
  const at = Date.parse(sentAt);
  return Number.isFinite(at) && now - at < RECENT_MS;
}
