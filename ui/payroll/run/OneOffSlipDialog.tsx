// A bonus or severance slip of the period: the suggested amount, the insurance and tax
// switches, a preview of the slip, and its saving into the month's profit and loss.
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { usePayroll } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { toAmount } from "../../data/expenses/amounts";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import {
  computeOneOffSlip,
  isPayrollSlip,
  ONE_OFF_KINDS,
  type OneOffKind,
  type PayrollRates,
  type Personnel,
  periodLabel,
  periodYear,
} from "../../data/payroll";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Switch } from "../../shell/ui/Switch";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { DateField } from "../../shell/widgets/DateField";
import { oneOffChoice } from "./dialogRules";
import { personOption } from "./PayrollAdvanceDialog";
import { ADVANCE_TEXTS, ONE_OFF_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface OneOffSlipDialogProps {
  open: boolean;
  period: string;
  currency: string;
  onClose: () => void;
  onOpenRates: () => void;
  onSaved: () => Promise<void>;
}

const KINDS: readonly OneOffKind[] = ["bonus", "senovatat"];

export function OneOffSlipDialog({ open, period, currency, onClose, onOpenRates, onSaved }: OneOffSlipDialogProps) {
  const payroll = usePayroll();
  const ids = { person: useId(), amount: useId(), date: useId(), note: useId() };
  const [persons, setPersons] = useState<Personnel[]>([]);
  const [rates, setRates] = useState<PayrollRates | null>(null);
  const [personId, setPersonId] = useState("");
  const [kind, setKind] = useState<OneOffKind>("bonus");
  const [amount, setAmount] = useState("");
  const [insurance, setInsurance] = useState(true);
  const [tax, setTax] = useState(true);
  const [payDate, setPayDate] = useState("");
  const [note, setNote] = useState("");
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const year = periodYear(period);

  useEffect(() => {
    if (!open) return;
    setPersonId("");
    setKind("bonus");
    setAmount("");
    setInsurance(true);
    setTax(true);
    setPayDate(getTodayJalali());
    setNote("");
    void payroll.getActivePersonnelList().then(setPersons);
    void (year === null ? Promise.resolve(null) : payroll.ratesFor(year)).then(setRates);
  }, [open, payroll, year]);

  if (!open) return null;
  const person = persons.find((p) => p.id === personId) ?? null;
  const title = ONE_OFF_KINDS[kind].title;
  const slip = person ? computeOneOffSlip({ person, rates, kind, amount, insurance, tax }) : null;
  const preview = isPayrollSlip(slip) ? slip : null;
  const yearText = toPersianDigits(String(year ?? ""));
  const money = (n: number) => formatCurrency(n, currency);

  const choose = (nextPerson: Personnel | null, nextKind: OneOffKind) => {
    const choice = oneOffChoice(nextPerson, nextKind, period, rates);
    setAmount(choice.amount);
    setInsurance(choice.insurance);
    setTax(choice.tax);
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving || !payDate || !person || !preview) return;
    if (!(toAmount(amount) > 0)) {
      toast.warning(T.needAmount);
      return;
    }
    if (!claimSaving()) return;
    const answer = await payroll.addPayrollItem({
      personnelId: person.id,
      kind,
      period,
      payDate,
      currency,
      status: "saved",
      slip: preview,
      data: {
        titleSnapshot: person.name,
        personSnapshot: {
          name: person.name,
          jobTitle: person.jobTitle,
          nationalCode: person.nationalCode,
          insuranceCode: person.insuranceCode,
          startDate: person.startDate,
        },
        note: note.trim(),
      },
    });
    setSaving(false);
    if (!answer) {
      toast.error(T.failed);
      return;
    }
    if (!("id" in answer)) {
      const code = "error" in answer ? answer.error : answer.status;
      toast.error(T.failed, { description: code === "incomplete" ? T.incomplete : String(code) });
      return;
    }
    toast.success(T.saved(title, money(answer.gross), person.name), { description: T.savedText(periodLabel(period)) });
    onClose();
    await onSaved();
  };

  return (
    <Dialog open onOpenChange={(next) => !next && !saving && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-lg overflow-y-auto" data-testid="oneoff-slip-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{T.description(periodLabel(period), title)}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <ToggleGroup
            aria-label={T.title}
            value={kind}
            onValueChange={(next) => {
              setKind(next);
              choose(person, next);
            }}
            choices={KINDS.map((k) => ({ value: k, label: ONE_OFF_KINDS[k].title }))}
          />
          <div className="grid gap-1.5">
            <Label htmlFor={ids.person}>{ADVANCE_TEXTS.person}</Label>
            {persons.length === 0 ? (
              <p className="text-sm text-muted-foreground">{ADVANCE_TEXTS.noPersons}</p>
            ) : (
              <Select
                dir="rtl"
                value={personId || undefined}
                onValueChange={(id) => {
                  setPersonId(id);
                  choose(persons.find((p) => p.id === id) ?? null, kind);
                }}
              >
                <SelectTrigger id={ids.person}>
                  <SelectValue placeholder={ADVANCE_TEXTS.personPlaceholder} />
                </SelectTrigger>
                <SelectContent>
                  {persons.map((p) => (
                    <SelectItem key={p.id} value={p.id}>
                      {personOption(p)}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
          </div>
          {!rates && (
            <div className="flex flex-wrap items-center gap-2 rounded-md border border-amber-500/40 bg-amber-500/10 p-2 text-sm">
              <span>{T.noRates(yearText)}</span>
              <Button type="button" size="sm" variant="outline" onClick={onOpenRates}>
                {T.openRates}
              </Button>
            </div>
          )}
          <div className="grid gap-1.5">
            <Label htmlFor={ids.amount}>{T.amount(title)}</Label>
            <FormattedNumberInput id={ids.amount} min={0} value={amount} placeholder="۰" onChange={setAmount} />
            <span className="text-xs text-muted-foreground">
              {kind === "bonus" ? T.bonusHint : T.senovatatHint} {T.changeable}
            </span>
          </div>
          <div className="flex flex-wrap gap-6">
            {/* biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control */}
            <label className="flex items-center gap-2 text-sm">
              <Switch checked={insurance} onCheckedChange={setInsurance} aria-label={T.insurance} />
              {T.insurance}
            </label>
            {/* biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control */}
            <label className="flex items-center gap-2 text-sm">
              <Switch checked={tax} onCheckedChange={setTax} aria-label={T.tax} />
              {T.tax}
            </label>
          </div>
          <p className="text-xs text-muted-foreground">{T.ratesNote(yearText)}</p>
          {preview && (
            <dl className="grid grid-cols-4 gap-2 rounded-md border p-2 text-sm" data-testid="oneoff-preview">
              {[
                [T.gross, preview.gross],
                [T.insuranceEmployee, preview.insuranceEmployee],
                [T.tax, preview.tax],
                [T.payable, preview.net],
              ].map(([label, value]) => (
                <div key={String(label)} className="grid gap-0.5">
                  <dt className="text-xs text-muted-foreground">{label}</dt>
                  <dd className="tabular-nums">{money(Number(value))}</dd>
                </div>
              ))}
            </dl>
          )}
          <div className="grid gap-1.5">
            <Label htmlFor={ids.date}>{T.payDate}</Label>
            <DateField id={ids.date} value={payDate} onChange={setPayDate} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.note}>{T.note}</Label>
            <Input id={ids.note} value={note} maxLength={140} placeholder={T.notePlaceholder} onChange={(e) => setNote(e.target.value)} />
          </div>
          <DialogFooter>
            <Button type="submit" busy={saving} disabled={!payDate || !person || !preview}>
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
