// Pays one instalment of an instalment sale; what exceeds it flows on to later instalments.
import { Wallet } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { useInstallmentSales } from "../../data/context";
import { formatCurrency, formatCurrencySymbol, getTodayDate, readAmount, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Textarea } from "../../shell/ui/Textarea";
import { installmentDistribution, installmentRemainder, type DistributionStep, type ScheduleInstallment } from "./paymentFigures";
import { AmountField, DateBox, FieldBox } from "./PaymentFields";
import { INSTALMENT_PAYMENT_TEXTS as T } from "./texts";
import { useSingleRun } from "./useSingleRun";

export interface InstallmentPaymentDialogProps {
  invoice: Pick<Invoice, "id" | "currency" | "dateType"> & { installmentData?: { installments?: unknown[] } };
  installment: ScheduleInstallment;
  size?: "sm" | "default";
  /** When given, the caller opens and closes the dialog and no button is drawn. */
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  onSuccess?: () => void;
}

function StepLine({ step, currency }: { step: DistributionStep; currency: string }) {
  if (step.kind === "full") return <li>{`${T.full} ${toPersianNumber(step.number)}`}</li>;
  if (step.kind === "partial")
    return <li>{`${T.partial} ${toPersianNumber(step.number)}${T.partialAmount} ${formatCurrency(step.amount, currency)}`}</li>;
  return <li className="text-success">{`${T.creditBefore} ${formatCurrency(step.amount, currency)} ${T.creditAfter}`}</li>;
}

export function InstallmentPaymentDialog({
  invoice,
  installment,
  size = "sm",
  open,
  onOpenChange,
  onSuccess,
}: InstallmentPaymentDialogProps) {
  const { payInstallment } = useInstallmentSales();
  const controlled = open !== undefined;
  const [ownOpen, setOwnOpen] = useState(false);
  const isOpen = controlled ? open : ownOpen;
  const calendar = invoice.dateType || "fa";
  const currency = invoice.currency ?? "IRT";
  const [amount, setAmount] = useState(0);
  const [date, setDate] = useState("");
  const [description, setDescription] = useState("");
  const { running, run } = useSingleRun();
  const schedule = (invoice.installmentData?.installments ?? []) as ScheduleInstallment[];

  const setOpen = (next: boolean) => {
    if (!next && running) return;
    if (next) {
      setAmount(installmentRemainder(installment));
      // Today in the sale's own calendar, so the date reads like the schedule's dates.
      setDate(getTodayDate(calendar));
    }
    if (controlled) onOpenChange?.(next);
    else setOwnOpen(next);
  };

  // A caller that opens the dialog itself gets the same fresh start.
  const [seenOpen, setSeenOpen] = useState(false);
  if (controlled && open !== seenOpen) {
    setSeenOpen(open);
    if (open) {
      setAmount(installmentRemainder(installment));
      setDate(getTodayDate(calendar));
    }
  }

  const steps = installmentDistribution(schedule, installment.id, amount);
  const paidSoFar = readAmount(installment.paidAmount);

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      if (date.trim() === "") {
        toast.warning(T.needDate);
        return;
      }
      if (!(amount > 0)) {
        toast.warning(T.needAmount);
        return;
      }
      const text = description.trim();
      const answer = await payInstallment(invoice.id, installment.id, { date, amount, ...(text !== "" ? { description: text } : {}) });
      if (!answer || "error" in answer) {
        toast.error(T.failed);
        return;
      }
      toast.success(T.saved);
      setDescription("");
      if (controlled) onOpenChange?.(false);
      else setOwnOpen(false);
      onSuccess?.();
    });
  };

  const number = toPersianNumber(installment.number);
  return (
    <>
      {!controlled && (
        <Button
          size={size === "sm" ? "sm" : "default"}
          variant="success"
          onClick={() => setOpen(true)}
          data-testid={`pay-installment-${installment.number}`}
        >
          <Wallet aria-hidden="true" />
          {T.pay}
        </Button>
      )}
      <Dialog open={isOpen} onOpenChange={setOpen}>
        <DialogContent data-testid="installment-payment-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{`${T.title} ${number}`}</DialogTitle>
              <DialogDescription>{T.explanation}</DialogDescription>
            </DialogHeader>
            <dl className="grid grid-cols-2 gap-x-4 gap-y-1 rounded-lg border bg-muted/40 p-3 text-sm">
              <dt className="text-muted-foreground">{T.number}</dt>
              <dd>{number}</dd>
              <dt className="text-muted-foreground">{T.amount}</dt>
              <dd>{formatCurrency(installment.amount, currency)}</dd>
              {paidSoFar > 0 && (
                <>
                  <dt className="text-muted-foreground">{T.paidAmount}</dt>
                  <dd>{formatCurrency(paidSoFar, currency)}</dd>
                  <dt className="text-muted-foreground">{T.remaining}</dt>
                  <dd>{formatCurrency(installmentRemainder(installment), currency)}</dd>
                </>
              )}
              <dt className="text-muted-foreground">{T.dueDate}</dt>
              <dd>{toPersianNumber(installment.dueDate)}</dd>
            </dl>
            <AmountField
              id="installment-amount"
              label={T.amountLabel(formatCurrencySymbol(currency))}
              value={amount}
              onChange={setAmount}
              clearLabel={T.clearAmount}
            />
            <DateBox id="installment-date" label={T.date} value={date} locale={calendar} onChange={setDate} />
            <FieldBox id="installment-description" label={T.description}>
              <Textarea id="installment-description" value={description} onChange={(event) => setDescription(event.target.value)} />
            </FieldBox>
            {steps.length > 0 && (
              <div className="rounded-lg border bg-muted/40 p-3 text-sm" data-testid="installment-distribution">
                <p className="mb-1 font-medium">{T.distribution}</p>
                <ul className="grid list-inside list-disc gap-0.5">
                  {steps.map((step) => (
                    <StepLine key={step.kind === "credit" ? "credit" : `${step.kind}-${step.number}`} step={step} currency={currency} />
                  ))}
                </ul>
              </div>
            )}
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => setOpen(false)}>
                {T.cancel}
              </Button>
              <Button type="submit" variant="success" disabled={running} data-testid="confirm-installment-payment">
                {running ? T.saving : T.confirm}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
