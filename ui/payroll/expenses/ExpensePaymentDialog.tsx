// Paying one due date of an expense in cash or by cheque. Cheques of the same due date that are
// still pending are shown first; while they cover what remains, no new payment is taken.
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { addExpensePayment, type ExpensePayment, getExpenseChequeDueDates } from "../../data/expenses";
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { ImageUploadField } from "../../documents/ImageUploadField";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { Textarea } from "../../shell/ui/Textarea";
import { DateField } from "../../shell/widgets/DateField";
import type { Occurrence } from "./expenseLists";
import { PendingChequesPanel } from "./PendingChequesPanel";
import { initialPaymentForm, type PaymentFormValues, type PaymentMethodTab, paymentProblem, paymentStanding } from "./paymentRules";
import { EXPENSE_TEXTS } from "./texts";
import type { ChequeActions } from "./useChequeActions";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const T = EXPENSE_TEXTS.payment;

export interface ExpensePaymentDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The due date paid, with its current payments; none when the expense has no due date. */
  occurrence: Occurrence | null;
  today: string;
  cheques: ChequeActions;
  /** Called after a payment was stored. */
  onSaved: () => Promise<void>;
}

export function ExpensePaymentDialog({ open, onOpenChange, occurrence, today, cheques, onSaved }: ExpensePaymentDialogProps) {
  const standing = paymentStanding(occurrence);
  const [values, setValues] = useState<PaymentFormValues>(() => initialPaymentForm(occurrence, standing, today));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const [acting, setActing] = useState(false);
  const [dueDates, setDueDates] = useState<ReadonlyMap<string, string>>(new Map());
  const ids = {
    amount: useId(),
    date: useId(),
    note: useId(),
    payer: useId(),
    bank: useId(),
    payee: useId(),
    number: useId(),
    due: useId(),
    collected: useId(),
    image: useId(),
  };
  const currency = occurrence?.currency ?? "IRT";
  const symbol = formatCurrencySymbol(currency);
  const key = occurrence?.key ?? "";

  // biome-ignore lint/correctness/useExhaustiveDependencies: the form starts afresh when the dialog opens on a due date
  useEffect(() => {
    if (open) setValues(initialPaymentForm(occurrence, standing, today));
  }, [open, key]);

  const pendingIds = standing.pendingCheques.map((p) => p.chequeId ?? "").filter(Boolean);
  const pendingKey = pendingIds.join(",");
  // biome-ignore lint/correctness/useExhaustiveDependencies: read again only when the pending cheques change
  useEffect(() => {
    if (!open || pendingIds.length === 0) return;
    let current = true;
    getExpenseChequeDueDates(pendingIds)
      .then((dates) => current && setDueDates(dates))
      .catch((error) => console.error("Could not read the cheques' due dates:", error));
    return () => {
      current = false;
    };
  }, [open, pendingKey]);

  const set = <K extends keyof PaymentFormValues>(k: K, value: PaymentFormValues[K]) => setValues((v) => ({ ...v, [k]: value }));
  const act = async (run: () => Promise<void>) => {
    setActing(true);
    try {
      await run();
    } finally {
      setActing(false);
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const problem = paymentProblem(occurrence, values, standing);
    if (problem || !occurrence) {
      toast.warning(problem ?? T.noOccurrence);
      return;
    }
    const cheque = values.method === "cheque";
    if (!claimSaving()) return;
    try {
      await addExpensePayment({
        expenseId: occurrence.expenseId,
        dueDate: occurrence.dueDate,
        currency: occurrence.currency,
        amount: Number(values.amount),
        paymentDate: values.paymentDate,
        method: values.method,
        note: values.note.trim(),
        cheque: cheque
          ? {
              number: values.number,
              payerName: values.payerName,
              payeeName: values.payeeName,
              bankName: values.bankName,
              dueDate: values.chequeDueDate,
              image: values.image,
              isSubmitted: values.collected,
            }
          : null,
      });
    } catch (error) {
      console.error("Could not record the expense payment:", error);
      toast.error(T.saveFailed);
      setSaving(false);
      return;
    }
    toast.success(cheque ? T.savedCheque : T.saved);
    onOpenChange(false);
    setSaving(false);
    await onSaved();
  };

  const noteField = (placeholder: string) => (
    <div className="grid gap-1.5">
      <Label htmlFor={ids.note}>{T.note}</Label>
      <Textarea id={ids.note} value={values.note} placeholder={placeholder} onChange={(e) => set("note", e.target.value)} />
    </div>
  );

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-h-[90vh] max-w-xl overflow-y-auto" data-testid="expense-payment-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{occurrence ? T.describe(occurrence.title, occurrence.dueDate) : T.noOccurrence}</DialogDescription>
        </DialogHeader>
        <PendingChequesPanel
          standing={standing}
          currency={currency}
          busy={acting || saving}
          dueDates={dueDates}
          onCollect={(p: ExpensePayment) => void act(() => cheques.collect(p))}
          onDelete={(p: ExpensePayment) => void act(() => cheques.remove(p, "cheque"))}
        />
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <div className="grid gap-4 sm:grid-cols-2">
            <div className="grid gap-1.5">
              <div className="flex flex-wrap items-baseline justify-between gap-2">
                <Label htmlFor={ids.amount}>
                  {T.amount}
                  <span className="text-destructive" aria-hidden="true">
                    *
                  </span>
                </Label>
                <span className="text-xs text-muted-foreground" data-testid="payment-remaining">
                  {T.remaining(formatCurrency(standing.remaining, currency, false), symbol)}
                </span>
              </div>
              <FormattedNumberInput id={ids.amount} min={0} value={values.amount} onChange={(v) => set("amount", v)} />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor={ids.date}>
                {T.date}
                <span className="text-destructive" aria-hidden="true">
                  *
                </span>
              </Label>
              <DateField id={ids.date} aria-label={T.date.trim()} value={values.paymentDate} onChange={(d) => set("paymentDate", d)} />
            </div>
          </div>
          <Tabs value={values.method} onValueChange={(m) => set("method", m as PaymentMethodTab)}>
            <TabsList>
              <TabsTrigger value="cash">{T.cash}</TabsTrigger>
              <TabsTrigger value="cheque">{T.cheque}</TabsTrigger>
            </TabsList>
            <TabsContent value="cash" className="mt-3">
              {noteField(T.cashNotePlaceholder)}
            </TabsContent>
            <TabsContent value="cheque" className="mt-3 grid gap-4">
              <div className="grid gap-4 sm:grid-cols-2">
                <div className="grid gap-1.5">
                  <Label htmlFor={ids.payer}>{T.payer}</Label>
                  <Input
                    id={ids.payer}
                    value={values.payerName}
                    placeholder={T.payerPlaceholder}
                    onChange={(e) => set("payerName", e.target.value)}
                  />
                </div>
                <div className="grid gap-1.5">
                  <Label htmlFor={ids.bank}>{T.bank}</Label>
                  <Input
                    id={ids.bank}
                    value={values.bankName}
                    placeholder={T.bankPlaceholder}
                    onChange={(e) => set("bankName", e.target.value)}
                  />
                </div>
                <div className="grid gap-1.5">
                  <Label htmlFor={ids.payee}>{T.payee}</Label>
                  <Input
                    id={ids.payee}
                    value={values.payeeName}
                    placeholder={T.payeePlaceholder}
                    onChange={(e) => set("payeeName", e.target.value)}
                  />
                </div>
                <div className="grid gap-1.5">
                  <Label htmlFor={ids.number}>{T.number}</Label>
                  <Input
                    id={ids.number}
                    inputMode="numeric"
                    dir="ltr"
                    value={values.number}
                    placeholder={T.numberPlaceholder}
                    onChange={(e) => set("number", e.target.value)}
                  />
                </div>
                <div className="grid gap-1.5">
                  <Label htmlFor={ids.due}>
                    {T.chequeDueDate}
                    <span className="text-destructive" aria-hidden="true">
                      *
                    </span>
                  </Label>
                  <DateField
                    id={ids.due}
                    aria-label={T.chequeDueDate}
                    placeholder={T.chequeDuePlaceholder}
                    value={values.chequeDueDate}
                    onChange={(d) => set("chequeDueDate", d)}
                  />
                </div>
              </div>
              <div className="flex items-start gap-3">
                <Checkbox id={ids.collected} checked={values.collected} onCheckedChange={(on) => set("collected", on === true)} />
                <div className="grid gap-1">
                  <Label htmlFor={ids.collected}>{T.alreadyCollected}</Label>
                  <p className="text-xs text-muted-foreground">{T.alreadyCollectedHint}</p>
                </div>
              </div>
              <ImageUploadField id={ids.image} label={T.image} value={values.image} onChange={(path) => set("image", path)} />
              {noteField(T.chequeNotePlaceholder)}
            </TabsContent>
          </Tabs>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {EXPENSE_TEXTS.cancel}
            </Button>
            <Button type="submit" busy={saving} disabled={standing.blocks || acting}>
              {values.method === "cheque" ? T.saveCheque : T.save}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
