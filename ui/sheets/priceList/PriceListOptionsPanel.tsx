// The options panel: colours and border, the band, the date and validity line, the table and
// the watermark. Saving writes the whole set as the default; restoring brings the built-in
// defaults back on screen only.
import { RotateCcw, Save } from "lucide-react";
import type { Dispatch, ReactNode, SetStateAction } from "react";
import { Button } from "../../shell/ui/Button";
import { Label } from "../../shell/ui/Label";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import {
  BRAND_SWATCHES,
  DEFAULT_PRICE_LIST_OPTIONS,
  HEADER_TEXT_SWATCHES,
  type NumberRange,
  PRICE_LIST_RANGES as R,
  type PriceListHeaderOptions,
  type PriceListOptions,
  VALIDITY_HOURS,
  type ValidityHours,
  withPriceListDefaults,
} from "./priceListOptions";
import { PRICE_LIST_TEXTS as T } from "./texts";

export interface PriceListOptionsPanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  options: PriceListOptions;
  setOptions: Dispatch<SetStateAction<PriceListOptions>>;
  /** Which business fields are filled in the settings. */
  profile: { logo: boolean; name: boolean; phone: boolean; address: boolean; website: boolean };
  onSave: () => void;
  saving: boolean;
}

export function PriceListOptionsPanel({ open, onOpenChange, options, setOptions, profile, onSave, saving }: PriceListOptionsPanelProps) {
  const set = <K extends keyof PriceListOptions>(key: K, value: PriceListOptions[K]) => setOptions((o) => ({ ...o, [key]: value }));
  const setHeader = (key: keyof PriceListHeaderOptions, on: boolean) => setOptions((o) => ({ ...o, header: { ...o.header, [key]: on } }));
  const setValidity = (change: Partial<PriceListOptions["validity"]>) =>
    setOptions((o) => ({ ...o, validity: { ...o.validity, ...change } }));
  const validityOn = options.validity.enabled;
  return (
    <Sheet open={open} onOpenChange={onOpenChange}>
      <SheetContent className="w-[min(28rem,100%)]" data-testid="price-list-options-panel">
        <SheetHeader>
          <SheetTitle>{T.optionsTitle}</SheetTitle>
          <SheetDescription>{T.optionsDescription}</SheetDescription>
        </SheetHeader>
        <div className="-mx-5 grid min-h-0 flex-1 content-start gap-5 overflow-y-auto px-5">
          <Section title={T.colourSection}>
            <Swatches
              label={T.brandColor}
              colours={BRAND_SWATCHES}
              value={options.brandColor}
              onChange={(c) => set("brandColor", c)}
              withPicker
            />
            <Swatches
              label={T.headerTextColor}
              colours={HEADER_TEXT_SWATCHES}
              value={options.headerTextColor}
              onChange={(c) => set("headerTextColor", c)}
            />
            <SwitchRow label={T.showBorder} checked={options.showBorder} onChange={(on) => set("showBorder", on)} />
          </Section>

          <Section title={T.headerSection} note={T.headerSectionNote}>
            <SwitchRow
              label={T.showLogo}
              checked={options.showLogo}
              onChange={(on) => set("showLogo", on)}
              disabled={!profile.logo}
              hint={profile.logo ? undefined : T.noLogoHint}
            />
            <SwitchRow
              label={T.headerLogoWhite}
              checked={options.headerLogoWhite}
              onChange={(on) => set("headerLogoWhite", on)}
              disabled={!profile.logo}
              hint={profile.logo ? T.whiteLogoHint : T.noLogoHint}
            />
            {(
              [
                ["showName", T.showName, profile.name],
                ["showPhone", T.showPhone, profile.phone],
                ["showAddress", T.showAddress, profile.address],
                ["showWebsite", T.showWebsite, profile.website],
              ] as const
            ).map(([key, label, filled]) => (
              <SwitchRow
                key={key}
                label={label}
                checked={options.header[key]}
                onChange={(on) => setHeader(key, on)}
                disabled={!filled}
                hint={filled ? undefined : T.emptyProfileHint}
              />
            ))}
            <SliderRow
              label={T.companyNameSize}
              shown={T.pt(options.companyNameSize)}
              range={R.companyNameSize}
              value={options.companyNameSize}
              onChange={(v) => set("companyNameSize", v)}
            />
          </Section>

          <Section title={T.dateSection}>
            <SwitchRow label={T.showDate} hint={T.showDateHint} checked={options.showDate} onChange={(on) => set("showDate", on)} />
            <SwitchRow label={T.validityEnabled} checked={validityOn} onChange={(on) => setValidity({ enabled: on })} />
            <div className="grid gap-1.5">
              <Label className="text-sm">{T.validityHours}</Label>
              <ToggleGroup<string>
                aria-label={T.validityHours}
                size="sm"
                disabled={!validityOn}
                value={String(options.validity.hours)}
                onValueChange={(v) => setValidity({ hours: Number(v) as ValidityHours })}
                choices={VALIDITY_HOURS.map((h) => ({ value: String(h), label: T.hours(h) }))}
              />
              <p className="text-xs text-muted-foreground">{validityOn ? T.validityHoursHint : T.validityOffHint}</p>
            </div>
            <SliderRow
              label={T.validitySize}
              shown={T.pt(options.validity.fontSize)}
              range={R.validityFontSize}
              value={options.validity.fontSize}
              onChange={(v) => setValidity({ fontSize: v })}
              disabled={!validityOn}
            />
          </Section>

          <Section title={T.tableSection} note={T.tableSectionNote}>
            <SwitchRow label={T.twoColumns} hint={T.twoColumnsHint} checked={options.twoColumns} onChange={(on) => set("twoColumns", on)} />
            <SliderRow
              label={T.fontSize}
              shown={T.pt(options.fontSize)}
              range={R.fontSize}
              value={options.fontSize}
              onChange={(v) => set("fontSize", v)}
            />
            <SliderRow
              label={T.rowMinHeight}
              shown={T.mm(options.rowMinHeight)}
              range={R.rowMinHeight}
              value={options.rowMinHeight}
              onChange={(v) => set("rowMinHeight", v)}
            />
          </Section>

          <Section title={T.brandSection} note={profile.logo ? undefined : T.watermarkNoLogoHint}>
            <SwitchRow
              label={T.showWatermark}
              checked={options.showWatermark}
              onChange={(on) => set("showWatermark", on)}
              disabled={!profile.logo}
            />
            <SliderRow
              label={T.watermarkSize}
              shown={T.percent(options.watermarkSize)}
              range={R.watermarkSize}
              value={options.watermarkSize}
              onChange={(v) => set("watermarkSize", v)}
              disabled={!profile.logo || !options.showWatermark}
            />
            <SwitchRow label={T.showVornaFooter} checked={options.showVornaFooter} onChange={(on) => set("showVornaFooter", on)} />
          </Section>
        </div>
        <div className="flex flex-wrap gap-2 border-t pt-3">
          <Button onClick={onSave} busy={saving}>
            <Save aria-hidden="true" />
            {T.saveDefault}
          </Button>
          <Button variant="outline" title={T.restoreTitle} onClick={() => setOptions(withPriceListDefaults(DEFAULT_PRICE_LIST_OPTIONS))}>
            <RotateCcw aria-hidden="true" />
            {T.restore}
          </Button>
        </div>
      </SheetContent>
    </Sheet>
  );
}

