// The confirmation of one person's archive, restore or delete: its own body, an action that can
// wait (while the slips are counted) and says what it is doing while it runs.
import type { ReactNode } from "react";
import { Button, type ButtonVariant } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { PERSONNEL_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface PersonnelConfirmDialogProps {
  open: boolean;
  onClose: () => void;
  title: string;
  children: ReactNode;
  actionLabel: string;
  busyLabel?: string;
  variant?: ButtonVariant;
  disabled?: boolean;
  /** Runs the action; the dialog closes unless it answers false. */
  onConfirm: () => Promise<boolean>;
  testId: string;
}

export function PersonnelConfirmDialog(props: PersonnelConfirmDialogProps) {
  const { open, onClose, title, children, actionLabel, busyLabel, variant = "destructive", disabled, onConfirm, testId } = props;
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const run = async () => {
    if (busy) return;
    if (!claimBusy()) return;
    try {
      if ((await onConfirm()) !== false) onClose();
    } finally {
      setBusy(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={(next) => !next && !busy && onClose()}>
      <DialogContent className="max-w-md" data-testid={testId}>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription asChild>
            <div className="grid gap-2">{children}</div>
          </DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button variant="outline" onClick={onClose} disabled={busy}>
            {T.cancel}
          </Button>
          <Button variant={variant} disabled={disabled} busy={busy} onClick={() => void run()}>
            {busy && busyLabel ? busyLabel : actionLabel}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
