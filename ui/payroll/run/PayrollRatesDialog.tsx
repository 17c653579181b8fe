// A year's payroll rates: the insurance shares, the insured floor and ceiling, the tax brackets
// and the exemptions. Saved slips keep the rates they were computed with.
import { Plus, Trash2 } from "lucide-react";
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { usePayroll } from "../../data/context";
import { toPersianDigits } from "../../data/format/digits";
import type { PayrollRateValues } from "../../data/payroll";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { EXEMPTION_CHOICES, type RatesForm, ratesFormOf, ratesOfForm } from "./dialogRules";
import { RATES_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface RatesRequest {
  year: number | null;
  rates: PayrollRateValues | null;
}

export interface PayrollRatesDialogProps {
  request: RatesRequest | null;
  onClose: () => void;
  onSaved: () => Promise<void>;
}

function ExemptionBoxes({ legend, chosen, onChange }: { legend: string; chosen: string[]; onChange: (next: string[]) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{legend}</legend>
      <div className="grid grid-cols-2 gap-2">
        {EXEMPTION_CHOICES.map((choice) => (
          // biome-ignore lint/a11y/noLabelWithoutControl: the tick box inside is the control
          <label key={choice.key} className="flex items-center gap-2 text-sm">
            <Checkbox
              checked={chosen.includes(choice.key)}
              aria-label={`${legend}: ${choice.label}`}
              onCheckedChange={(checked) =>
                onChange(
                  checked === true ? [...chosen.filter((k) => k !== choice.key), choice.key] : chosen.filter((k) => k !== choice.key),
                )
              }
            />
            {choice.label}
          </label>
        ))}
      </div>
    </fieldset>
  );
}

export function PayrollRatesDialog({ request, onClose, onSaved }: PayrollRatesDialogProps) {
  const payroll = usePayroll();
  const ids = { employee: useId(), employer: useId(), floor: useId(), ceiling: useId() };
  const [form, setForm] = useState<RatesForm>(() => ratesFormOf(null));
  const [saving, setSaving, claimSaving] = useSaveGuard();

  useEffect(() => {
    if (request) setForm(ratesFormOf(request.rates));
  }, [request]);

  if (!request) return null;
  const year = request.year;
  const yearText = year === null ? "" : toPersianDigits(String(year));
  const set = <K extends keyof RatesForm>(key: K, value: RatesForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const setBracket = (index: number, field: "upTo" | "percent", value: string) =>
    setForm((f) => ({ ...f, brackets: f.brackets.map((b, i) => (i === index ? { ...b, [field]: value } : b)) }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (year === null || saving) return;
    if (!claimSaving()) return;
    const answer = await payroll.savePayrollRates(year, ratesOfForm(form));
    setSaving(false);
    if (!answer) {
      toast.error(T.failed);
      return;
    }
    toast.success(T.saved(yearText), { description: T.savedText });
    onClose();
    await onSaved();
  };

  const field = (id: string, label: string, key: "employee" | "employer" | "floor" | "ceiling", placeholder: string, note?: string) => (
    <div className="grid gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      <Input id={id} inputMode="decimal" value={form[key]} placeholder={placeholder} onChange={(e) => set(key, e.target.value)} />
      {note && <span className="text-xs text-muted-foreground">{note}</span>}
    </div>
  );

  return (
    <Dialog open onOpenChange={(open) => !open && !saving && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto" data-testid="payroll-rates-dialog">
        <DialogHeader>
          <DialogTitle>{T.title(yearText)}</DialogTitle>
          <DialogDescription>{T.description}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <div className="grid gap-4 sm:grid-cols-2">
            {field(ids.employee, T.employee, "employee", T.employeePlaceholder)}
            {field(ids.employer, T.employer, "employer", T.employerPlaceholder, T.employerNote)}
            {field(ids.floor, T.floor, "floor", T.floorPlaceholder)}
            {field(ids.ceiling, T.ceiling, "ceiling", T.ceilingPlaceholder)}
          </div>
          <fieldset className="grid gap-2" data-testid="rates-brackets">
            <legend className="mb-1 text-sm font-medium">{T.brackets}</legend>
            {form.brackets.length === 0 && <p className="text-sm text-muted-foreground">{T.noBrackets}</p>}
            {form.brackets.map((bracket, index) => {
              const n = toPersianDigits(String(index + 1));
              return (
                // biome-ignore lint/suspicious/noArrayIndexKey: brackets have no identity beyond their place
                <div key={index} className="flex items-center gap-2" data-testid="rates-bracket">
                  <Input
                    className="flex-1"
                    inputMode="decimal"
                    value={bracket.upTo}
                    placeholder={T.upToPlaceholder}
                    aria-label={`${T.upToPlaceholder} ${n}`}
                    onChange={(e) => setBracket(index, "upTo", e.target.value)}
                  />
                  <Input
                    className="w-20"
                    inputMode="decimal"
                    value={bracket.percent}
                    placeholder={T.percentPlaceholder}
                    aria-label={`${T.percentPlaceholder} ${n}`}
                    onChange={(e) => setBracket(index, "percent", e.target.value)}
                  />
                  <Button
                    type="button"
                    variant="ghost"
                    size="icon"
                    title={T.removeBracket(n)}
                    aria-label={T.removeBracket(n)}
                    onClick={() =>
                      set(
                        "brackets",
                        form.brackets.filter((_, i) => i !== index),
                      )
                    }
                  >
                    <Trash2 aria-hidden="true" />
                  </Button>
                </div>
              );
            })}
            <div>
              <Button
                type="button"
                variant="outline"
                size="sm"
                onClick={() => set("brackets", [...form.brackets, { upTo: "", percent: "" }])}
              >
                <Plus aria-hidden="true" />
                {T.addBracket}
              </Button>
            </div>
            <p className="text-xs text-muted-foreground">{T.bracketsNote}</p>
          </fieldset>
          <div className="grid gap-4 sm:grid-cols-2">
            <ExemptionBoxes legend={T.exemptInsurance} chosen={form.exemptFromInsurance} onChange={(v) => set("exemptFromInsurance", v)} />
            <ExemptionBoxes legend={T.exemptTax} chosen={form.exemptFromTax} onChange={(v) => set("exemptFromTax", v)} />
          </div>
          <DialogFooter>
            <Button type="submit" busy={saving} disabled={year === null}>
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
