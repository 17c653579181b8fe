// The small controls of the label's options panel: a titled section, a switch line, a slider
// with its value, and a colour with its presets.
import { type ReactNode, useId } from "react";
import { Label } from "../../shell/ui/Label";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";

export function OptionSection({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section className="grid gap-2 border-t pt-3" aria-label={title}>
      <h3 className="text-sm font-semibold">{title}</h3>
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
      {children}
    </section>
  );
}

export function SwitchLine({
  label,
  checked,
  onChange,
  disabled,
  hint,
}: {
  label: string;
  checked: boolean;
  onChange: (on: boolean) => void;
  disabled?: boolean;
  hint?: string | null;
}) {
  const id = useId();
  return (
    <div className="grid gap-0.5">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={disabled ? "text-sm text-muted-foreground" : "text-sm"}>
          {label}
        </label>
        <Switch id={id} checked={checked} disabled={disabled} aria-label={label} onCheckedChange={(on) => onChange(on === true)} />
      </div>
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}

export function SliderLine({
  label,
  value,
  min,
  max,
  step,
  shown,
  onChange,
  disabled,
}: {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  shown: string;
  onChange: (value: number) => void;
  disabled?: boolean;
}) {
  return (
    <div className="grid gap-1.5">
      <div className="flex items-center justify-between gap-3 text-sm">
        <span className={disabled ? "text-muted-foreground" : undefined}>{label}</span>
        <span className="text-xs tabular-nums text-muted-foreground" dir="ltr">
          {shown}
        </span>
      </div>
      <Slider
        min={min}
        max={max}
        step={step}
        value={[value]}
        disabled={disabled}
        thumbLabel={label}
        onValueChange={([v]) => onChange(v ?? value)}
      />
    </div>
  );
}

export function ColorLine({
  label,
  value,
  presets,
  onChange,
}: {
  label: string;
  value: string;
  presets: readonly string[];
  onChange: (color: string) => void;
}) {
  const id = useId();
  return (
    <div className="flex flex-wrap items-center justify-between gap-2">
      <Label htmlFor={id} className="text-sm font-normal">
        {label}
      </Label>
      <div className="flex items-center gap-1.5">
        {presets.map((color) => (
          <button
            key={color}
            type="button"
            aria-label={`${label} ${color}`}
            aria-pressed={value.toLowerCase() === color.toLowerCase()}
            className="size-6 rounded-full border"
            style={{
              background: color,
              outline: value.toLowerCase() === color.toLowerCase() ? "2px solid var(--ring)" : undefined,
              outlineOffset: 1,
            }}
            onClick={() => onChange(color)}
          />
        ))}
        <input id={id} type="color" className="h-6 w-8 cursor-pointer" value={value} onChange={(e) => onChange(e.target.value)} />
      </div>
    </div>
  );
}
