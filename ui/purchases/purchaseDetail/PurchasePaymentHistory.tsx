// The purchase's payment history: the sums, the payments newest first, and per payment the
// cheque's collection, its images and its delete.
import { CheckCheck, Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { formatCurrency, toPersianNumber } from "../../data/format";
import { sumPendingCheques, type PaymentRecord } from "../../data/invoices";
import type { Purchase } from "../../data/purchases";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { StoredImageButton } from "../../documents/payments/StoredImageButton";
import { Badge } from "../../shell/ui/Badge";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { currentDebt, debtWithout, historySum, isCheque, paymentsNewestFirst } from "./detailFigures";
import { EditPurchasePaymentDialog } from "./EditPurchasePaymentDialog";
import { HISTORY_TEXTS as T } from "./historyTexts";
import { PurchasePaymentDialog } from "./PurchasePaymentDialog";

export interface PurchasePaymentHistoryProps {
  purchase: Purchase;
  /** Payment ids whose cheque the register holds as bounced. */
  bounced: ReadonlySet<string>;
}

function chequeParts(payment: PaymentRecord): string {
  const cheque = payment.cheque;
  if (!cheque) return "";
  const parts = [
    cheque.number && `${T.chequeNumber}: ${cheque.number}`,
    cheque.bankName && `${T.bank}: ${cheque.bankName}`,
    cheque.payerName && `${T.payer}: ${cheque.payerName}`,
    cheque.dueDate && `${T.due}: ${cheque.dueDate}`,
    cheque.payeeName && `${T.payee}: ${cheque.payeeName}`,
  ].filter((part): part is string => !!part);
  return toPersianNumber(parts.join(" - "));
}

export function PurchasePaymentHistory({ purchase, bounced }: PurchasePaymentHistoryProps) {
  const { editPurchasePayment, deletePurchasePayment } = usePurchases();
  const [collecting, setCollecting] = useState<PaymentRecord | null>(null);
  const [deleting, setDeleting] = useState<PaymentRecord | null>(null);
  const payments = purchase.paymentData ?? [];
  const currency = purchase.currency ?? "IRT";
  const money = (amount: unknown) => formatCurrency(Number(amount) || 0, currency);
  const closed = purchase.isClose === true;
  const pending = sumPendingCheques(payments);
  const anyCheque = payments.some(isCheque);

  const collect = async (): Promise<boolean> => {
    if (!collecting?.id) return false;
    const ok = await editPurchasePayment(purchase.id, collecting.id, { isSubmitted: true });
    if (ok) toast.success(T.collected, { description: T.collectedText });
    else toast.error(T.collectFailed);
    return true;
  };

  const remove = async (): Promise<boolean> => {
    if (!deleting?.id) return true;
    const answer = await deletePurchasePayment(purchase.id, deleting.id);
    if (answer === true) toast.success(T.deleted);
    else if (answer && typeof answer === "object" && answer.error === "cheque_transferred")
      toast.error(T.deleteFailed, { description: T.chequeTransferred });
    else toast.error(T.deleteFailed);
    return true;
  };

  return (
    <Card data-testid="payment-history">
      <CardHeader className="flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle>{T.title}</CardTitle>
        <div className="flex flex-wrap items-center gap-2">
          <Badge variant="success" data-testid="history-sum">
            {T.sum}
            {money(historySum(payments))}
          </Badge>
          {pending > 0 && (
            <Tooltip content={T.pendingHint}>
              <Badge variant="warning" data-testid="history-pending">
                {T.pending}
                {money(pending)}
              </Badge>
            </Tooltip>
          )}
          {anyCheque && <Badge variant="outline">{T.cheque}</Badge>}
          <Badge variant="secondary">
            {toPersianNumber(payments.length)}
            {T.count}
          </Badge>
          <PurchasePaymentDialog purchase={purchase} size="default" />
        </div>
      </CardHeader>
      <CardContent>
        {payments.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{T.none}</p>
        ) : (
          <Table data-testid="payment-table">
            <TableHeader>
              <TableRow>
                <TableHead>{T.index}</TableHead>
                <TableHead>{T.date}</TableHead>
                <TableHead>{T.amount}</TableHead>
                <TableHead>{T.kind}</TableHead>
                <TableHead>{T.description}</TableHead>
                <TableHead>{T.actions}</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {paymentsNewestFirst(payments).map((payment, index) => {
                const cheque = isCheque(payment);
                const isBounced = cheque && !!payment.id && bounced.has(payment.id);
                const collected = cheque && payment.isSubmitted === true;
                const locked = closed || collected;
                return (
                  <TableRow key={payment.id ?? index} data-testid="payment-row">
                    <TableCell>{toPersianNumber(index + 1)}</TableCell>
                    <TableCell className="whitespace-nowrap">{toPersianNumber(payment.date ?? "")}</TableCell>
                    <TableCell className="whitespace-nowrap tabular-nums">{money(payment.amount)}</TableCell>
                    <TableCell className="whitespace-nowrap" data-testid="payment-kind">
                      {cheque ? (
                        <>
                          {T.chequeKind} {isBounced ? T.bouncedMark : collected ? T.collectedMark : T.pendingMark}
                        </>
                      ) : payment.method === "credit" ? (
                        T.credit
                      ) : (
                        T.cash
                      )}
                    </TableCell>
                    <TableCell>
                      <p>{payment.description ? toPersianNumber(payment.description) : "—"}</p>
                      {cheque && <p className="text-xs text-muted-foreground">{chequeParts(payment)}</p>}
                    </TableCell>
                    <TableCell>
                      <div className="flex items-center gap-0.5">
                        {cheque && (
                          <RowActionButton
                            icon={CheckCheck}
                            label={T.collect}
                            disabled={collected || isBounced}
                            onClick={() => setCollecting(payment)}
                          />
                        )}
                        {cheque && payment.cheque?.image && (
                          <StoredImageButton path={payment.cheque.image} label={T.chequeImage} loadingText={T.loadingImage} />
                        )}
                        {typeof payment.receiptImage === "string" && payment.receiptImage !== "" && (
                          <StoredImageButton path={payment.receiptImage} label={T.receiptImage} loadingText={T.loadingImage} />
                        )}
                        <EditPurchasePaymentDialog purchase={purchase} payment={payment} />
                        <RowActionButton icon={Trash2} label={T.delete} disabled={locked} onClick={() => setDeleting(payment)} />
                      </div>
                    </TableCell>
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        )}
      </CardContent>
      <ConfirmDialog
        open={collecting !== null}
        onOpenChange={(open) => !open && setCollecting(null)}
        title={T.collect}
        description={T.collectText}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="success"
        onConfirm={collect}
      />
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title={T.delete}
        description={T.deleteText}
        actionLabel={T.delete}
        cancelLabel={T.cancel}
        onConfirm={remove}
      >
        {deleting && (
          <div className="grid gap-1 rounded-md border bg-muted/40 p-3 text-sm">
            <p>{toPersianNumber(deleting.date ?? "")}</p>
            <p>
              {T.deleteAmount} {money(deleting.amount)}
            </p>
            {isCheque(deleting) && (
              <p>
                {T.chequeState} {deleting.isSubmitted ? T.stateCounted : T.statePending}
                {deleting.cheque?.number && ` - ${toPersianNumber(deleting.cheque.number)}`}
                {deleting.cheque?.bankName && ` - ${deleting.cheque.bankName}`}
                {deleting.cheque?.dueDate && ` - ${toPersianNumber(deleting.cheque.dueDate)}`}
              </p>
            )}
            <p>
              {T.debtNow} {money(currentDebt(purchase))}
            </p>
            <p>
              {T.debtAfter} {money(debtWithout(purchase.calculations?.total, payments, deleting))}
            </p>
            {deleting.description && <p>{toPersianNumber(deleting.description)}</p>}
          </div>
        )}
      </ConfirmDialog>
    </Card>
  );
}
