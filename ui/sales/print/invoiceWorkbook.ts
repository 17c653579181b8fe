// The invoice as a workbook: one right-to-left sheet "فاکتور" laid out for reading: the
// business, the heading, the customer, the lines, the instalments, the payments, the totals,
// the note and the bank account. Amounts written as text use the Persian number form.
import type { Borders, Cell, Fill, Font, Row, Worksheet } from "exceljs";
import { formatCurrency, toPersianDigits, toPersianNumber } from "../../data/format";
import { isChequePayment, type Invoice } from "../../data/invoices";
import type { BankAccount } from "../../data/settings";
import { instalmentsOf } from "./printRows";
import { invoiceFigures, lineFigures } from "./invoiceFigures";
import { WORKBOOK_TEXTS as T } from "./workbookTexts";

type ExcelModule = typeof import("exceljs");

export const SHEET_NAME = "فاکتور";
const FONT = "Tahoma";
const NAME_FONT = "B Yekan";
const BORDER = "FFD1D5DB";
const DARK = "FF111827";
const GREY = "FF4B5563";
const SLATE = "FF374151";
const FILLS = ["FFFFFFFF", "FFF9FAFB"] as const;
const NUMBER_FORMAT = "#,##0";

type OptionKey =
  | "showNotes"
  | "showPaymentInfo"
  | "showCustomerPhone"
  | "showCustomerAddress"
  | "showCustomerNCode"
  | "showDueDate"
  | "showCompanyPhone"
  | "showCompanyLocalPhone"
  | "showCompanyAddress"
  | "showCompanyWebsite"
  | "showCompanyEmail"
  | "showCompanyPostalCode"
  | "showCompanyNCode"
  | "showItemDescription"
  | "showCustomerPayments"
  | "showCustomerPaymentsDesc"
  | "showInstallments";

export type WorkbookOptions = Partial<Record<OptionKey, unknown>> | null | undefined;

export interface WorkbookBusiness {
  companyName?: string;
  phone?: string;
  localPhone?: string;
  website?: string;
  email?: string;
  nationalCode?: string;
  postalCode?: string;
  address?: string;
  bankDetails?: BankAccount[] | null;
}

const thin = { style: "thin", color: { argb: BORDER } } as const;
const BORDERS: Partial<Borders> = { top: thin, left: thin, bottom: thin, right: thin };
const doubleDark = { style: "double", color: { argb: DARK } } as const;
const solid = (argb: string): Fill => ({ type: "pattern", pattern: "solid", fgColor: { argb } });
const font = (size: number, extra: Partial<Font> = {}): Partial<Font> => ({ name: FONT, size, ...extra });
const str = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const filled = (value: unknown) => str(value).trim() !== "";

