// An on/off switch (Radix), in the program's look.
import { Switch as RadixSwitch } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export function Switch({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixSwitch.Root>) {
  return (
    <RadixSwitch.Root
      className={cn(
        "peer inline-flex h-5 w-9 shrink-0 cursor-pointer items-center rounded-full border border-transparent shadow-xs transition-colors",
        "bg-input data-[state=checked]:bg-switch-on focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
        "disabled:cursor-not-allowed disabled:opacity-50",
        className,
      )}
      {...rest}
    >
      <RadixSwitch.Thumb
        className={cn(
          "pointer-events-none block size-4 rounded-full bg-background shadow-sm ring-0 transition-[margin]",
          // A logical margin, so the thumb travels toward the inline end in either direction.
          "ms-0.5 data-[state=checked]:ms-4",
        )}
      />
    </RadixSwitch.Root>
  );
}
