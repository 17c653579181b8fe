// The options panel: colours and border, the band, the date and validity line, the table and
// the watermark. Saving writes the whole set as the default; restoring brings the built-in
// defaults back on screen only.
import { RotateCcw, Save } from "lucide-react";
import type { Dispatch, SetStateAction } from "react";
import { Button } from "../../shell/ui/Button";
import { Label } from "../../shell/ui/Label";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import {
  BRAND_SWATCHES,
  DEFAULT_PRICE_LIST_OPTIONS,
  HEADER_TEXT_SWATCHES,
  PRICE_LIST_RANGES as R,
  type PriceListHeaderOptions,
  type PriceListOptions,
  VALIDITY_HOURS,
  type ValidityHours,
  withPriceListDefaults,
} from "./priceListOptions";
import { ColourRow, PanelSection, SliderRow, SwitchRow } from "../panelControls";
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
          <PanelSection title={T.colourSection}>
            <ColourRow label={T.brandColor} presets={BRAND_SWATCHES} value={options.brandColor} onChange={(c) => set("brandColor", c)} />
            <ColourRow
              label={T.headerTextColor}
              presets={HEADER_TEXT_SWATCHES}
              value={options.headerTextColor}
              onChange={(c) => set("headerTextColor", c)}
              picker={false}
            />
            <SwitchRow label={T.showBorder} checked={options.showBorder} onChange={(on) => set("showBorder", on)} />
          </PanelSection>

          <PanelSection title={T.headerSection} hint={T.headerSectionNote}>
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
          </PanelSection>

          <PanelSection title={T.dateSection}>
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
          </PanelSection>

          <PanelSection title={T.tableSection} hint={T.tableSectionNote}>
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
          </PanelSection>

          <PanelSection title={T.brandSection} hint={profile.logo ? undefined : T.watermarkNoLogoHint}>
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
          </PanelSection>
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