export function buildInvoiceSheet(
  ExcelJS: ExcelModule,
  invoice: Invoice,
  business: WorkbookBusiness | null,
  options: WorkbookOptions,
): InstanceType<ExcelModule["Workbook"]> {
  // A missing option counts as on.
  const on = (key: OptionKey) => options?.[key] !== false;
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(SHEET_NAME, { views: [{ rightToLeft: true }] });
  const figures = invoiceFigures(invoice);
  const withDiscounts = figures.itemDiscounts > 0;
  const last = withDiscounts ? "F" : "E";
  [8, 45, 12, 18, 18].forEach((width, i) => {
    sheet.getColumn(i + 1).width = width;
  });
  const currency = invoice.currency;
  const money = (amount: number) => formatCurrency(amount, currency);
  const persian = (amount: number) => formatCurrency(amount, currency, false);
  let r = 0;

  const merged = (text: string, to: string = "E"): { row: Row; cell: Cell } => {
    r += 1;
    sheet.mergeCells(`A${r}:${to}${r}`);
    const cell = sheet.getCell(`A${r}`);
    cell.value = text;
    return { row: sheet.getRow(r), cell };
  };
  const empty = () => {
    r += 1;
  };

  // 1. The business name.
  if (filled(business?.companyName)) {
    const { row, cell } = merged(str(business?.companyName));
    cell.font = { name: NAME_FONT, size: 18, bold: true, color: { argb: DARK } };
    cell.alignment = { horizontal: "center", vertical: "middle" };
    row.height = 35;
  }
  // 2. Business lines.
  const businessLines: [OptionKey, string, unknown][] = [
    ["showCompanyPhone", T.mobile, business?.phone],
    ["showCompanyLocalPhone", T.landline, business?.localPhone],
    ["showCompanyWebsite", T.website, business?.website],
    ["showCompanyEmail", T.email, business?.email],
    ["showCompanyNCode", T.nationalCode, business?.nationalCode],
    ["showCompanyPostalCode", T.postalCode, business?.postalCode],
  ];
  for (const [key, label, value] of businessLines) {
    if (!on(key) || !filled(value)) continue;
    const { cell } = merged(`${label}: ${str(value)}`);
    cell.font = font(10, { color: { argb: GREY } });
    cell.alignment = { horizontal: "right" };
    cell.numFmt = "@";
  }
  // 3. The business address.
  if (on("showCompanyAddress") && filled(business?.address)) {
    const { row, cell } = merged(`${T.address}${str(business?.address)}`);
    cell.font = font(10, { bold: true, color: { argb: GREY } });
    cell.alignment = { horizontal: "right", wrapText: true, vertical: "middle" };
    row.height = 25;
  }
  // 4. The heading, whatever the kind of invoice.
  empty();
  {
    const { row, cell } = merged(`${T.title}${str(invoice.invoiceNumber)}`);
    cell.font = font(16, { bold: true, color: { argb: DARK } });
    cell.alignment = { horizontal: "center", vertical: "middle" };
    row.height = 30;
  }
  // 5. Dates.
  {
    let text = `${T.date}${str(invoice.issueDate) || str(invoice.date)}`;
    if (on("showDueDate") && filled(invoice.dueDate)) text += `${T.dueDate}${str(invoice.dueDate)}`;
    const { cell } = merged(text);
    cell.font = font(11);
    cell.alignment = { horizontal: "right" };
  }
  // 6. The customer.
  empty();
  const customer = (invoice.customer ?? {}) as Record<string, unknown>;
  {
    const name = str(customer.name) || str(invoice.customerName) || T.walkIn;
    const { cell } = merged(`${T.customer}${name}`);
    cell.font = font(11, { bold: true, color: { argb: SLATE } });
    cell.alignment = { horizontal: "right" };
  }
  const customerLines: [OptionKey, string, unknown][] = [
    ["showCustomerPhone", T.phone, customer.phone],
    ["showCustomerNCode", T.nationalCode, customer.nationalCode],
  ];
  for (const [key, label, value] of customerLines) {
    if (!on(key) || !filled(value)) continue;
    const { cell } = merged(`${label}: ${str(value)}`);
    cell.font = font(10);
    cell.alignment = { horizontal: "right" };
    cell.numFmt = "@";
  }
  if (on("showCustomerAddress") && filled(customer.address)) {
    const { row, cell } = merged(`${T.address}${str(customer.address)}`);
    cell.font = font(10);
    cell.alignment = { horizontal: "right", wrapText: true, vertical: "middle" };
    row.height = 25;
  }
  // 7. The line table's header.
  empty();
  const header = (labels: readonly string[]) => {
    r += 1;
    const row = sheet.getRow(r);
    labels.forEach((label, i) => {
      const cell = row.getCell(i + 1);
      cell.value = label;
      cell.font = font(11, { bold: true, color: { argb: "FFFFFFFF" } });
      cell.fill = solid(SLATE);
      cell.alignment = { horizontal: "center", vertical: "middle" };
      cell.border = BORDERS;
    });
    row.height = 25;
  };
  header(
    withDiscounts
      ? [T.colRow, T.colDescription, T.colQuantity, T.colUnitPrice, T.colDiscount, T.colTotal]
      : [T.colRow, T.colDescription, T.colQuantity, T.colUnitPrice, T.colTotal],
  );
  // 8. One row per line.
  (invoice.items ?? []).forEach((item, i) => {
    r += 1;
    const row = sheet.getRow(r);
    const f = lineFigures(item);
    const extras = on("showItemDescription") ? (item.extraDescriptions ?? []).filter((d) => filled(d)) : [];
    const description = [str(item.description), ...extras.map((d) => `${T.bullet}${d}`)].join("\n");
    const values: (string | number)[] = [i + 1, description, Number(item.quantity) || 0, Number(item.unitPrice) || 0];
    if (withDiscounts) values.push(f.discount);
    values.push(withDiscounts ? f.net : f.total);
    values.forEach((value, c) => {
      const cell = row.getCell(c + 1);
      cell.value = value;
      cell.font = font(10);
      cell.fill = solid(FILLS[i % 2]!);
      cell.border = BORDERS;
      cell.alignment = c === 1 ? { horizontal: "right", vertical: "middle", wrapText: true } : { horizontal: "center", vertical: "middle" };
      if (c >= 3) cell.numFmt = NUMBER_FORMAT;
    });
    row.height = Math.max(22, 15 * description.split("\n").length);
  });
  // 9. Instalments.
  empty();
  const instalments = on("showInstallments") ? instalmentsOf(invoice) : [];
  if (instalments.length > 0) {
    empty();
    header([T.instNumber, T.instDue, T.instAmount, T.instPaid, T.instState]);
    instalments.forEach((inst, i) => {
      r += 1;
      const row = sheet.getRow(r);
      const paid = inst.isPaid === true;
      const values = [
        toPersianNumber(inst.number || i + 1),
        filled(inst.dueDate) ? toPersianDigits(str(inst.dueDate)) : "-",
        persian(Number(inst.amount) || 0),
        persian(Number(inst.paidAmount) || 0),
        paid ? T.instStatePaid : T.instStateDebtor,
      ];
      values.forEach((value, c) => {
        const cell = row.getCell(c + 1);
        cell.value = value;
        cell.font = c === 4 ? font(10, { bold: true, color: { argb: paid ? "FF166534" : "FFDC2626" } }) : font(10);
        cell.fill = solid(FILLS[i % 2]!);
        cell.border = BORDERS;
        cell.alignment = { horizontal: "center", vertical: "middle" };
      });
      row.height = 22;
    });
    empty();
  }
  // 10. Payments; a cheque says whether it has been collected.
  const payments = on("showCustomerPayments") ? (invoice.paymentData ?? []) : [];
  if (payments.length > 0) {
    for (const payment of payments) {
      let text = `${T.paidOn}${str(payment.date)}${T.amount}${money(Number(payment.amount) || 0)}`;
      if (isChequePayment(payment)) text += `${T.cheque}${payment.isSubmitted === true ? T.chequeSubmitted : T.chequePending}`;
      const described = on("showCustomerPaymentsDesc") && filled(payment.description);
      if (described) text += ` | ${str(payment.description)}`;
      const { row, cell } = merged(text);
      cell.font = font(10, { bold: true, color: { argb: "FF166534" } });
      cell.fill = solid("FFDCFCE7");
      cell.alignment = { horizontal: "right", vertical: "middle", wrapText: true };
      cell.border = BORDERS;
      row.height = described ? 35 : 25;
    }
    empty();
  }
  // 11. Totals.
  const totals: { text: string; grand?: boolean }[] = [{ text: `${T.subtotal}${money(figures.subtotal)}` }];
  if (withDiscounts) totals.push({ text: `${T.itemDiscounts}${money(figures.itemDiscounts)}` });
  totals.push({ text: `${withDiscounts ? T.invoiceDiscount : T.discount}: ${money(figures.discountAmount)}` });
  totals.push({ text: `${T.tax}${money(figures.taxAmount)}` });
  totals.push({ text: `${T.finalTotal}${money(figures.total)}`, grand: true });
  totals.push({ text: `${T.paid}${money(figures.actualPaid)}` });
  totals.push({ text: `${T.debt}${money(figures.debt)}` });
  for (const total of totals) {
    const { row, cell } = merged(total.text, last);
    cell.alignment = { horizontal: "right", vertical: "middle" };
    row.height = 25;
    if (total.grand) {
      cell.font = font(12, { bold: true, color: { argb: DARK } });
      cell.fill = solid("FFF3F4F6");
      cell.border = { ...BORDERS, top: doubleDark, bottom: doubleDark };
    } else {
      cell.font = font(11, { bold: true, color: { argb: SLATE } });
      cell.border = BORDERS;
    }
  }
  empty();
  // 12. The note.
  if (on("showNotes") && filled(invoice.notes)) {
    const { row, cell } = merged(`${T.note}${str(invoice.notes)}`);
    cell.font = font(10, { color: { argb: GREY } });
    cell.alignment = { horizontal: "right", vertical: "top", wrapText: true };
    cell.border = BORDERS;
    row.height = 30;
  }
  // 13. The chosen bank account.
  const chosenId = Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount[0] : undefined;
  const account =
    invoice.showPaymentInfo === true && on("showPaymentInfo") && chosenId !== undefined
      ? ((business?.bankDetails ?? []).find((a) => a.id === chosenId) ?? null)
      : null;
  if (account) {
    const { cell } = merged(T.bankHeading);
    cell.font = font(12, { bold: true });
    cell.alignment = { horizontal: "right" };
    const fields: [string, string][] = [
      [T.bankName, account.bankName],
      [T.owner, account.owner],
      [T.card, account.card],
      [T.account, account.account],
      [T.iban, account.iban],
    ];
    for (const [label, value] of fields) {
      if (!filled(value)) continue;
      const line = merged(`${label}: ${value}`);
      line.cell.font = font(10);
      line.cell.alignment = { horizontal: "right" };
      line.cell.numFmt = "@";
    }
  }
  applyDefaultFont(sheet);
  return workbook;
}

/** Cells written without a font of their own still read in Tahoma. */
function applyDefaultFont(sheet: Worksheet): void {
  sheet.eachRow((row) => {
    row.eachCell((cell) => {
      if (!cell.font?.name) cell.font = { ...(cell.font ?? {}), name: FONT };
    });
  });
}

export async function invoiceWorkbookBytes(
  ExcelJS: ExcelModule,
  invoice: Invoice,
  business: WorkbookBusiness | null,
  options: WorkbookOptions,
): Promise<Uint8Array> {
  const workbook = buildInvoiceSheet(ExcelJS, invoice, business, options);
  return new Uint8Array(await workbook.xlsx.writeBuffer());
}
