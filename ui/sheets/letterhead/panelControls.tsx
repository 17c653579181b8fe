// The rows of the letterhead's options panel: a titled section, a switch, a size slider, a
// choice and a colour with its swatches, each with the line under it that says why it is off.
import { type ReactNode, useId } from "react";
import { toPersianNumber } from "../../data/format";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { type ControlState, colourInputValue, type NumberRange } from "./letterheadRules";

const ENABLED: ControlState = { disabled: false };

export function PanelSection({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section className="mt-4 border-t pt-3" aria-label={title} data-panel-section={title}>
      <h3 className="text-sm font-semibold">{title}</h3>
      {hint ? <p className="mb-1 text-xs text-muted-foreground">{hint}</p> : null}
      <div className="grid gap-1">{children}</div>
    </section>
  );
}

function Hint({ text }: { text?: string }) {
  return text ? <p className="mt-0.5 text-xs text-muted-foreground">{text}</p> : null;
}

export function SwitchRow({
  label,
  checked,
  onChange,
  state = ENABLED,
  hint,
}: {
  label: string;
  checked: boolean;
  onChange: (on: boolean) => void;
  state?: ControlState;
  hint?: string;
}) {
  const id = useId();
  return (
    <div className="py-1">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={state.disabled ? "text-sm text-muted-foreground" : "text-sm"}>
          {label}
        </label>
        <Switch id={id} aria-label={label} checked={checked} disabled={state.disabled} onCheckedChange={(on) => onChange(on === true)} />
      </div>
      <Hint text={state.hint ?? hint} />
    </div>
  );
}

export function SliderRow({
  label,
  value,
  range,
  onChange,
  state = ENABLED,
  unit = "",
}: {
  label: string;
  value: number;
  range: NumberRange;
  onChange: (value: number) => void;
  state?: ControlState;
  unit?: string;
}) {
  // Steps of a tenth would otherwise show as 1.9000000000000001.
  const shown = Math.round(value * 10) / 10;
  return (
    <div className="py-1" data-option-size={label}>
      <div className="flex items-center gap-3">
        <span className={state.disabled ? "w-32 shrink-0 text-xs text-muted-foreground" : "w-32 shrink-0 text-xs"}>{label}</span>
        <Slider
          thumbLabel={label}
          min={range.min}
          max={range.max}
          step={range.step}
          disabled={state.disabled}
          value={[value]}
          onValueChange={(values) => onChange(values[0] ?? value)}
        />
        <span className="w-12 shrink-0 text-center text-xs tabular-nums" data-option-value={label}>
          {toPersianNumber(shown)}
          {unit}
        </span>
      </div>
      <Hint text={state.hint} />
    </div>
  );
}

export function ChoiceRow<V extends string>({
  label,
  value,
  choices,
  onChange,
  state = ENABLED,
  hint,
}: {
  label: string;
  value: V;
  choices: readonly { value: V; label: string }[];
  onChange: (value: V) => void;
  state?: ControlState;
  hint?: string;
}) {
  const id = useId();
  return (
    <div className="py-1">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={state.disabled ? "text-sm text-muted-foreground" : "text-sm"}>
          {label}
        </label>
        <div className="w-44 shrink-0">
          <Select value={value} disabled={state.disabled} onValueChange={(v) => onChange(v as V)}>
            <SelectTrigger id={id} aria-label={label} className="h-8">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {choices.map((choice) => (
                <SelectItem key={choice.value} value={choice.value}>
                  {choice.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
      </div>
      <Hint text={state.hint ?? hint} />
    </div>
  );
}

export function ColourRow({
  label,
  value,
  presets,
  onChange,
}: {
  label: string;
  value: string;
  presets: readonly string[];
  onChange: (colour: string) => void;
}) {
  return (
    <div className="flex items-center justify-between gap-3 py-1">
      <span className="text-sm">{label}</span>
      <div className="flex items-center gap-1.5">
        {presets.map((colour) => (
          <button
            key={colour}
            type="button"
            aria-label={colour}
            aria-pressed={value.toLowerCase() === colour.toLowerCase()}
            className="size-6 rounded-full border"
            style={{
              background: colour,
              outline: value.toLowerCase() === colour.toLowerCase() ? "2px solid currentColor" : undefined,
              outlineOffset: 2,
            }}
            onClick={() => onChange(colour)}
          />
        ))}
        <span dir="ltr" className="w-16 text-center font-mono text-xs">
          {value.toUpperCase()}
        </span>
        <input type="color" aria-label={label} title={label} value={colourInputValue(value)} onChange={(e) => onChange(e.target.value)} />
      </div>
    </div>
  );
}

export function NoteRow({ text }: { text: string }) {
  return <p className="py-1 text-xs text-muted-foreground">{text}</p>;
}
