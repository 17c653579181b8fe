// The confirmation of one rental action: a title, what happens, the action button with its
// busy text, and cancel. The dialog closes when the action answers true and cannot be closed
// while it runs.
import type { ReactNode } from "react";
import { Button, type ButtonVariant } from "../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../shell/ui/Dialog";
import { PAGE_TEXTS } from "./texts";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

export interface RentalActionDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  description?: ReactNode;
  children?: ReactNode;
  /** No action button when null (the dialog only explains). */
  actionLabel: string | null;
  busyLabel: string;
  variant?: ButtonVariant;
  disabled?: boolean;
  onConfirm: () => Promise<boolean>;
  testId?: string;
}

export function RentalActionDialog({
  open,
  onOpenChange,
  title,
  description,
  children,
  actionLabel,
  busyLabel,
  variant = "default",
  disabled = false,
  onConfirm,
  testId,
}: RentalActionDialogProps) {
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const run = async () => {
    if (busy) return;
    if (!claimBusy()) return;
    try {
      if (await onConfirm()) onOpenChange(false);
    } finally {
      setBusy(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent className="max-w-md" data-testid={testId}>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          {description && <DialogDescription>{description}</DialogDescription>}
        </DialogHeader>
        {children}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={busy}>
            {PAGE_TEXTS.cancel}
          </Button>
          {actionLabel !== null && (
            <Button variant={variant} busy={busy} disabled={disabled} onClick={run}>
              {busy ? busyLabel : actionLabel}
            </Button>
          )}
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
