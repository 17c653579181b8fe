// The layout controls both payroll dialogs share: design, paper, brand colour, text size and a
// popover of switches with saving and resetting. Each dialog passes its own switches and texts.
import { RotateCcw, Settings2 } from "lucide-react";
import type { Dispatch, SetStateAction } from "react";
import { BRAND_COLOR_PRESETS, LABEL_STYLES } from "../../documents/sheet";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { Button } from "../../shell/ui/Button";
import { Label } from "../../shell/ui/Label";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import {
  DEFAULT_PAYROLL_SLIP_OPTIONS,
  getSlipPaper,
  type PayrollSlipOptions,
  SLIP_PAPER_KEYS,
  SLIP_PAPERS,
  withSlipDefaults,
} from "./slipOptions";
import { SLIP_TEXTS } from "./texts";

type Flag = { [K in keyof PayrollSlipOptions]: PayrollSlipOptions[K] extends boolean ? K : never }[keyof PayrollSlipOptions];

export interface SheetLayoutControlsProps {
  options: PayrollSlipOptions;
  setOptions: Dispatch<SetStateAction<PayrollSlipOptions>>;
  switches: readonly { key: Flag; label: string }[];
  fontRange: { min: number; max: number };
  texts: { optionsTitle: string; optionsNote: string; resetTitle: string };
  onSave: () => void;
}

export function SheetLayoutControls({ options, setOptions, switches, fontRange, texts, onSave }: SheetLayoutControlsProps) {
  const T = SLIP_TEXTS;
  const paper = getSlipPaper(options.paperMode);
  const set = <K extends keyof PayrollSlipOptions>(key: K, value: PayrollSlipOptions[K]) => setOptions((o) => ({ ...o, [key]: value }));
  return (
    <div className="flex flex-wrap items-end gap-3">
      <TemplateSelector
        templates={LABEL_STYLES}
        selectedTemplate={options.styleId}
        setSelectedTemplate={(id) => set("styleId", id)}
        label={T.design}
      />
      <ToggleGroup
        aria-label={T.paper}
        size="sm"
        value={paper.key}
        onValueChange={(key) => set("paperMode", key)}
        choices={SLIP_PAPER_KEYS.map((key) => ({ value: key, label: SLIP_PAPERS[key].label }))}
      />
      <div className="flex items-center gap-1">
        {BRAND_COLOR_PRESETS.slice(0, 3).map((color) => (
          <button
            key={color}
            type="button"
            aria-label={color}
            className="size-6 rounded-full border"
            style={{ background: color, outline: options.brandColor === color ? "2px solid currentColor" : undefined }}
            onClick={() => set("brandColor", color)}
          />
        ))}
        <input
          type="color"
          aria-label={T.brandColor}
          title={T.brandColor}
          value={options.brandColor}
          onChange={(e) => set("brandColor", e.target.value)}
        />
      </div>
      <div className="grid w-40 gap-1">
        <Label className="text-xs">
          {T.fontSize} <span className="tabular-nums">{T.pt(options.fontSize)}</span>
        </Label>
        <Slider
          min={fontRange.min}
          max={fontRange.max}
          step={0.5}
          value={[options.fontSize]}
          thumbLabel={T.fontSize}
          onValueChange={([v]) => set("fontSize", v ?? options.fontSize)}
        />
      </div>
      <Popover>
        <PopoverTrigger asChild>
          <Button variant="outline" size="sm">
            <Settings2 aria-hidden="true" />
            {texts.optionsTitle}
          </Button>
        </PopoverTrigger>
        <PopoverContent className="grid w-80 gap-2" dir="rtl">
          <p className="text-xs text-muted-foreground">{texts.optionsNote}</p>
          {switches.map((field) => (
            // biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control
            <label key={field.key} className="flex items-center justify-between gap-2 text-sm">
              {field.label}
              <Switch checked={options[field.key]} onCheckedChange={(on) => set(field.key, on)} aria-label={field.label} />
            </label>
          ))}
          {/* biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control */}
          <label className="flex items-center justify-between gap-2 text-sm">
            {T.dateInHeader}
            <Switch
              checked={options.blocks.showDateNumber}
              aria-label={T.dateInHeader}
              onCheckedChange={(on) => setOptions((o) => ({ ...o, blocks: { ...o.blocks, showDateNumber: on } }))}
            />
          </label>
          <div className="flex gap-2">
            <Button size="sm" onClick={onSave}>
              {T.saveLayout}
            </Button>
            <Button
              size="sm"
              variant="outline"
              title={texts.resetTitle}
              onClick={() => setOptions(withSlipDefaults(DEFAULT_PAYROLL_SLIP_OPTIONS))}
            >
              <RotateCcw aria-hidden="true" />
              {T.reset}
            </Button>
          </div>
        </PopoverContent>
      </Popover>
    </div>
  );
}
