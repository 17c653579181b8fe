// Confirmation of a destructive action: the user types the party's name, the document's
// number, or "حذف همه" for a batch, before the action runs.
import { type ReactNode, useEffect, useId, useState } from "react";
import { Button, type ButtonVariant } from "./Button";
import { confirmationMatches } from "./confirmText";
import { CopyButton } from "./CopyButton";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "./Dialog";
import { Input } from "./Input";
import { Label } from "./Label";
import { useSaveGuard } from "./useSaveGuard";

/** The phrase a batch delete asks for. */
export const DELETE_ALL_PHRASE = "حذف همه";

export interface ConfirmDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  description?: ReactNode;
  /** More of the dialog's body (warnings), between the description and the field. */
  children?: ReactNode;
  /** The text the user must type (a name, a number, or DELETE_ALL_PHRASE), exactly: a space at
   * either end is not forgiven. None asks no typing. */
  confirmText?: string;
  /** The line above the field; defaults to naming the text to type. */
  confirmLabel?: ReactNode;
  /** False when `confirmLabel` already names the text to type. */
  showConfirmText?: boolean;
  confirmPlaceholder?: string;
  /** With a label, a button beside the field copies the text to type (the label is its tooltip). */
  copyLabel?: string;
  actionLabel?: string;
  cancelLabel?: string;
  variant?: ButtonVariant;
  /** Runs the action; the dialog closes once it resolves to anything but false. */
  // biome-ignore lint/suspicious/noConfusingVoidType: a handler that answers nothing keeps the dialog to its default
  onConfirm: () => Promise<boolean | void> | boolean | void;
}

export function ConfirmDialog({
  open,
  onOpenChange,
  title,
  description,
  children,
  confirmText,
  confirmLabel,
  showConfirmText = true,
  confirmPlaceholder,
  copyLabel,
  actionLabel = "حذف",
  cancelLabel = "انصراف",
  variant = "destructive",
  onConfirm,
}: ConfirmDialogProps) {
  const [typed, setTyped] = useState("");
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const fieldId = useId();

  useEffect(() => {
    if (!open) setTyped("");
  }, [open]);

  const matches = !confirmText || confirmationMatches(typed, confirmText);

  const run = async () => {
    if (!matches || busy) return;
    if (!claimBusy()) return;
    try {
      const result = await onConfirm();
      if (result !== false) onOpenChange(false);
    } finally {
      setBusy(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent className="max-w-md">
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          {description && <DialogDescription>{description}</DialogDescription>}
        </DialogHeader>
        {children}
        {confirmText && (
          <form
            className="grid gap-2"
            onSubmit={(event) => {
              event.preventDefault();
              void run();
            }}
          >
            <Label htmlFor={fieldId} className="leading-relaxed">
              <span>
                {confirmLabel ?? "برای تایید، عبارت زیر را بنویسید:"}
                {showConfirmText && (
                  <>
                    {" "}
                    <bdi className="rounded bg-muted px-1.5 py-0.5 font-bold text-destructive">{confirmText}</bdi>
                  </>
                )}
              </span>
            </Label>
            <div className="flex items-center gap-2">
              <Input
                id={fieldId}
                value={typed}
                autoComplete="off"
                autoFocus
                placeholder={confirmPlaceholder}
                onChange={(e) => setTyped(e.target.value)}
              />
              {copyLabel && <CopyButton text={confirmText} label={copyLabel} />}
            </div>
          </form>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={busy}>
            {cancelLabel}
          </Button>
          <Button variant={variant} disabled={!matches} busy={busy} onClick={run}>
            {actionLabel}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
