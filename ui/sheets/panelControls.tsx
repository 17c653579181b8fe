// The rows of the sheets' options panels: a titled section, a switch, a slider with its value,
// a choice and a colour with its swatches, each with the line under it that says why it is off.
import { type ReactNode, useId } from "react";
import { toPersianNumber } from "../data/format";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../shell/ui/Select";
import { Slider } from "../shell/ui/Slider";
import { Switch } from "../shell/ui/Switch";
import { type ControlState, colourInputValue, type NumberRange } from "./panelRules";

/** The control's state, or one made of a plain disabled flag. */
function standing(state: ControlState | undefined, disabled: boolean | undefined): ControlState {
  return state ?? { disabled: disabled === true };
}

export function PanelSection({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section className="mt-4 border-t pt-3" aria-label={title} data-panel-section={title}>
      <h3 className="text-sm font-semibold">{title}</h3>
      {hint ? <p className="mb-1 text-xs text-muted-foreground">{hint}</p> : null}
      <div className="grid gap-1">{children}</div>
    </section>
  );
}

function Hint({ text }: { text?: string | null }) {
  return text ? <p className="mt-0.5 text-xs text-muted-foreground">{text}</p> : null;
}

export function SwitchRow({
  label,
  checked,
  onChange,
  state,
  disabled,
  hint,
}: {
  label: string;
  checked: boolean;
  onChange: (on: boolean) => void;
  state?: ControlState;
  disabled?: boolean;
  hint?: string | null;
}) {
  const id = useId();
  const stand = standing(state, disabled);
  return (
    <div className="py-1">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={stand.disabled ? "text-sm text-muted-foreground" : "text-sm"}>
          {label}
        </label>
        <Switch id={id} aria-label={label} checked={checked} disabled={stand.disabled} onCheckedChange={(on) => onChange(on === true)} />
      </div>
      <Hint text={stand.hint ?? hint} />
    </div>
  );
}

export function SliderRow({
  label,
  value,
  range,
  onChange,
  state,
  disabled,
  unit = "",
  shown,
}: {
  label: string;
  value: number;
  range: NumberRange;
  onChange: (value: number) => void;
  state?: ControlState;
  disabled?: boolean;
  unit?: string;
  /** The value as the panel writes it; the number in Persian digits with its unit otherwise. */
  shown?: string;
}) {
  const stand = standing(state, disabled);
  // Steps of a tenth would otherwise show as 1.9000000000000001.
  const rounded = Math.round(value * 10) / 10;
  return (
    <div className="py-1" data-option-size={label}>
      <div className="flex items-center gap-3">
        <span className={stand.disabled ? "w-32 shrink-0 text-xs text-muted-foreground" : "w-32 shrink-0 text-xs"}>{label}</span>
        <Slider
          thumbLabel={label}
          min={range.min}
          max={range.max}
          step={range.step}
          disabled={stand.disabled}
          value={[value]}
          onValueChange={(values) => onChange(values[0] ?? value)}
        />
        <span className="w-14 shrink-0 text-center text-xs tabular-nums" data-option-value={label}>
          {shown ?? `${toPersianNumber(rounded)}${unit}`}
        </span>
      </div>
      <Hint text={stand.hint} />
    </div>
  );
}

export function ChoiceRow<V extends string>({
  label,
  value,
  choices,
  onChange,
  state,
  disabled,
  hint,
}: {
  label: string;
  value: V;
  choices: readonly { value: V; label: string }[];
  onChange: (value: V) => void;
  state?: ControlState;
  disabled?: boolean;
  hint?: string;
}) {
  const id = useId();
  const stand = standing(state, disabled);
  return (
    <div className="py-1">
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={stand.disabled ? "text-sm text-muted-foreground" : "text-sm"}>
          {label}
        </label>
        <div className="w-44 shrink-0">
          <Select value={value} disabled={stand.disabled} onValueChange={(v) => onChange(v as V)}>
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
      <Hint text={stand.hint ?? hint} />
    </div>
  );
}

export function ColourRow({
  label,
  value,
  presets,
  onChange,
  picker = true,
}: {
  label: string;
  value: string;
  presets: readonly string[];
  onChange: (colour: string) => void;
  /** Shows the colour's code and a free colour input beside the swatches. */
  picker?: boolean;
}) {
  const same = (colour: string) => value.toLowerCase() === colour.toLowerCase();
  return (
    <div className="flex flex-wrap items-center justify-between gap-3 py-1">
      <span className="text-sm">{label}</span>
      <div className="flex items-center gap-1.5">
        {presets.map((colour) => (
          <button
            key={colour}
            type="button"
            aria-label={colour}
            aria-pressed={same(colour)}
            className="size-6 rounded-full border"
            style={{ background: colour, outline: same(colour) ? "2px solid currentColor" : undefined, outlineOffset: 2 }}
            onClick={() => onChange(colour)}
          />
        ))}
        {picker ? (
          <>
            <bdi dir="ltr" className="w-16 text-center font-mono text-xs" data-testid="colour-code">
              {value.toUpperCase()}
            </bdi>
            <input
              type="color"
              aria-label={label}
              title={label}
              value={colourInputValue(value)}
              onChange={(e) => onChange(e.target.value)}
            />
          </>
        ) : null}
      </div>
    </div>
  );
}

export function NoteRow({ text }: { text: string }) {
  return <p className="py-1 text-xs text-muted-foreground">{text}</p>;
}
