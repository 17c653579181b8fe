// The defaults of new invoices: unit, currency, calendar, and the floating helper.
import { getCurrencies, getLocales } from "../../data/format";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Switch } from "../../shell/ui/Switch";
import { CountryFlag } from "../../shell/widgets/CountryFlag";
import { FormField } from "./FormField";
import { T } from "./texts";
import { UnitPicker } from "./UnitPicker";
import type { SettingsFormState } from "./useSettingsForm";

const CURRENCIES = getCurrencies();
const CALENDARS = getLocales();

export function DefaultsSection({ form, setField }: Pick<SettingsFormState, "form" | "setField">) {
  const currency = typeof form.currency === "string" && form.currency ? form.currency : "IRR";
  const locale = typeof form.locale === "string" ? form.locale : "";
  return (
    <div className="grid gap-4">
      <h3 className="font-semibold">{T.defaultsTitle}</h3>
      <div className="grid gap-4 md:grid-cols-3">
        <FormField id="defaultUnit" label={T.unit} note={T.unitNote}>
          <UnitPicker
            id="defaultUnit"
            value={typeof form.defaultUnit === "string" ? form.defaultUnit : ""}
            onChange={(unit) => setField("defaultUnit", unit)}
          />
        </FormField>
        <FormField id="currency" label={T.currency} note={T.currencyNote}>
          <Select value={currency} onValueChange={(value) => setField("currency", value)}>
            <SelectTrigger id="currency" aria-label={T.currency}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {CURRENCIES.map((c) => (
                <SelectItem key={c.value} value={c.value}>
                  <span className="flex items-center gap-2">
                    <CountryFlag code={c.flag} width={18} />
                    <span>{c.label}</span>
                    <span className="text-muted-foreground">({c.symbol})</span>
                  </span>
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </FormField>
        <FormField id="locale" label={T.calendar} note={T.calendarNote}>
          <Select value={locale || undefined} onValueChange={(value) => setField("locale", value)}>
            <SelectTrigger id="locale" aria-label={T.calendar}>
              <SelectValue placeholder={T.calendarPlaceholder} />
            </SelectTrigger>
            <SelectContent>
              {CALENDARS.map((c) => (
                <SelectItem key={c.value} value={c.value}>
                  {c.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </FormField>
      </div>
      <div className="flex items-start gap-3 rounded-lg border p-3">
        <Switch id="showMascot" checked={form.showMascot !== false} onCheckedChange={(on) => setField("showMascot", on)} />
        <div className="grid gap-0.5">
          <label htmlFor="showMascot" className="text-sm font-medium">
            {T.mascot}
          </label>
          <p className="text-xs text-muted-foreground">{T.mascotNote}</p>
        </div>
      </div>
    </div>
  );
}
