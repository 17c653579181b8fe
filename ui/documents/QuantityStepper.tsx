// The quantity field of a line: the shared number field between a decrease and an increase
// button; the arrow keys step too. The value goes to the parent as the field's text.
import { Minus, Plus } from "lucide-react";
import type { KeyboardEvent } from "react";
import { cn } from "../shell/ui/cn";
import { FormattedNumberInput } from "./FormattedNumberInput";
import { readStepValue, stepQuantity, type StepBounds } from "./lineItems/quantityStep";

export interface QuantityStepperProps {
  value: number | string;
  onChange: (value: string) => void;
  min?: number;
  max?: number;
  step?: number;
  disabled?: boolean;
  className?: string;
  "aria-label"?: string;
}

export function QuantityStepper({
  value,
  onChange,
  min,
  max,
  step = 1,
  disabled,
  className,
  "aria-label": ariaLabel,
}: QuantityStepperProps) {
  const bounds: StepBounds = { min, max };
  const current = readStepValue(value);
  const atMin = min !== undefined && current !== null && current <= min;
  const atMax = max !== undefined && current !== null && current >= max;

  const stepBy = (delta: number) => onChange(String(stepQuantity(value, delta, bounds)));

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    event.preventDefault();
    if (event.key === "ArrowUp" ? atMax : atMin) return;
    stepBy(event.key === "ArrowUp" ? step : -step);
  };

  const buttonClass =
    "grid size-6 shrink-0 place-items-center rounded-md text-muted-foreground hover:bg-accent hover:text-accent-foreground disabled:pointer-events-none disabled:opacity-40";

  return (
    <div className={cn("flex items-center gap-0.5", className)}>
      <button type="button" aria-label="کاهش" className={buttonClass} disabled={disabled || atMin} onClick={() => stepBy(-step)}>
        <Minus className="size-3.5" aria-hidden="true" />
      </button>
      {/* The field takes what the buttons leave, so a value such as "۱۲۳٫۳۳۳" shows whole. */}
      <div className="min-w-0 flex-1">
        <FormattedNumberInput
          value={value}
          onChange={onChange}
          min={min}
          max={max}
          disabled={disabled}
          aria-label={ariaLabel}
          onKeyDown={onKeyDown}
          className="h-8 px-1 text-center tabular-nums"
        />
      </div>
      <button type="button" aria-label="افزایش" className={buttonClass} disabled={disabled || atMax} onClick={() => stepBy(step)}>
        <Plus className="size-3.5" aria-hidden="true" />
      </button>
    </div>
  );
}
