// Deletes one payment of a sales invoice after showing what it does to the debt.
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { Invoice, PaymentRecord } from "../../data/invoices";
import { FigureLine } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Tooltip } from "../../shell/ui/Tooltip";
import { deleteFigures } from "./detailFigures";
import { DELETE_PAYMENT_TEXTS as T } from "./texts";

function Line({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className="font-medium">{value}</span>
    </div>
  );
}

export function DeletePaymentDialog({ invoice, payment, disabled }: { invoice: Invoice; payment: PaymentRecord; disabled: boolean }) {
  const { deletePayment } = useInvoices();
  const [open, setOpen] = useState(false);
  const { running, run } = useSingleRun();
  const currency = invoice.currency ?? "IRT";
  const figures = deleteFigures(invoice.calculations?.total, invoice.calculations?.debt, invoice.paymentData, payment);
  const cheque = payment.isCheque === true ? payment.cheque : undefined;

  const confirm = () =>
    run(async () => {
      const answer = await deletePayment(invoice.id, String(payment.id ?? ""));
      // A payment whose cheque was passed on stays: the transfer is undone in the register first.
      if (answer !== true) {
        toast.error(T.failed, answer ? { description: T.transferred } : undefined);
        return;
      }
      toast.success(T.deleted);
      setOpen(false);
    });

  return (
    <>
      <Tooltip content={T.button}>
        <span className="inline-flex">
          <Button
            size="icon-sm"
            variant="ghost"
            className="text-destructive"
            aria-label={T.button}
            disabled={disabled}
            onClick={() => setOpen(true)}
          >
            <Trash2 aria-hidden="true" />
          </Button>
        </span>
      </Tooltip>
      <Dialog open={open} onOpenChange={(next) => (!next && running ? undefined : setOpen(next))}>
        <DialogContent data-testid="delete-payment-dialog">
          <DialogHeader>
            <DialogTitle>{T.button}</DialogTitle>
            <DialogDescription>{T.text}</DialogDescription>
          </DialogHeader>
          <div className="grid gap-1.5 rounded-lg border bg-muted/40 p-3">
            <Line label={T.date} value={toPersianNumber(payment.date ?? "")} />
            <Line label={T.amount} value={formatCurrency(payment.amount, currency)} />
            {payment.isCheque === true && (
              <>
                <Line label={T.chequeState} value={payment.isSubmitted === true ? T.collected : T.pending} />
                {cheque?.number && <Line label={T.number} value={toPersianNumber(cheque.number)} />}
                {cheque?.bankName && <Line label={T.bank} value={cheque.bankName} />}
                {cheque?.dueDate && <Line label={T.due} value={toPersianNumber(cheque.dueDate)} />}
              </>
            )}
            <FigureLine label={T.currentDebt} amount={figures.currentDebt} currency={currency} />
            <FigureLine label={T.debtAfter} amount={figures.debtAfter} currency={currency} tone="destructive" />
            {payment.description && <Line label={T.description} value={toPersianNumber(payment.description)} />}
          </div>
          <DialogFooter>
            <Button variant="outline" onClick={() => setOpen(false)}>
              {T.cancel}
            </Button>
            <Button variant="destructive" busy={running} onClick={confirm} data-testid="confirm-delete-payment">
              {T.button}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
    </>
  );
}
