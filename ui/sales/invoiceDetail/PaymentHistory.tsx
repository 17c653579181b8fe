// The payment history of an invoice: sums, the payments latest first, and for a sales
// invoice the actions on each payment.
import { History } from "lucide-react";
import type { InvoiceChequeState } from "../../data/cheques";
import { formatCurrency, readAmount, toPersianNumber } from "../../data/format";
import type { Invoice, PaymentRecord } from "../../data/invoices";
import { PaymentDialog } from "../../documents/payments/PaymentDialog";
import { StoredImageButton } from "../../documents/payments/StoredImageButton";
import { Badge } from "../../shell/ui/Badge";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { ChequeCollectToggle } from "./ChequeCollectToggle";
import { DeletePaymentDialog } from "./DeletePaymentDialog";
import { chequePaymentState, historyFigures, paymentsLatestFirst, type RegisterState } from "./detailFigures";
import { EditPaymentDialog } from "./EditPaymentDialog";
import { HISTORY_TEXTS as T } from "./texts";

function chequeDetails(payment: PaymentRecord): string {
  const c = payment.cheque;
  if (!c) return "";
  const parts: [string, string | undefined][] = [
    [T.chequeNumber, c.number],
    [T.bank, c.bankName],
    [T.payer, c.payerName],
    [T.due, c.dueDate],
    [T.payee, c.payeeName],
  ];
  return parts
    .filter(([, value]) => value && value.trim() !== "")
    .map(([label, value]) => `${label}: ${value}`)
    .join(" | ");
}

function KindCell({ payment, state }: { payment: PaymentRecord; state: RegisterState }) {
  if (payment.isCheque !== true) return <>{T.cash}</>;
  if (state === "bounced")
    return (
      <span className="flex items-center gap-1">
        {T.chequeKind}
        <Badge variant="destructive">{T.bounced}</Badge>
      </span>
    );
  return (
    <span>
      {T.chequeKind} <span className="text-xs text-muted-foreground">{state === "collected" ? T.collected : T.waiting}</span>
    </span>
  );
}

export function PaymentHistory({ invoice, chequeStates }: { invoice: Invoice; chequeStates: readonly InvoiceChequeState[] }) {
  const currency = invoice.currency ?? "IRT";
  const sales = invoice.isInstallment !== true;
  const closed = invoice.isClose === true;
  const payments = paymentsLatestFirst(invoice.paymentData);
  const figures = historyFigures(invoice.paymentData);
  const statusOf = (p: PaymentRecord) => chequeStates.find((s) => s.paymentId !== null && s.paymentId === p.id)?.status;

  return (
    <Card data-testid="payment-history">
      <CardHeader className="flex flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle className="flex items-center gap-2">
          <History className="size-4 text-muted-foreground" aria-hidden="true" />
          {T.card}
        </CardTitle>
        <div className="flex flex-wrap items-center gap-2">
          <Badge variant="success" data-testid="history-paid">
            {T.paidSum}
            {formatCurrency(figures.paidSum, currency)}
          </Badge>
          {figures.pendingSum > 0 && (
            <Tooltip content={T.pendingHint}>
              <Badge variant="warning" data-testid="history-pending">
                {T.pending} {formatCurrency(figures.pendingSum, currency)}
              </Badge>
            </Tooltip>
          )}
          {figures.hasCheque && <Badge variant="outline">{T.cheque}</Badge>}
          {figures.forgivenSum > 0 && (
            <Badge variant="partial">
              {T.forgiven}
              {formatCurrency(figures.forgivenSum, currency)}
            </Badge>
          )}
          <Badge variant="secondary">{T.count(toPersianNumber(figures.count))}</Badge>
          {sales && <PaymentDialog invoice={invoice} size="sm" />}
        </div>
      </CardHeader>
      <CardContent>
        {payments.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{T.empty}</p>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>#</TableHead>
                <TableHead>{T.date}</TableHead>
                <TableHead>{T.amount}</TableHead>
                <TableHead>{T.kind}</TableHead>
                <TableHead>{T.description}</TableHead>
                {sales && <TableHead>{T.actions}</TableHead>}
              </TableRow>
            </TableHeader>
            <TableBody>
              {payments.map((payment, index) => {
                const state = chequePaymentState(payment, statusOf(payment));
                const collected = payment.isCheque === true && payment.isSubmitted === true;
                const details = chequeDetails(payment);
                return (
                  <TableRow key={String(payment.id ?? index)} data-testid="history-row">
                    <TableCell>{toPersianNumber(index + 1)}</TableCell>
                    <TableCell className="whitespace-nowrap" data-testid="history-date">
                      {toPersianNumber(payment.date ?? "")}
                    </TableCell>
                    <TableCell className="whitespace-nowrap">
                      {payment.method === "forgiveness"
                        ? `${T.forgiveness} ${formatCurrency(readAmount(payment.forgivenAmount), currency)}`
                        : formatCurrency(payment.amount, currency)}
                    </TableCell>
                    <TableCell>
                      <KindCell payment={payment} state={state} />
                    </TableCell>
                    <TableCell>
                      <div>{payment.description ? toPersianNumber(payment.description) : "—"}</div>
                      {details && <div className="text-xs text-muted-foreground">{toPersianNumber(details)}</div>}
                    </TableCell>
                    {sales && (
                      <TableCell>
                        <div className="flex items-center gap-1">
                          {payment.isCheque === true && <ChequeCollectToggle invoiceId={invoice.id} payment={payment} state={state} />}
                          {payment.cheque?.image && (
                            <StoredImageButton path={payment.cheque.image} label={T.chequeImage} loadingText={T.imageLoading} />
                          )}
                          {payment.receiptImage && (
                            <StoredImageButton path={payment.receiptImage} label={T.receiptImage} loadingText={T.imageLoading} />
                          )}
                          <EditPaymentDialog invoice={invoice} payment={payment} disabled={closed || collected} />
                          <DeletePaymentDialog invoice={invoice} payment={payment} disabled={closed || collected} />
                        </div>
                      </TableCell>
                    )}
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
}
