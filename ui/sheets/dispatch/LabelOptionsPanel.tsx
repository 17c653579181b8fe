// The label's options as a side sheet: seven sections in their order, saving them as the
// default (the sender with them) and going back to the built-in defaults on screen only.
import { RotateCcw, Save } from "lucide-react";
import { BRAND_COLOR_PRESETS } from "../../documents/sheet";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import {
  type DispatchLabelOptions,
  effectiveLayout,
  getLabelPaper,
  HANDLING_PRESETS,
  LAYOUT_CHOICES,
  type LabelLayout,
} from "./labelOptions";
import { ColourRow, PanelSection, SliderRow, SwitchRow } from "../panelControls";
import { LABEL_TEXTS as T } from "./texts";

export interface LabelOptionsPanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  options: DispatchLabelOptions;
  setOptions: (update: (options: DispatchLabelOptions) => DispatchLabelOptions) => void;
  hasLogo: boolean;
  onSave: () => Promise<void>;
  saving: boolean;
  onReset: () => void;
}

export function LabelOptionsPanel({ open, onOpenChange, options, setOptions, hasLogo, onSave, saving, onReset }: LabelOptionsPanelProps) {
  const set = <K extends keyof DispatchLabelOptions>(key: K, value: DispatchLabelOptions[K]) => setOptions((o) => ({ ...o, [key]: value }));
  const setHandling = (change: Partial<DispatchLabelOptions["handling"]>) =>
    setOptions((o) => ({ ...o, handling: { ...o.handling, ...change } }));
  const setFooter = (change: Partial<DispatchLabelOptions["footer"]>) => setOptions((o) => ({ ...o, footer: { ...o.footer, ...change } }));
  const landscape = getLabelPaper(options.paperMode).key === "A5L";
  const warningOff = !options.handling.enabled;
  const custom = options.handling.preset === "custom";

  return (
    <Sheet open={open} onOpenChange={onOpenChange}>
      <SheetContent className="w-[27rem] max-w-full overflow-y-auto" data-testid="label-options-panel">
        <SheetHeader>
          <SheetTitle>{T.panelTitle}</SheetTitle>
          <SheetDescription>{T.panelLead}</SheetDescription>
        </SheetHeader>
        <div className="flex flex-wrap gap-2">
          <Button size="sm" busy={saving} onClick={onSave}>
            <Save aria-hidden="true" />
            {T.saveDefault}
          </Button>
          <Button size="sm" variant="outline" title={T.resetTitle} onClick={onReset}>
            <RotateCcw aria-hidden="true" />
            {T.reset}
          </Button>
        </div>

        <PanelSection title={T.shapeSection} hint={T.shapeHint}>
          <div className="grid gap-1">
            <span className={landscape ? "text-sm text-muted-foreground" : "text-sm"}>{T.layout}</span>
            <ToggleGroup<LabelLayout>
              aria-label={T.layout}
              size="sm"
              disabled={landscape}
              value={effectiveLayout(options)}
              onValueChange={(layout) => set("layout", layout)}
              choices={LAYOUT_CHOICES}
            />
            {landscape && <p className="text-xs text-muted-foreground">{T.layoutLocked}</p>}
          </div>
          <SliderRow
            range={{ min: 9, max: 18, step: 0.5 }}
            label={T.partyFontSize}
            value={options.partyFontSize}
            shown={T.pt(options.partyFontSize)}
            onChange={(v) => set("partyFontSize", v)}
          />
          <SwitchRow label={T.showParcel} checked={options.showParcel} hint={T.showParcelHint} onChange={(on) => set("showParcel", on)} />
        </PanelSection>

        <PanelSection title={T.handlingSection} hint={T.handlingHint}>
          <SwitchRow label={T.handlingEnabled} checked={options.handling.enabled} onChange={(on) => setHandling({ enabled: on })} />
          <div className="grid gap-1">
            <Label className={warningOff ? "text-sm font-normal text-muted-foreground" : "text-sm font-normal"}>{T.handlingPreset}</Label>
            <Select value={options.handling.preset} disabled={warningOff} onValueChange={(preset) => setHandling({ preset })}>
              <SelectTrigger aria-label={T.handlingPreset}>
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {HANDLING_PRESETS.map((preset) => (
                  <SelectItem key={preset.value} value={preset.value}>
                    {preset.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          {custom && (
            <div className="grid gap-1">
              <Label htmlFor="label-handling-custom" className="text-sm font-normal">
                {T.handlingCustom}
              </Label>
              <Input
                id="label-handling-custom"
                value={options.handling.custom}
                disabled={warningOff}
                placeholder={T.handlingCustomPlaceholder}
                onChange={(e) => setHandling({ custom: e.target.value })}
              />
              {options.handling.custom.trim() === "" && <p className="text-xs text-muted-foreground">{T.handlingCustomEmpty}</p>}
            </div>
          )}
          <SwitchRow
            label={T.handlingBold}
            checked={options.handling.bold}
            disabled={warningOff}
            onChange={(on) => setHandling({ bold: on })}
          />
          <SliderRow
            range={{ min: 10, max: 34, step: 1 }}
            label={T.handlingSize}
            value={options.handling.fontSize}
            disabled={warningOff}
            shown={T.pt(options.handling.fontSize)}
            onChange={(v) => setHandling({ fontSize: v })}
          />
        </PanelSection>

        <PanelSection title={T.brandSection} hint={T.brandHint}>
          <SwitchRow
            label={T.showLogo}
            checked={options.showLogo}
            disabled={!hasLogo}
            hint={hasLogo ? null : T.noLogo}
            onChange={(on) => set("showLogo", on)}
          />
          <SwitchRow
            label={T.logoWhite}
            checked={options.headerLogoWhite}
            disabled={!hasLogo}
            hint={hasLogo ? T.logoWhiteHint : T.noLogo}
            onChange={(on) => set("headerLogoWhite", on)}
          />
          <SwitchRow
            label={T.showName}
            checked={options.header.showName}
            onChange={(on) => setOptions((o) => ({ ...o, header: { ...o.header, showName: on } }))}
          />
        </PanelSection>

        <PanelSection title={T.colourSection}>
          <ColourRow
            label={T.brandColor}
            value={options.brandColor}
            presets={BRAND_COLOR_PRESETS.slice(0, 3)}
            onChange={(c) => set("brandColor", c)}
          />
          <ColourRow
            label={T.headerTextColor}
            value={options.headerTextColor}
            presets={["#FFFFFF", "#111827"]}
            onChange={(c) => set("headerTextColor", c)}
          />
          <ColourRow
            label={T.footerTextColor}
            value={options.footerTextColor}
            presets={["#374151", "#111827"]}
            onChange={(c) => set("footerTextColor", c)}
          />
          <SwitchRow label={T.showBorder} checked={options.showBorder} onChange={(on) => set("showBorder", on)} />
          <SliderRow
            range={{ min: 12, max: 26, step: 1 }}
            label={T.companyNameSize}
            value={options.companyNameSize}
            shown={T.pt(options.companyNameSize)}
            onChange={(v) => set("companyNameSize", v)}
          />
        </PanelSection>

        <PanelSection title={T.tableSection} hint={T.tableHint}>
          <SliderRow
            range={{ min: 7, max: 16, step: 0.5 }}
            label={T.fontSize}
            value={options.fontSize}
            shown={T.pt(options.fontSize)}
            onChange={(v) => set("fontSize", v)}
          />
          <SliderRow
            range={{ min: 5, max: 12, step: 0.5 }}
            label={T.rowMinHeight}
            value={options.rowMinHeight}
            shown={T.mm(options.rowMinHeight)}
            onChange={(v) => set("rowMinHeight", v)}
          />
        </PanelSection>

        <PanelSection title={T.watermarkSection} hint={hasLogo ? undefined : T.watermarkNoLogo}>
          <SwitchRow label={T.showWatermark} checked={options.showWatermark} onChange={(on) => set("showWatermark", on)} />
          <SliderRow
            range={{ min: 10, max: 100, step: 5 }}
            label={T.watermarkSize}
            value={options.watermarkSize}
            shown={T.percent(options.watermarkSize)}
            onChange={(v) => set("watermarkSize", v)}
          />
          <SwitchRow label={T.showVornaFooter} checked={options.showVornaFooter} onChange={(on) => set("showVornaFooter", on)} />
        </PanelSection>

        <PanelSection title={T.footerSection} hint={T.footerHint}>
          <SwitchRow label={T.footerAddress} checked={options.footer.showAddress} onChange={(on) => setFooter({ showAddress: on })} />
          <SwitchRow label={T.footerPhone} checked={options.footer.showPhone} onChange={(on) => setFooter({ showPhone: on })} />
          <SwitchRow label={T.footerWebsite} checked={options.footer.showWebsite} onChange={(on) => setFooter({ showWebsite: on })} />
        </PanelSection>
      </SheetContent>
    </Sheet>
  );
}
