// The add and edit dialog of an expense. The page does the checks and the writes; the dialog
// keeps the values and hides what a one-off expense has no use for.
import { type FormEvent, useEffect, useId, useState } from "react";
import { EXPENSE_TYPE_LABELS, type Expense, type ExpenseType } from "../../data/expenses";
import { formatCurrencySymbol } from "../../data/format/currency";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Switch } from "../../shell/ui/Switch";
import { Textarea } from "../../shell/ui/Textarea";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { type ExpenseFormValues, emptyExpenseForm, expenseFormOf } from "./expenseForm";
import { EXPENSE_TEXTS } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const T = EXPENSE_TEXTS.form;
const TYPES: readonly ExpenseType[] = ["monthly", "weekly", "yearly", "once"];
const TYPE_CHOICES = TYPES.map((value) => ({ value, label: EXPENSE_TYPE_LABELS[value] }));

export interface ExpenseFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The expense edited; none to add one. */
  expense: Expense | null;
  /** The one-off due date's payments already reach its amount: the paid switch stays on. */
  alreadyPaid: boolean;
  defaultCurrency: string;
  today: string;
  /** Checks and stores the form; true when it was stored. */
  onSave: (values: ExpenseFormValues, alreadyPaid: boolean) => Promise<boolean>;
}

function Required({ text }: { text: string }) {
  return (
    <>
      {text}
      <span className="text-destructive" aria-hidden="true">
        *
      </span>
    </>
  );
}

export function ExpenseFormDialog({ open, onOpenChange, expense, alreadyPaid, defaultCurrency, today, onSave }: ExpenseFormDialogProps) {
  const editing = expense !== null;
  const initial = () => (expense ? expenseFormOf(expense, alreadyPaid) : emptyExpenseForm(defaultCurrency, today));
  const [values, setValues] = useState<ExpenseFormValues>(initial);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const ids = {
    title: useId(),
    category: useId(),
    amount: useId(),
    interval: useId(),
    remind: useId(),
    start: useId(),
    end: useId(),
    dueDay: useId(),
    notes: useId(),
    active: useId(),
    paid: useId(),
  };

  // biome-ignore lint/correctness/useExhaustiveDependencies: a dialog opened again starts from the expense, or from the defaults
  useEffect(() => {
    if (open) setValues(initial());
  }, [open, expense]);

  const set = <K extends keyof ExpenseFormValues>(key: K, value: ExpenseFormValues[K]) => setValues((v) => ({ ...v, [key]: value }));
  const once = values.type === "once";

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!claimSaving()) return;
    try {
      if (await onSave(values, alreadyPaid)) onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto" data-testid="expense-form-dialog">
        <DialogHeader>
          <DialogTitle>{editing ? T.editTitle : T.addTitle}</DialogTitle>
          <DialogDescription>{T.description}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <div className="grid gap-4 sm:grid-cols-2">
            <div className="grid gap-1.5">
              <Label htmlFor={ids.title}>
                <Required text={T.title} />
              </Label>
              <Input id={ids.title} value={values.title} placeholder={T.titlePlaceholder} onChange={(e) => set("title", e.target.value)} />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor={ids.category}>{T.category}</Label>
              <Input
                id={ids.category}
                value={values.category}
                placeholder={T.categoryPlaceholder}
                onChange={(e) => set("category", e.target.value)}
              />
            </div>
          </div>
          <div className="grid gap-4 sm:grid-cols-2">
            <CurrencyChanger selectedCurrency={values.currency} onChange={(c) => set("currency", c)} />
            <div className="grid gap-1.5">
              <Label htmlFor={ids.amount}>
                <Required text={T.amount} />
              </Label>
              <div className="flex items-center gap-2">
                <FormattedNumberInput id={ids.amount} min={0} value={values.amount} onChange={(v) => set("amount", v)} />
                <span className="text-sm text-muted-foreground">{formatCurrencySymbol(values.currency)}</span>
              </div>
            </div>
          </div>
          <div className="grid gap-1.5">
            <Label>{T.type}</Label>
            <ToggleGroup aria-label={T.type} value={values.type} onValueChange={(t) => set("type", t)} choices={TYPE_CHOICES} />
          </div>
          {!once && (
            <div className="grid gap-4 sm:grid-cols-2">
              <div className="grid gap-1.5">
                <Label htmlFor={ids.interval}>{T.interval}</Label>
                <FormattedNumberInput id={ids.interval} min={1} value={values.interval} onChange={(v) => set("interval", v)} />
              </div>
              <div className="grid gap-1.5">
                <Label htmlFor={ids.remind}>{T.remindDays}</Label>
                <FormattedNumberInput id={ids.remind} min={0} value={values.remindDays} onChange={(v) => set("remindDays", v)} />
              </div>
            </div>
          )}
          <div className="grid gap-4 sm:grid-cols-2">
            <div className="grid gap-1.5">
              <Label htmlFor={ids.start}>
                <Required text={once ? T.dueDate : T.startDate} />
              </Label>
              <DateField
                id={ids.start}
                aria-label={once ? T.dueDate : T.startDate}
                value={values.startDate}
                onChange={(d) => set("startDate", d)}
              />
            </div>
            {!once && (
              <div className="grid gap-1.5">
                <Label htmlFor={ids.end}>{T.endDate}</Label>
                <DateField id={ids.end} aria-label={T.endDate} value={values.endDate} onChange={(d) => set("endDate", d)} />
              </div>
            )}
          </div>
          {!once && (
            <div className="grid gap-1.5 sm:w-1/2">
              <Label htmlFor={ids.dueDay}>{T.dueDay}</Label>
              <FormattedNumberInput
                id={ids.dueDay}
                min={1}
                max={31}
                value={values.dueDay}
                placeholder={T.dueDayPlaceholder}
                onChange={(v) => set("dueDay", v)}
              />
            </div>
          )}
          <div className="grid gap-1.5">
            <Label htmlFor={ids.notes}>{T.notes}</Label>
            <Textarea
              id={ids.notes}
              value={values.description}
              placeholder={T.notesPlaceholder}
              onChange={(e) => set("description", e.target.value)}
            />
          </div>
          <div className="flex items-start gap-3">
            <Switch id={ids.active} checked={values.active} onCheckedChange={(on) => set("active", on)} />
            <div className="grid gap-1">
              <Label htmlFor={ids.active}>{T.active}</Label>
              <p className="text-xs text-muted-foreground">{T.activeHint}</p>
            </div>
          </div>
          {once && (
            <div className="flex items-start gap-3">
              <Switch id={ids.paid} checked={alreadyPaid || values.paid} disabled={alreadyPaid} onCheckedChange={(on) => set("paid", on)} />
              <div className="grid gap-1">
                <Label htmlFor={ids.paid}>{T.paid}</Label>
                <p className="text-xs text-muted-foreground">{T.paidHint}</p>
              </div>
            </div>
          )}
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {EXPENSE_TEXTS.cancel}
            </Button>
            <Button type="submit" busy={saving}>
              {editing ? T.save : T.add}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
