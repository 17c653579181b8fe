// A side panel over the page (a Radix dialog docked to an edge): focus stays inside and Escape
// closes it. "end" is the left edge in right-to-left.
import { Dialog as RadixDialog } from "radix-ui";
import { X } from "lucide-react";
import type { ComponentPropsWithoutRef, HTMLAttributes } from "react";
import { cn } from "./cn";
import { DialogOverlay, DialogPortal } from "./Dialog";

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
        <RadixDialog.Close
          aria-label={closeLabel}
          className="absolute top-3 end-3 grid size-8 place-items-center rounded-md text-muted-foreground hover:bg-accent hover:text-accent-foreground"
        >
          <X className="size-4" aria-hidden="true" />
        </RadixDialog.Close>
      </RadixDialog.Content>
    </DialogPortal>
  );
}

export function SheetHeader({ className, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("flex flex-col gap-1.5 pe-8 text-start", className)} {...rest} />;
}

export function SheetTitle({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Title>) {
  return <RadixDialog.Title className={cn("text-lg leading-tight font-bold", className)} {...rest} />;
}

export function SheetDescription({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Description>) {
  return <RadixDialog.Description className={cn("text-sm leading-relaxed text-muted-foreground", className)} {...rest} />;
}
