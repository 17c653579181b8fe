// The print tab: the default display options of new invoices, in five groups, with the count
// of unsaved changes, a revert and the shared form's save.
import { CheckCircle2, CircleDot, RotateCcw, Save } from "lucide-react";
import { toast } from "sonner";
import { toPersianDigits } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import type { SettingsFormState } from "../settingsPage/useSettingsForm";
import { countDisplayChanges, type OptionsRecord, readSize } from "./displayChanges";
import { DISPLAY_GROUPS, type DisplayEntry, EMPTY_FIELD_HINT } from "./displayGroups";

export const DISPLAY_TEXTS = Object.freeze({
  unsaved: " تغییر ذخیره نشده",
  allSaved: "همه چیز ذخیره شده است",
  line: "این‌ها پیش‌فرضِ فاکتورهای جدید می‌شود؛ برای هر فاکتور می‌توانید جدا عوضشان کنید.",
  revert: "بازگردانی",
  reverted: "تغییرات ذخیره‌نشده کنار گذاشته شد",
  save: "ذخیره تنظیمات",
  saved: "تنظیمات نمایش با موفقیت ذخیره شد",
  sizeOf: "اندازهٔ",
});

export interface DisplaySettingsTabProps {
  state: SettingsFormState;
  /** The display options as stored (the held settings). */
  stored: OptionsRecord | null | undefined;
}

const filled = (value: unknown): boolean => typeof value === "string" && value.trim() !== "";

export function DisplaySettingsTab({ state, stored }: DisplaySettingsTabProps) {
  const { form, setField, saving } = state;
  const options: OptionsRecord = (form.globalDisplayOptions as unknown as OptionsRecord | undefined) ?? {};
  const changes = countDisplayChanges(stored, options);

  const change = (key: string, value: unknown) =>
    setField("globalDisplayOptions", { ...options, [key]: value } as unknown as SettingsFormState["form"]["globalDisplayOptions"]);

  const revert = () => {
    setField(
      "globalDisplayOptions",
      structuredClone({ ...(stored ?? {}) }) as unknown as SettingsFormState["form"]["globalDisplayOptions"],
    );
    toast.info(DISPLAY_TEXTS.reverted);
  };

  const renderEntry = (entry: DisplayEntry, business: boolean) => {
    const missingImage = entry.needsImage ? !filled(form[entry.needsImage.key]) : false;
    const missingField = business && entry.needsField ? !filled(form[entry.needsField]) : false;
    const disabled = missingImage || missingField;
    const on = Boolean(options[entry.key]);
    const hint = missingImage ? entry.needsImage?.hint : missingField ? EMPTY_FIELD_HINT : entry.hint;
    const id = `display-${entry.key}`;
    const slider = entry.slider && on && !missingImage ? entry.slider : null;
    const sizeValue = slider ? readSize(options[slider.key]) : 0;
    return (
      <div
        key={entry.key}
        className={`grid gap-2 rounded-lg border p-3 ${entry.fullWidth ? "sm:col-span-2" : ""}`}
        data-display-entry={entry.key}
      >
        <div className="flex items-start justify-between gap-3">
          <div className="grid gap-0.5">
            <label htmlFor={id} className={`text-sm font-medium ${disabled ? "text-muted-foreground" : ""}`}>
              {entry.label}
            </label>
            {hint ? <p className="text-xs text-muted-foreground">{hint}</p> : null}
          </div>
          <Switch id={id} checked={on} disabled={disabled} onCheckedChange={(value) => change(entry.key, value)} />
        </div>
        {slider ? (
          <div className="grid gap-1.5" data-display-slider={slider.key}>
            <div className="flex items-center justify-between text-xs">
              <span>
                {DISPLAY_TEXTS.sizeOf} {entry.label}
              </span>
              <span className="font-medium" data-size-value="">
                {toPersianDigits(String(sizeValue))} {slider.unit}
              </span>
            </div>
            <Slider
              min={slider.min}
              max={slider.max}
              step={slider.step}
              value={[sizeValue]}
              thumbLabel={`${DISPLAY_TEXTS.sizeOf} ${entry.label}`}
              onValueChange={([value]) => change(slider.key, value)}
            />
          </div>
        ) : null}
        {entry.children && on ? (
          <div className="grid gap-2 sm:grid-cols-3">{entry.children.map((child) => renderEntry(child, business))}</div>
        ) : null}
      </div>
    );
  };

  return (
    <div className="grid gap-5">
      <div className="flex flex-wrap items-center justify-between gap-3 rounded-xl border border-primary/30 bg-primary/5 p-4">
        <div className="flex min-w-0 items-center gap-3">
          {changes > 0 ? (
            <CircleDot className="size-6 shrink-0 rounded-full bg-amber-500/15 text-amber-600" aria-hidden="true" />
          ) : (
            <CheckCircle2 className="size-6 shrink-0 text-emerald-600" aria-hidden="true" />
          )}
          <div className="min-w-0">
            <p className="font-semibold" data-display-changes={changes}>
              {changes > 0 ? `${toPersianDigits(String(changes))}${DISPLAY_TEXTS.unsaved}` : DISPLAY_TEXTS.allSaved}
            </p>
            <p className="text-sm text-muted-foreground">{DISPLAY_TEXTS.line}</p>
          </div>
        </div>
        <div className="flex gap-2">
          <Button variant="outline" disabled={changes === 0 || saving} onClick={revert}>
            <RotateCcw aria-hidden="true" />
            {DISPLAY_TEXTS.revert}
          </Button>
          <Button busy={saving} disabled={changes === 0} onClick={() => state.save(DISPLAY_TEXTS.saved)}>
            <Save aria-hidden="true" />
            {DISPLAY_TEXTS.save}
          </Button>
        </div>
      </div>
      {DISPLAY_GROUPS.map((group) => (
        <Card key={group.title} data-display-group={group.title}>
          <CardHeader>
            <CardTitle>{group.title}</CardTitle>
            <CardDescription>{group.hint}</CardDescription>
          </CardHeader>
          <CardContent className="grid gap-2 sm:grid-cols-2">
            {group.entries.map((entry) => renderEntry(entry, group.business === true))}
          </CardContent>
        </Card>
      ))}
    </div>
  );
}
