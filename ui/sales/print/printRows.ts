// The rows the print page paginates: the main pages' lines then payments, the instalment
// pages' instalments each followed by its cheque; their height estimates and keys.
import { isChequePayment, type Invoice } from "../../data/invoices";
import type { Installment } from "../../data/instalments";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import {
  estimateInstalmentCheque,
  estimateInvoiceItem,
  estimateInvoicePayment,
  INSTALMENT_LINE_HEIGHT,
  INVOICE_INSTALMENT_DEFAULTS,
  INVOICE_LINE_HEIGHT,
  INVOICE_MAIN_DEFAULTS,
  type PageDimensions,
} from "../../documents/pagination";
import { isSheetPaper } from "../../documents/print";
import type { InstallmentPageRow, TemplateRow } from "../templates";

type RowOptions = Pick<DisplayOptions, "showCustomerPayments" | "showItemDescription" | "showCustomerPaymentsDesc" | "showInstallments">;

export function mainRowsOf(invoice: Pick<Invoice, "items" | "paymentData">, options: RowOptions): TemplateRow[] {
  const rows: TemplateRow[] = (invoice.items ?? []).map((item, originalIndex) => ({ kind: "item", item, originalIndex }));
  if (options.showCustomerPayments) {
    (invoice.paymentData ?? []).forEach((payment, originalIndex) => {
      rows.push({ kind: "payment", payment, originalIndex });
    });
  }
  return rows;
}

export function instalmentsOf(invoice: Pick<Invoice, "isInstallment" | "installmentData">): Installment[] {
  if (invoice.isInstallment !== true) return [];
  const list = invoice.installmentData?.installments;
  return Array.isArray(list) ? (list.filter((inst) => typeof inst === "object" && inst !== null) as Installment[]) : [];
}

function hasCheque(inst: Installment): boolean {
  const cheque = inst.cheque;
  return (
    inst.isCheque === true || (typeof cheque === "object" && cheque !== null && Boolean(cheque.number || cheque.bankName || cheque.dueDate))
  );
}

/** Instalment pages exist only on sheet paper, for an instalment sale with instalments, with
 * the schedule switched on. */
export function instalmentRowsOf(
  invoice: Pick<Invoice, "isInstallment" | "installmentData">,
  options: RowOptions,
  paperSize: string,
): InstallmentPageRow[] {
  if (!options.showInstallments || !isSheetPaper(paperSize)) return [];
  const rows: InstallmentPageRow[] = [];
  instalmentsOf(invoice).forEach((inst, i) => {
    const id = inst.id || String(i);
    rows.push({ key: `inst-${id}-${i}`, inst, showRow: true, showCheque: false });
    if (hasCheque(inst)) rows.push({ key: `cheque-${id}-${i}`, inst, showRow: false, showCheque: true });
  });
  return rows;
}

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

/** A row's identity: a line with longer texts in the same place is a different row. */
export function mainRowKey(row: TemplateRow): string {
  if (row.kind === "item") {
    const { item } = row;
    return `i${row.originalIndex}:${item.id}:${item.description.length}:${(item.extraDescriptions ?? []).map((d) => d.length).join(",")}`;
  }
  const { payment } = row;
  return `p${row.originalIndex}:${payment.id ?? ""}:${text(payment.description).length}:${payment.cheque ? JSON.stringify(payment.cheque).length : 0}`;
}

export function instalmentRowKey(row: InstallmentPageRow): string {
  return `${row.key}:${row.inst.cheque ? JSON.stringify(row.inst.cheque).length : 0}`;
}

export function estimateMainRow(row: TemplateRow, dims: PageDimensions, options: RowOptions): number {
  const lineHeight = dims.lineHeight ?? INVOICE_LINE_HEIGHT;
  if (row.kind === "item") {
    const base = dims.rowHeights.row ?? INVOICE_MAIN_DEFAULTS.row!.base;
    const chars = dims.charsPerLine.row ?? INVOICE_MAIN_DEFAULTS.row!.charsPerLine;
    return estimateInvoiceItem(
      { description: text(row.item.description), extraDescriptions: row.item.extraDescriptions },
      base,
      lineHeight,
      chars,
      options.showItemDescription,
    );
  }
  const base = dims.rowHeights["payment-row"] ?? INVOICE_MAIN_DEFAULTS["payment-row"]!.base;
  const chars = dims.charsPerLine["payment-row"] ?? INVOICE_MAIN_DEFAULTS["payment-row"]!.charsPerLine;
  const { payment } = row;
  return estimateInvoicePayment(
    {
      isCheque: isChequePayment(payment),
      description: text(payment.description),
      dueDate: text(payment.cheque?.dueDate),
      chequeNumber: text(payment.cheque?.number),
      payee: text(payment.cheque?.payeeName),
      payer: text(payment.cheque?.payerName),
      bank: text(payment.cheque?.bankName),
    },
    base,
    lineHeight,
    chars,
    options.showCustomerPaymentsDesc,
  );
}

export function estimateInstalmentRow(row: InstallmentPageRow, dims: PageDimensions): number {
  if (row.showRow) return dims.rowHeights["inst-row"] ?? INVOICE_INSTALMENT_DEFAULTS["inst-row"]!.base;
  const base = dims.rowHeights["inst-cheque-row"] ?? INVOICE_INSTALMENT_DEFAULTS["inst-cheque-row"]!.base;
  const chars = dims.charsPerLine["inst-cheque-row"] ?? INVOICE_INSTALMENT_DEFAULTS["inst-cheque-row"]!.charsPerLine;
  const cheque = row.inst.cheque;
  return estimateInstalmentCheque(
    {
      number: row.inst.number ?? "",
      dueDate: text(cheque?.dueDate),
      chequeNumber: text(cheque?.number),
      bank: text(cheque?.bankName),
      payer: text(cheque?.payerName),
      payee: text(cheque?.payeeName),
    },
    base,
    dims.lineHeight ?? INSTALMENT_LINE_HEIGHT,
    chars,
  );
}
