// Step 5: invoice prefix and start number, working currency and calendar.
import { useId, useState } from "react";
import { getLocales } from "../../../data/format/calendars";
import { getCurrencies } from "../../../data/format/currency";
import { Input } from "../../../shell/ui/Input";
import { Label } from "../../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../../shell/ui/Select";
import { numberPreview, startNumberOf, type WizardForm } from "../wizardModel";
import * as T from "../texts";

const CURRENCIES = getCurrencies();
const CALENDARS = getLocales();

export interface NumberingStepProps {
  form: WizardForm;
  onChange(patch: Partial<Pick<WizardForm, "invoiceNumberPrefix" | "invoiceNumbering" | "currency" | "locale">>): void;
}

function Note({ children }: { children: string }) {
  return <p className="text-xs text-muted-foreground">{children}</p>;
}

export function NumberingStep({ form, onChange }: NumberingStepProps) {
  const prefixId = useId();
  const startId = useId();
  const currencyId = useId();
  const calendarId = useId();
  const [typedStart, setTypedStart] = useState(String(form.invoiceNumbering));
  return (
    <div className="grid gap-5">
      <div className="grid gap-4 sm:grid-cols-2">
        <div className="grid gap-1.5">
          <Label htmlFor={prefixId}>{T.PREFIX_LABEL}</Label>
          <Input
            id={prefixId}
            dir="ltr"
            className="text-left"
            value={form.invoiceNumberPrefix}
            placeholder={T.PREFIX_PLACEHOLDER}
            onChange={(e) => onChange({ invoiceNumberPrefix: e.target.value })}
          />
          <Note>{T.PREFIX_NOTE}</Note>
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={startId}>{T.START_LABEL}</Label>
          <Input
            id={startId}
            type="number"
            min={1}
            step={1}
            dir="ltr"
            className="text-left"
            value={typedStart}
            onChange={(e) => {
              setTypedStart(e.target.value);
              onChange({ invoiceNumbering: startNumberOf(e.target.value) });
            }}
            onBlur={() => setTypedStart(String(startNumberOf(typedStart)))}
          />
          <Note>{T.START_NOTE}</Note>
        </div>
      </div>
      <div className="grid gap-1 rounded-md border bg-muted/40 p-3">
        <span className="text-sm text-muted-foreground">{T.PREVIEW_LABEL}</span>
        <bdi dir="ltr" className="text-lg font-bold" data-testid="number-preview">
          {numberPreview(form.invoiceNumberPrefix, form.invoiceNumbering)}
        </bdi>
        <Note>{T.PREVIEW_NOTE}</Note>
      </div>
      <div className="grid gap-4 sm:grid-cols-2">
        <div className="grid gap-1.5">
          <Label htmlFor={currencyId}>{T.CURRENCY_LABEL}</Label>
          <Select dir="rtl" value={form.currency} onValueChange={(v) => onChange({ currency: v })}>
            <SelectTrigger id={currencyId}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {CURRENCIES.map((c) => (
                <SelectItem key={c.value} value={c.value}>
                  {c.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          <Note>{T.CURRENCY_NOTE}</Note>
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={calendarId}>{T.CALENDAR_LABEL}</Label>
          <Select dir="rtl" value={form.locale} onValueChange={(v) => onChange({ locale: v })}>
            <SelectTrigger id={calendarId}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {CALENDARS.map((c) => (
                <SelectItem key={c.value} value={c.value}>
                  {c.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          <Note>{T.CALENDAR_NOTE}</Note>
        </div>
      </div>
    </div>
  );
}
