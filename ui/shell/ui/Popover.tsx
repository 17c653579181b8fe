import { Popover as RadixPopover } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export const Popover = RadixPopover.Root;
export const PopoverTrigger = RadixPopover.Trigger;
export const PopoverAnchor = RadixPopover.Anchor;
export const PopoverClose = RadixPopover.Close;

export interface PopoverContentProps extends ComponentPropsWithoutRef<typeof RadixPopover.Content> {
  /** No card of its own: for content that draws its own frame (the date picker's calendar). */
  bare?: boolean;
}

export function PopoverContent({ className, sideOffset = 6, align = "center", bare = false, ...rest }: PopoverContentProps) {
  return (
    <RadixPopover.Portal>
      <RadixPopover.Content
        sideOffset={sideOffset}
        align={align}
        className={cn(
          bare ? "z-50 outline-none" : "z-50 rounded-lg border bg-popover p-3 text-popover-foreground shadow-lg outline-none",
          className,
        )}
        {...rest}
      />
    </RadixPopover.Portal>
  );
}
