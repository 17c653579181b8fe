// Settles the whole remaining debt of an instalment sale in one payment, forgiving the rest.
import { BadgeCheck } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { useInstallmentSales } from "../../data/context";
import { formatCurrency, formatCurrencySymbol, getTodayDate, readAmount, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import type { ScheduleInstallment } from "../../documents/payments/paymentFigures";
import { AmountField, DateBox, FieldBox } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Textarea } from "../../shell/ui/Textarea";
import { Tooltip } from "../../shell/ui/Tooltip";
import { settlementFigures, settlementSplit, settlementSummary } from "./detailFigures";
import { SETTLE_TEXTS as T } from "./texts";

function Line({ label, value, testId }: { label: string; value: string; testId?: string }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm" data-testid={testId}>
      <span className="text-muted-foreground">{label}</span>
      <span className="font-medium tabular-nums">{value}</span>
    </div>
  );
}

export function SettleInstallmentsDialog({ invoice, installments }: { invoice: Invoice; installments: readonly ScheduleInstallment[] }) {
  const { settleInstallmentDebt } = useInstallmentSales();
  const currency = invoice.currency ?? "IRT";
  const calendar = invoice.dateType || "fa";
  const data = (invoice.installmentData ?? {}) as { totalInterest?: unknown; finalTotal?: unknown };
  const f = settlementFigures(installments, invoice.calculations?.debt, data.totalInterest);
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState(0);
  const [date, setDate] = useState("");
  const [description, setDescription] = useState("");
  const { running, run } = useSingleRun();
  const { paid, forgiven } = settlementSplit(f.debt, typed);
  const money = (x: number) => formatCurrency(x, currency);
  const summary = settlementSummary(f, paid, forgiven);

  const openWith = (next: boolean) => {
    if (!next && running) return;
    if (next) {
      setTyped(f.debt);
      // Today in the sale's own calendar, as instalment payments start.
      setDate(getTodayDate(calendar));
      setDescription("");
    }
    setOpen(next);
  };

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      if (date.trim() === "") {
        toast.warning(T.needDate);
        return;
      }
      if (!(f.debt > 0)) {
        toast.warning(T.noDebt);
        return;
      }
      const note = description.trim();
      const answer = await settleInstallmentDebt(invoice.id, paid, forgiven, date, note !== "" ? note : undefined);
      if (!answer || (typeof answer === "object" && "error" in answer)) {
        toast.error(T.failed);
        return;
      }
      toast.success(T.done);
      setOpen(false);
    });
  };

  return (
    <>
      <Button variant="success" onClick={() => openWith(true)} data-testid="settle-installments">
        <BadgeCheck aria-hidden="true" />
        {T.button}
      </Button>
      <Dialog open={open} onOpenChange={openWith}>
        <DialogContent className="max-w-xl" data-testid="settle-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{T.title}</DialogTitle>
              <DialogDescription>{T.text}</DialogDescription>
            </DialogHeader>
            <div className="grid gap-1.5 rounded-lg border bg-muted/40 p-3">
              <Line label={T.finalTotal} value={money(readAmount(data.finalTotal))} />
              <Line
                label={T.paidSoFar}
                value={`${money(readAmount(invoice.calculations?.actualPaid))} ${T.paidOf(toPersianNumber(f.paidCount), toPersianNumber(f.count))}`}
              />
              <Line label={T.remaining} value={T.remainingCount(toPersianNumber(f.remainingCount))} />
              <Line label={T.remainingInterest} value={money(f.remainingInterest)} testId="settle-interest" />
              <p className="text-xs text-muted-foreground">
                {T.noteStart}
                {money(Math.round(f.interestPerInstallment))}
                {T.noteTimes}
                {toPersianNumber(f.remainingCount)}
                {T.noteMiddle} {money(f.totalInterest)}.
              </p>
              <Line label={T.debt} value={money(f.debt)} testId="settle-debt" />
            </div>
            <AmountField
              id="settle-amount"
              label={T.amountLabel(formatCurrencySymbol(currency))}
              value={typed}
              onChange={setTyped}
              clearLabel={T.clear}
            />
            <div className="flex flex-wrap gap-2">
              <Button type="button" variant="outline" size="sm" onClick={() => setTyped(f.debt)}>
                {T.payAll(money(f.debt))}
              </Button>
              <Tooltip content={T.withoutInterestHint}>
                <span className="inline-flex">
                  <Button
                    type="button"
                    variant="outline"
                    size="sm"
                    disabled={f.remainingInterest === 0}
                    onClick={() => setTyped(f.debtWithoutInterest)}
                    data-testid="settle-without-interest"
                  >
                    {T.withoutInterest(money(f.debtWithoutInterest))}
                  </Button>
                </span>
              </Tooltip>
            </div>
            <p className="text-xs text-muted-foreground">{T.cap(money(f.debt))}</p>
            <DateBox id="settle-date" label={T.date} value={date} locale={calendar} onChange={setDate} />
            <FieldBox id="settle-description" label={T.description}>
              <Textarea
                id="settle-description"
                placeholder={T.descriptionExample}
                value={description}
                onChange={(event) => setDescription(event.target.value)}
              />
            </FieldBox>
            {f.debt > 0 && (
              <div className="grid gap-1 rounded-lg border border-success/40 bg-success/10 p-3 text-sm" data-testid="settle-summary">
                <p className="font-medium">{T.summaryTitle(toPersianNumber(f.remainingCount))}</p>
                <p>{T.summaryPaid(money(paid))}</p>
                <p>
                  {summary === "noForgiveness"
                    ? T.noForgiveness
                    : summary === "interestForgiven"
                      ? T.interestForgiven(money(f.remainingInterest))
                      : T.amountForgiven(money(forgiven))}
                </p>
              </div>
            )}
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => openWith(false)}>
                {T.cancel}
              </Button>
              <Button type="submit" variant="success" disabled={running || !(f.debt > 0)} data-testid="confirm-settle">
                {running ? T.saving : T.confirm}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
