// Modal dialogs: focus is trapped inside and Escape closes them (Radix).
import { Dialog as RadixDialog } from "radix-ui";
import { X } from "lucide-react";
import type { ComponentPropsWithoutRef, HTMLAttributes } from "react";
import { cn } from "./cn";

export const Dialog = RadixDialog.Root;
export const DialogTrigger = RadixDialog.Trigger;
export const DialogClose = RadixDialog.Close;
export const DialogPortal = RadixDialog.Portal;

// The overlay only dims. A backdrop blur over the whole window is drawn again for every frame
// the page below draws (a caret, the mascot), and without a GPU that kept a core busy for as
// long as a dialog stayed open.
export function DialogOverlay({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Overlay>) {
  return <RadixDialog.Overlay className={cn("fixed inset-0 z-50 bg-black/50", className)} {...rest} />;
}

/** The close button at the top end of a dialog or a sheet. */
export function DialogCloseButton({ label }: { label: string }) {
  return (
    <RadixDialog.Close
      aria-label={label}
      className="absolute top-3 end-3 grid size-8 place-items-center rounded-md text-muted-foreground hover:bg-accent hover:text-accent-foreground"
    >
      <X className="size-4" aria-hidden="true" />
    </RadixDialog.Close>
  );
}

export interface DialogContentProps extends ComponentPropsWithoutRef<typeof RadixDialog.Content> {
  /** Shows the close button at the top end (default true). */
  showClose?: boolean;
  closeLabel?: string;
}

export function DialogContent({ className, children, showClose = true, closeLabel = "بستن", ...rest }: DialogContentProps) {
  return (
    <DialogPortal>
      <DialogOverlay />
      <RadixDialog.Content
        dir="rtl"
        className={cn(
          "fixed inset-0 z-50 m-auto grid h-fit max-h-[90vh] w-[calc(100%-2rem)] max-w-lg gap-4 overflow-y-auto",
          "rounded-xl border bg-popover p-5 text-popover-foreground shadow-2xl outline-none",
          className,
        )}
        {...rest}
      >
        {children}
        {showClose && <DialogCloseButton label={closeLabel} />}
      </RadixDialog.Content>
    </DialogPortal>
  );
}

export function DialogHeader({ className, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("flex flex-col gap-1.5 pe-8 text-start", className)} {...rest} />;
}

export function DialogFooter({ className, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("flex flex-wrap items-center justify-end gap-2 pt-2", className)} {...rest} />;
}

export function DialogTitle({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Title>) {
  return <RadixDialog.Title className={cn("text-lg leading-tight font-bold", className)} {...rest} />;
}

export function DialogDescription({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixDialog.Description>) {
  return <RadixDialog.Description className={cn("text-sm text-muted-foreground", className)} {...rest} />;
}
