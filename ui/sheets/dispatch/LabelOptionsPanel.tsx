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
import { ColorLine, OptionSection, SliderLine, SwitchLine } from "./OptionControls";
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

        <OptionSection title={T.shapeSection} hint={T.shapeHint}>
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
          <SliderLine
            label={T.partyFontSize}
            value={options.partyFontSize}
            min={9}
            max={18}
            step={0.5}
            shown={T.pt(options.partyFontSize)}
            onChange={(v) => set("partyFontSize", v)}
          />
          <SwitchLine label={T.showParcel} checked={options.showParcel} hint={T.showParcelHint} onChange={(on) => set("showParcel", on)} />
        </OptionSection>

        <OptionSection title={T.handlingSection} hint={T.handlingHint}>
          <SwitchLine label={T.handlingEnabled} checked={options.handling.enabled} onChange={(on) => setHandling({ enabled: on })} />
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
          <SwitchLine
            label={T.handlingBold}
            checked={options.handling.bold}
            disabled={warningOff}
            onChange={(on) => setHandling({ bold: on })}
          />
          <SliderLine
            label={T.handlingSize}
            value={options.handling.fontSize}
            min={10}
            max={34}
            step={1}
            disabled={warningOff}
            shown={T.pt(options.handling.fontSize)}
            onChange={(v) => setHandling({ fontSize: v })}
          />
        </OptionSection>

        <OptionSection title={T.brandSection} hint={T.brandHint}>
          <SwitchLine
            label={T.showLogo}
            checked={options.showLogo}
            disabled={!hasLogo}
            hint={hasLogo ? null : T.noLogo}
            onChange={(on) => set("showLogo", on)}
          />
          <SwitchLine
            label={T.logoWhite}
            checked={options.headerLogoWhite}
            disabled={!hasLogo}
            hint={hasLogo ? T.logoWhiteHint : T.noLogo}
            onChange={(on) => set("headerLogoWhite", on)}
          />
          <SwitchLine
            label={T.showName}
            checked={options.header.showName}
            onChange={(on) => setOptions((o) => ({ ...o, header: { ...o.header, showName: on } }))}
          />
        </OptionSection>

        <OptionSection title={T.colourSection}>
          <ColorLine
            label={T.brandColor}
            value={options.brandColor}
            presets={BRAND_COLOR_PRESETS.slice(0, 3)}
            onChange={(c) => set("brandColor", c)}
          />
          <ColorLine
            label={T.headerTextColor}
            value={options.headerTextColor}
            presets={["#FFFFFF", "#111827"]}
            onChange={(c) => set("headerTextColor", c)}
          />
          <ColorLine
            label={T.footerTextColor}
            value={options.footerTextColor}
            presets={["#374151", "#111827"]}
            onChange={(c) => set("footerTextColor", c)}
          />
          <SwitchLine label={T.showBorder} checked={options.showBorder} onChange={(on) => set("showBorder", on)} />
          <SliderLine
            label={T.companyNameSize}
            value={options.companyNameSize}
            min={12}
            max={26}
            step={1}
            shown={T.pt(options.companyNameSize)}
            onChange={(v) => set("companyNameSize", v)}
          />
        </OptionSection>

        <OptionSection title={T.tableSection} hint={T.tableHint}>
          <SliderLine
            label={T.fontSize}
            value={options.fontSize}
            min={7}
            max={16}
            step={0.5}
            shown={T.pt(options.fontSize)}
            onChange={(v) => set("fontSize", v)}
          />
          <SliderLine
            label={T.rowMinHeight}
            value={options.rowMinHeight}
            min={5}
            max={12}
            step={0.5}
            shown={T.mm(options.rowMinHeight)}
            onChange={(v) => set("rowMinHeight", v)}
          />
        </OptionSection>

        <OptionSection title={T.watermarkSection} hint={hasLogo ? undefined : T.watermarkNoLogo}>
          <SwitchLine label={T.showWatermark} checked={options.showWatermark} onChange={(on) => set("showWatermark", on)} />
          <SliderLine
            label={T.watermarkSize}
            value={options.watermarkSize}
            min={10}
            max={100}
            step={5}
            shown={T.percent(options.watermarkSize)}
            onChange={(v) => set("watermarkSize", v)}
          />
          <SwitchLine label={T.showVornaFooter} checked={options.showVornaFooter} onChange={(on) => set("showVornaFooter", on)} />
        </OptionSection>

        <OptionSection title={T.footerSection} hint={T.footerHint}>
          <SwitchLine label={T.footerAddress} checked={options.footer.showAddress} onChange={(on) => setFooter({ showAddress: on })} />
          <SwitchLine label={T.footerPhone} checked={options.footer.showPhone} onChange={(on) => setFooter({ showPhone: on })} />
          <SwitchLine label={T.footerWebsite} checked={options.footer.showWebsite} onChange={(on) => setFooter({ showWebsite: on })} />
        </OptionSection>
      </SheetContent>
    </Sheet>
  );
}
