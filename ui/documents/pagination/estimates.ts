// Row height estimates: how tall a row will print before it is rendered, from its text and
// the measured base height and characters per line of its kind.
import type { PageDimensions, RowKindDefaults } from "./types";

export function lineCount(length: number, charsPerLine: number): number {
  return Math.max(1, Math.ceil(length / Math.max(1, charsPerLine)));
}

function kindBase(dims: PageDimensions, kind: string, defaults: Readonly<Record<string, RowKindDefaults>>): number {
  return dims.rowHeights[kind] ?? defaults[kind]?.base ?? 24;
}

function kindChars(dims: PageDimensions, kind: string, defaults: Readonly<Record<string, RowKindDefaults>>): number {
  return dims.charsPerLine[kind] ?? defaults[kind]?.charsPerLine ?? 40;
}

/** A report row of a kind with (or without) text: each wrapped line past the first adds the
 * base less 10, at least 10. */
export function estimateReportRow(
  kind: string,
  text: string | null | undefined,
  dims: PageDimensions,
  defaults: Readonly<Record<string, RowKindDefaults>>,
): number {
  const base = kindBase(dims, kind, defaults);
  if (text === null || text === undefined) return base;
  const lines = lineCount(text.length, kindChars(dims, kind, defaults));
  return base + (lines - 1) * Math.max(10, base - 10);
}

export interface InvoiceItemText {
  description: string;
  extraDescriptions?: readonly string[];
}

/** An invoice item: its description lines and, when shown, each non-empty extra line. */
export function estimateInvoiceItem(
  item: InvoiceItemText,
  base: number,
  lineHeight: number,
  charsPerLine: number,
  showItemDescription: boolean,
): number {
  const descriptionLines = lineCount(Math.max(1, item.description.length), charsPerLine);
  let extraLines = 0;
  let extraRows = 0;
  if (showItemDescription) {
    for (const extra of item.extraDescriptions ?? []) {
      const trimmed = extra.trim();
      if (!trimmed) continue;
      extraRows += 1;
      extraLines += lineCount(trimmed.length, charsPerLine);
    }
  }
  return base + (descriptionLines + extraLines - 1) * lineHeight + 2 * extraRows;
}

export interface InvoicePaymentText {
  isCheque: boolean;
  description?: string;
  dueDate?: string;
  chequeNumber?: string;
  payee?: string;
  payer?: string;
  bank?: string;
}

/** A payment row of the invoice table; a cheque spells out its details and takes two lines at
 * least. */
export function estimateInvoicePayment(
  payment: InvoicePaymentText,
  base: number,
  lineHeight: number,
  charsPerLine: number,
  showDescription: boolean,
): number {
  let lines: number;
  if (payment.isCheque) {
    const text = [payment.description, payment.dueDate, payment.chequeNumber, payment.payee, payment.payer, payment.bank]
      .filter((part) => part !== undefined && part !== "")
      .join("  ");
    lines = Math.max(2, Math.ceil(text.length / Math.max(1, charsPerLine)));
  } else {
    lines = 1;
    if (showDescription && payment.description) lines += lineCount(payment.description.length, charsPerLine);
  }
  const sampleLines = showDescription ? 2 : 1;
  return Math.max(14, base + (lines - sampleLines) * lineHeight);
}

export interface InstalmentChequeText {
  number: string | number;
  dueDate?: string;
  chequeNumber?: string;
  bank?: string;
  payer?: string;
  payee?: string;
}

/** The text of an instalment's cheque row, as it prints. */
export function instalmentChequeText(cheque: InstalmentChequeText): string {
  const parts = [`چک قسط ${cheque.number}`];
  if (cheque.dueDate) parts.push(`سررسید: ${cheque.dueDate}`);
  if (cheque.chequeNumber) parts.push(`شماره: ${cheque.chequeNumber}`);
  if (cheque.bank) parts.push(`بانک: ${cheque.bank}`);
  if (cheque.payer) parts.push(`صاحب چک : ${cheque.payer}`);
  if (cheque.payee) parts.push(`در وجه: ${cheque.payee}`);
  return parts.join("  ");
}

export function estimateInstalmentCheque(cheque: InstalmentChequeText, base: number, lineHeight: number, charsPerLine: number): number {
  return base + (lineCount(instalmentChequeText(cheque).length, charsPerLine) - 1) * lineHeight;
}
