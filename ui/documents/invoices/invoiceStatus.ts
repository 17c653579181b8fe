// What a row of the invoice table says of an invoice at a glance: its status badge (the first
// rule that matches) and the colour of its edge.
import type { Invoice } from "../../data/invoices";
import { toPersianNumber } from "../../data/format";
import { BADGE_TEXTS } from "./texts";

export type BadgeTone = "instalmentDone" | "instalment" | "paid" | "cheque" | "partial" | "waiting";

export interface InvoiceBadge {
  text: string;
  tone: BadgeTone;
}

/** The fields of an invoice the table reads. */
export type ListedInvoice = Pick<Invoice, "id" | "isPaid" | "paymentData"> &
  Partial<Pick<Invoice, "isInstallment" | "installmentData" | "withCheque" | "isClose">>;

interface InstalmentLike {
  isPaid?: unknown;
}

export function instalmentsOf(invoice: Pick<Invoice, "installmentData">): InstalmentLike[] {
  const list = invoice.installmentData?.installments;
  return Array.isArray(list) ? list.filter((i): i is InstalmentLike => typeof i === "object" && i !== null) : [];
}

export function paidInstalmentCount(invoice: Pick<Invoice, "installmentData">): number {
  return instalmentsOf(invoice).filter((i) => i.isPaid === true).length;
}

export function invoiceBadge(invoice: ListedInvoice): InvoiceBadge {
  if (invoice.isInstallment === true) {
    const count = instalmentsOf(invoice).length;
    const paid = paidInstalmentCount(invoice);
    if (paid === count) return { text: BADGE_TEXTS.instalmentsPaid, tone: "instalmentDone" };
    return { text: BADGE_TEXTS.instalments(toPersianNumber(paid), toPersianNumber(count)), tone: "instalment" };
  }
  if (invoice.isPaid) return { text: BADGE_TEXTS.paid, tone: "paid" };
  if (Array.isArray(invoice.paymentData) && invoice.paymentData.length > 0) {
    return invoice.withCheque === true ? { text: BADGE_TEXTS.cheque, tone: "cheque" } : { text: BADGE_TEXTS.partial, tone: "partial" };
  }
  return { text: BADGE_TEXTS.waiting, tone: "waiting" };
}

export type RowEdge = "instalment" | "cheque" | "none";

/** Instalment sales and invoices paid with cheques each carry their own edge colour. */
export function rowEdge(invoice: ListedInvoice): RowEdge {
  if (invoice.isInstallment === true) return "instalment";
  if (invoice.withCheque === true) return "cheque";
  return "none";
}
