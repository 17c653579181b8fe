// An instalment schedule page, the same in every template: heading, page count and the table
// of instalments, each followed by the line of its cheque.
import {
  formatCurrency,
  getTodayDate,
  isolateCode,
  isPersianDateBefore,
  readAmount,
  toPersianDigits,
  toPersianNumber,
} from "../../../data/format";
import type { Installment } from "../../../data/instalments";
import { PrintWatermark } from "../../../documents/sheet";
import { type ResolvedTemplateProps, TEMPLATE_FONT } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";
import type { InstallmentPageRow } from "../types";
import { readSize } from "./Logo";

export type InstallmentState = "paid" | "overdue" | "partial" | "waiting";

export function installmentState(inst: Installment, today: string): InstallmentState {
  if (inst.isPaid) return "paid";
  if (isPersianDateBefore(inst.dueDate, today)) return "overdue";
  if (readAmount(inst.paidAmount) > 0) return "partial";
  return "waiting";
}

const STATE_TEXT: Record<InstallmentState, string> = {
  paid: T.instStatePaid,
  overdue: T.instStateOverdue,
  partial: T.instStatePartial,
  waiting: T.instStateWaiting,
};

const SAMPLE_ROW: InstallmentPageRow = {
  key: "sample",
  inst: {
    id: "sample",
    number: 1,
    dueDate: "۱۴۰۴/۰۵/۱۲",
    amount: 1000000,
    paidAmount: 0,
    isPaid: false,
    isCheque: true,
    cheque: { number: "۱۲۳۴۵۶", bankName: "ملی", payerName: "نمونه", payeeName: "نمونه", dueDate: "۱۴۰۴/۰۵/۱۲", image: "" },
  },
  showRow: true,
  showCheque: true,
};

const cell = { border: "1px solid #6b7280", padding: "1mm", textAlign: "center" as const };

export function chequeRowText(inst: Installment): string {
  const c = inst.cheque;
  const parts: string[] = [];
  if (c?.number) parts.push(`${T.instChequeNumber}${toPersianDigits(c.number)}`);
  if (c?.bankName) parts.push(`${T.instChequeBank}${c.bankName}`);
  if (c?.payerName) parts.push(`${T.instChequePayer}${c.payerName}`);
  if (c?.payeeName) parts.push(`${T.instChequePayee}${c.payeeName}`);
  return parts.join("  ");
}

export function InstallmentPage({ r }: { r: ResolvedTemplateProps }) {
  const invoice = r.invoiceData;
  const today = getTodayDate(invoice.dateType);
  const rows = r.isMeasurement ? [SAMPLE_ROW] : r.installmentPageItems;
  const currency = invoice.currency;
  return (
    <div
      data-layout="inst-container"
      data-testid="installment-page"
      style={{
        position: "relative",
        width: "97%",
        height: "97%",
        margin: "2mm auto 0",
        border: "1px solid #000",
        overflowWrap: "anywhere",
        fontFamily: TEMPLATE_FONT,
        fontSize: r.sizes.small,
        boxSizing: "border-box",
        padding: "2mm",
        color: "#000",
      }}
    >
      <PrintWatermark logo={r.assets.logo} showWatermark={r.options.showWatermark === true} size={readSize(r.options.watermarkSize, 50)} />
      <div
        data-layout="inst-header"
        style={{ position: "relative", display: "flex", justifyContent: "space-between", marginBottom: "2mm" }}
      >
        <strong style={{ fontSize: r.sizes.medium }}>
          {T.instHeading}
          {isolateCode(toPersianDigits(invoice.invoiceNumber ?? ""))}
        </strong>
        {r.installmentTotalPages > 1 && (
          <span data-testid="installment-page-count">
            {T.pageOf(toPersianNumber(r.installmentCurrentPage), toPersianNumber(r.installmentTotalPages))}
          </span>
        )}
      </div>
      <table data-layout="inst-table" style={{ position: "relative", width: "100%", borderCollapse: "collapse" }}>
        <thead data-layout="inst-table-header">
          <tr style={{ background: "#000", color: "#fff" }}>
            {[T.instNumber, T.instDue, T.instAmount, T.instPaid, T.instRemaining, T.instPaidDate, T.instState].map((label) => (
              <th key={label} style={{ ...cell, fontWeight: 700 }}>
                {label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.flatMap((row) => {
            const inst = row.inst;
            const state = installmentState(inst, today);
            const paid = readAmount(inst.paidAmount);
            const remaining = Math.max(0, readAmount(inst.amount) - paid);
            const tint = state === "paid" ? "#dcfce7" : state === "overdue" ? "#fee2e2" : undefined;
            const out = [];
            if (row.showRow) {
              out.push(
                <tr key={`${row.key}-row`} data-layout="inst-row" data-state={state} style={{ background: tint }}>
                  <td style={cell}>{toPersianNumber(inst.number)}</td>
                  <td style={{ ...cell, ...(state === "overdue" ? { color: "#dc2626", fontWeight: 700 } : {}) }}>
                    {toPersianDigits(inst.dueDate)}
                  </td>
                  <td style={cell}>{formatCurrency(inst.amount, currency, false)}</td>
                  <td style={cell}>{paid > 0 ? formatCurrency(paid, currency, false) : T.instNone}</td>
                  <td style={cell}>{remaining > 0 ? formatCurrency(remaining, currency, false) : T.instNone}</td>
                  <td style={cell}>{inst.isPaid && inst.paidDate ? toPersianDigits(inst.paidDate) : T.instNone}</td>
                  <td style={cell}>{STATE_TEXT[state]}</td>
                </tr>,
              );
            }
            if (row.showCheque && inst.cheque) {
              out.push(
                <tr key={`${row.key}-cheque`} data-layout="inst-cheque-row">
                  <td
                    colSpan={7}
                    data-measure-cell
                    style={{ ...cell, textAlign: "start", whiteSpace: "pre-wrap", borderInlineStart: "3px solid #000" }}
                  >
                    {chequeRowText(inst)}
                  </td>
                </tr>,
              );
            }
            return out;
          })}
        </tbody>
      </table>
    </div>
  );
}
