// A row of two or more exclusive choices (Radix toggle group). Choosing the active one again
// keeps it: the group never ends up with nothing chosen.
import { ToggleGroup as RadixToggleGroup } from "radix-ui";
import type { ReactNode } from "react";
import { cn } from "./cn";

export interface ToggleChoice<T extends string> {
  value: T;
  label: ReactNode;
  /** Title and accessible name, when the label alone is a sign ("٪"). */
  title?: string;
}

export interface ToggleGroupProps<T extends string> {
  value: T;
  onValueChange: (value: T) => void;
  choices: readonly ToggleChoice<T>[];
  disabled?: boolean;
  size?: "sm" | "default";
  className?: string;
  "aria-label"?: string;
  id?: string;
}

export function ToggleGroup<T extends string>({
  value,
  onValueChange,
  choices,
  disabled,
  size = "default",
  className,
  "aria-label": ariaLabel,
  id,
}: ToggleGroupProps<T>) {
  return (
    <RadixToggleGroup.Root
      type="single"
      dir="rtl"
      id={id}
      value={value}
      disabled={disabled}
      aria-label={ariaLabel}
      onValueChange={(next) => {
        if (next) onValueChange(next as T);
      }}
      className={cn("inline-flex w-fit shrink-0 items-center gap-0.5 rounded-md border border-input bg-muted p-0.5", className)}
    >
      {choices.map((choice) => (
        <RadixToggleGroup.Item
          key={choice.value}
          value={choice.value}
          title={choice.title}
          aria-label={choice.title}
          className={cn(
            "inline-flex items-center justify-center rounded-[calc(var(--radius)-4px)] font-medium whitespace-nowrap text-muted-foreground transition-colors",
            "hover:text-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40 disabled:pointer-events-none disabled:opacity-50",
            "data-[state=on]:bg-card data-[state=on]:text-foreground data-[state=on]:shadow-sm",
            size === "sm" ? "h-7 min-w-7 px-2 text-xs" : "h-8 min-w-8 px-3 text-sm",
          )}
        >
          {choice.label}
        </RadixToggleGroup.Item>
      ))}
    </RadixToggleGroup.Root>
  );
}
