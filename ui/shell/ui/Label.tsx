import { Label as RadixLabel } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export function Label({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixLabel.Root>) {
  return (
    <RadixLabel.Root
      className={cn(
        "flex items-center gap-2 text-sm font-medium leading-none text-foreground select-none peer-disabled:opacity-50",
        className,
      )}
      {...rest}
    />
  );
}
