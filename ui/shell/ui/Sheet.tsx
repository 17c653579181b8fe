// A side panel over the page (a Radix dialog docked to an edge): focus stays inside and Escape
// closes it. "end" is the left edge in right-to-left.
import { Dialog as RadixDialog } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";
import { DialogCloseButton, DialogHeader, DialogOverlay, DialogPortal, DialogTitle } from "./Dialog";

export const Sheet = RadixDialog.Root;
export const SheetTrigger = RadixDialog.Trigger;
export const SheetClose = RadixDialog.Close;

export interface SheetContentProps extends ComponentPropsWithoutRef<typeof RadixDialog.Content> {
  side?: "start" | "end";
  closeLabel?: string;
}

export function SheetContent({ className, children, side = "end", closeLabel = "بستن", ...rest }: SheetContentProps) {
  return (
    <DialogPortal>
      <DialogOverlay />
      <RadixDialog.Content
        dir="rtl"
        className={cn(
          "fixed inset-y-0 z-50 flex w-[min(30rem,100%)] flex-col gap-4 border bg-popover p-5 text-popover-foreground shadow-2xl outline-none",
          side === "end" ? "end-0 border-s" : "start-0 border-e",
          className,
        )}
        {...rest}
      >
        {children}
        <DialogCloseButton label={closeLabel} />
      </RadixDialog.Content>
    </DialogPortal>
  );
}

export const SheetHeader = DialogHeader;
export const SheetTitle = DialogTitle;

export function SheetDescription({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Description>) {
  return <RadixDialog.Description className={cn("text-sm leading-relaxed text-muted-foreground", className)} {...rest} />;
}