function Section({ title, note, children }: { title: string; note?: string; children: ReactNode }) {
  return (
    <section className="grid gap-3" aria-label={title}>
      <div>
        <h3 className="text-sm font-bold">{title}</h3>
        {note ? <p className="mt-0.5 text-xs text-muted-foreground">{note}</p> : null}
      </div>
      {children}
    </section>
  );
}

function SwitchRow({
  label,
  hint,
  checked,
  onChange,
  disabled,
}: {
  label: string;
  hint?: string;
  checked: boolean;
  onChange: (on: boolean) => void;
  disabled?: boolean;
}) {
  return (
    <div className="flex items-start justify-between gap-3">
      <div className="grid gap-0.5">
        <span className="text-sm">{label}</span>
        {hint ? <span className="text-xs text-muted-foreground">{hint}</span> : null}
      </div>
      <Switch checked={checked} onCheckedChange={onChange} disabled={disabled} aria-label={label} />
    </div>
  );
}

function SliderRow({
  label,
  shown,
  range,
  value,
  onChange,
  disabled,
}: {
  label: string;
  shown: string;
  range: NumberRange;
  value: number;
  onChange: (value: number) => void;
  disabled?: boolean;
}) {
  return (
    <div className="grid gap-1.5">
      <div className="flex items-center justify-between text-sm">
        <span>{label}</span>
        <span className="tabular-nums text-muted-foreground">{shown}</span>
      </div>
      <Slider
        min={range.min}
        max={range.max}
        step={range.step}
        value={[value]}
        thumbLabel={label}
        disabled={disabled}
        onValueChange={([v]) => onChange(v ?? value)}
      />
    </div>
  );
}

function Swatches({
  label,
  colours,
  value,
  onChange,
  withPicker,
}: {
  label: string;
  colours: readonly string[];
  value: string;
  onChange: (colour: string) => void;
  withPicker?: boolean;
}) {
  return (
    <div className="grid gap-1.5">
      <span className="text-sm">{label}</span>
      <div className="flex flex-wrap items-center gap-2">
        {colours.map((colour) => (
          <button
            key={colour}
            type="button"
            aria-label={colour}
            aria-pressed={value.toUpperCase() === colour}
            className="size-7 rounded-full border shadow-sm"
            style={{ background: colour, outline: value.toUpperCase() === colour ? "2px solid currentColor" : undefined, outlineOffset: 2 }}
            onClick={() => onChange(colour)}
          />
        ))}
        {withPicker ? (
          <>
            <bdi dir="ltr" className="font-mono text-xs text-muted-foreground" data-testid="brand-hex">
              {value.toUpperCase()}
            </bdi>
            <input
              type="color"
              aria-label={label}
              title={label}
              value={/^#[0-9a-fA-F]{6}$/.test(value) ? value : "#000000"}
              onChange={(e) => onChange(e.target.value)}
              className="h-7 w-10 cursor-pointer rounded border bg-transparent"
            />
          </>
        ) : null}
      </div>
    </div>
  );
}
