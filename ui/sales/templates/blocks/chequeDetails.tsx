// The two lines that spell out a cheque payment: its due date and state, then its number,
// payee, payer and bank; each part only when present.
import { toPersianDigits } from "../../../data/format";
import type { PaymentRecord } from "../../../data/invoices";
import { isChequePayment } from "../../../data/invoices";
import { TEMPLATE_TEXTS as T } from "../texts";

export function chequeDetailLines(payment: PaymentRecord): [string, string] | null {
  if (!isChequePayment(payment)) return null;
  const cheque = payment.cheque;
  let first = payment.description ? `${payment.description} |` : "";
  if (cheque?.dueDate) first += `${T.chequeDue}${toPersianDigits(cheque.dueDate)}`;
  first += `${T.chequeOpen}${payment.isSubmitted === true ? T.chequeSubmitted : T.chequePending}${T.chequeClose}`;
  let second = "";
  if (cheque?.number) second += `${T.chequeNumber}${toPersianDigits(cheque.number)}`;
  if (cheque?.payeeName) second += `${T.chequePayee}${cheque.payeeName}`;
  if (cheque?.payerName) second += `${T.chequePayer}${cheque.payerName}`;
  if (cheque?.bankName) second += ` (${cheque.bankName})`;
  return [first.trim(), second.trim()];
}

export function ChequeDetails({ payment }: { payment: PaymentRecord }) {
  const lines = chequeDetailLines(payment);
  if (!lines) return null;
  return (
    <span data-testid="cheque-details" style={{ display: "block" }}>
      <span style={{ display: "block" }}>{lines[0]}</span>
      {lines[1] && <span style={{ display: "block" }}>{lines[1]}</span>}
    </span>
  );
}
