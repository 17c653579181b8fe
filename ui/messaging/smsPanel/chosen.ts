// What the single mode has chosen: a customer (from the search) and an invoice.
import type { Balances } from "../../data/ledger";
import type { LastSmsInfo } from "../../data/sms";
import type { SmsInvoiceFacts } from "./templates";

export interface SmsParty {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
}

export interface ChosenCustomer {
  party: SmsParty;
  balances: Balances;
  last: LastSmsInfo | null;
}

export interface ChosenInvoice extends SmsInvoiceFacts {
  id: string;
  customer: SmsParty | null;
}

const text = (v: unknown): string => (v === null || v === undefined ? "" : String(v));

/** The party fields a message needs, from a customer record of any read. */
export function smsParty(value: unknown): SmsParty | null {
  if (typeof value !== "object" || value === null) return null;
  const p = value as Record<string, unknown>;
  return { id: text(p.id), name: text(p.name), phone: text(p.phone), secondPhone: text(p.secondPhone), localPhone: text(p.localPhone) };
}

/** An invoice of any read, as the message uses it. */
export function chosenInvoice(invoice: Record<string, unknown>): ChosenInvoice {
  const calc = (invoice.calculations ?? {}) as Record<string, unknown>;
  return {
    id: text(invoice.id),
    invoiceNumber: text(invoice.invoiceNumber),
    issueDate: text(invoice.issueDate),
    currency: text(invoice.currency),
    calculations: { total: calc.total, actualPaid: calc.actualPaid, debt: calc.debt },
    customer: smsParty(invoice.customer),
  };
}
