// A cash advance to a person in the run's period and currency. It is paid at once and is
// offered on the person's next unsaved row until a monthly slip repays it.
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { usePayroll } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { toAmount } from "../../data/expenses/amounts";
import { formatCurrency } from "../../data/format/currency";
import { type PayrollItem, type Personnel, periodLabel } from "../../data/payroll";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { DateField } from "../../shell/widgets/DateField";
import { ADVANCE_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface PayrollAdvanceDialogProps {
  open: boolean;
  period: string;
  currency: string;
  onClose: () => void;
  onSaved: (advance: PayrollItem) => Promise<void>;
}

export const personOption = (p: Personnel): string => (p.jobTitle ? `${p.name} — ${p.jobTitle}` : p.name);

export function PayrollAdvanceDialog({ open, period, currency, onClose, onSaved }: PayrollAdvanceDialogProps) {
  const payroll = usePayroll();
  const ids = { person: useId(), amount: useId(), date: useId(), note: useId() };
  const [persons, setPersons] = useState<Personnel[] | null>(null);
  const [personId, setPersonId] = useState("");
  const [amount, setAmount] = useState("");
  const [payDate, setPayDate] = useState("");
  const [description, setDescription] = useState("");
  const [saving, setSaving, claimSaving] = useSaveGuard();

  useEffect(() => {
    if (!open) return;
    setPayDate(getTodayJalali());
    if (persons === null) void payroll.getActivePersonnelList().then(setPersons);
  }, [open, persons, payroll]);

  if (!open) return null;
  const person = persons?.find((p) => p.id === personId) ?? null;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving || !payDate) return;
    if (!person) {
      toast.warning(T.needPerson);
      return;
    }
    const value = toAmount(amount);
    if (!(value > 0)) {
      toast.warning(T.needAmount);
      return;
    }
    if (!claimSaving()) return;
    const answer = await payroll.addPayrollItem({
      personnelId: person.id,
      kind: "advance",
      period,
      payDate,
      currency,
      status: "paid",
      gross: value,
      net: value,
      data: {
        titleSnapshot: person.name,
        payment: { method: "نقدی", amount: value, description: description.trim(), paidAt: new Date().toISOString() },
      },
    });
    setSaving(false);
    if (!answer) {
      toast.error(T.failed);
      return;
    }
    if (!("id" in answer)) {
      const code = "error" in answer ? answer.error : "status" in answer ? answer.status : "";
      toast.error(T.failed, { description: code === "incomplete" ? T.incomplete : String(code) });
      return;
    }
    toast.success(T.saved(formatCurrency(value, currency), person.name), { description: T.savedText(periodLabel(period)) });
    setPersonId("");
    setAmount("");
    setDescription("");
    onClose();
    await onSaved(answer);
  };

  return (
    <Dialog open onOpenChange={(next) => !next && !saving && onClose()}>
      <DialogContent className="max-w-md" data-testid="payroll-advance-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{T.description(periodLabel(period), formatCurrency(toAmount(amount), currency))}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.person}>{T.person}</Label>
            {persons !== null && persons.length === 0 ? (
              <p className="text-sm text-muted-foreground">{T.noPersons}</p>
            ) : (
              <Select dir="rtl" value={personId || undefined} onValueChange={setPersonId}>
                <SelectTrigger id={ids.person}>
                  <SelectValue placeholder={T.personPlaceholder} />
                </SelectTrigger>
                <SelectContent>
                  {(persons ?? []).map((p) => (
                    <SelectItem key={p.id} value={p.id}>
                      {personOption(p)}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.amount}>{T.amount}</Label>
            <FormattedNumberInput id={ids.amount} min={0} value={amount} placeholder="۰" onChange={setAmount} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.date}>{T.payDate}</Label>
            <DateField id={ids.date} value={payDate} onChange={setPayDate} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.note}>{T.description2}</Label>
            <Input
              id={ids.note}
              value={description}
              maxLength={140}
              placeholder={T.descriptionPlaceholder}
              onChange={(e) => setDescription(e.target.value)}
            />
          </div>
          <p className="text-xs text-muted-foreground">{T.note}</p>
          <DialogFooter>
            <Button type="submit" busy={saving} disabled={!payDate || !personId}>
              {saving ? T.saving : T.save}
            </Button>
            <Button type="button" variant="outline" onClick={onClose} disabled={saving}>
              {T.cancel}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
