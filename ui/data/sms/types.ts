// The history of text-message send attempts (table `sms_history`).
import type { Page } from "../db/paging";

export type SmsStatus = "sent" | "failed";

export interface SmsHistoryEntry {
  id: string;
  customerId: string | null;
  invoiceId: string | null;
  customerName: string;
  /** In the normalised form of the phone helpers. */
  phone: string;
  /** "debt", "invoice" or "thankyou". */
  templateId: string;
  templateTitle: string;
  text: string;
  status: SmsStatus | string;
  error: string | null;
  /** ISO-8601 UTC with milliseconds and "Z": such texts order in time. */
  sentAt: string;
}

export type SmsHistoryInput = Partial<{ [K in keyof SmsHistoryEntry]: SmsHistoryEntry[K] | null }>;

export type SmsHistoryPage = Page<SmsHistoryEntry>;

export interface LastSmsInfo {
  /** The newest sent message of any kind. */
  lastSentAt: string | null;
  lastTemplateTitle: string;
  /** The newest sent message of the asked template (and invoice, when one is asked). */
  matchingSentAt: string | null;
}
