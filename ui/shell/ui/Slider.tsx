// A value slider (Radix), in the program's look: a track, its filled range and one thumb per
// value. Right to left by default, as the program reads.
import { Slider as RadixSlider } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export type SliderProps = ComponentPropsWithoutRef<typeof RadixSlider.Root> & {
  /** The accessible name of the thumb. */
  thumbLabel?: string;
};

export function Slider({ className, dir = "rtl", thumbLabel, value, defaultValue, ...rest }: SliderProps) {
  const thumbs = (value ?? defaultValue ?? [0]).length;
  return (
    <RadixSlider.Root
      dir={dir}
      value={value}
      defaultValue={defaultValue}
      className={cn(
        "relative flex w-full touch-none select-none items-center py-1",
        "data-[disabled]:cursor-not-allowed data-[disabled]:opacity-50",
        className,
      )}
      {...rest}
    >
      <RadixSlider.Track className="relative h-1.5 w-full grow overflow-hidden rounded-full bg-muted">
        <RadixSlider.Range className="absolute h-full bg-primary" />
      </RadixSlider.Track>
      {Array.from({ length: thumbs }, (_, i) => (
        <RadixSlider.Thumb
          // biome-ignore lint/suspicious/noArrayIndexKey: one thumb per value, by place
          key={i}
          aria-label={thumbLabel}
          className={cn(
            "block size-4 rounded-full border border-primary bg-background shadow-sm transition-colors",
            "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
          )}
        />
      ))}
    </RadixSlider.Root>
  );
}
