// Asks the current password before an operation that weakens the lock or changes how it can
// be reset; a wrong password changes nothing.
import { useEffect, useId, useState, type FormEvent } from "react";
import { toast } from "sonner";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { L } from "./texts";
import type { CurrentCheck } from "./useLockOperations";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface PasswordConfirmDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  description: string;
  actionLabel: string;
  /** Shown for a wrong password. */
  wrongMessage: string;
  destructive?: boolean;
  checkCurrent: (password: string) => Promise<CurrentCheck>;
  /** Runs once the password is right; the dialog closes unless it answers false. */
  onConfirmed: () => Promise<boolean>;
}

export function PasswordConfirmDialog(props: PasswordConfirmDialogProps) {
  const { open, onOpenChange, title, description, actionLabel, wrongMessage, destructive, checkCurrent, onConfirmed } = props;
  const [password, setPassword] = useState("");
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const id = useId();

  useEffect(() => {
    if (!open) setPassword("");
  }, [open]);

  const submit = async (event?: FormEvent) => {
    event?.preventDefault();
    if (!password || busy) return;
    if (!claimBusy()) return;
    try {
      const check = await checkCurrent(password);
      setPassword("");
      if (check !== "ok") {
        toast.error(check === "wrong" ? wrongMessage : L.checkFailed);
        return;
      }
      if ((await onConfirmed()) !== false) onOpenChange(false);
    } finally {
      setBusy(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent className="max-w-md">
        <form className="grid gap-4" onSubmit={submit} noValidate>
          <DialogHeader>
            <DialogTitle>{title}</DialogTitle>
            <DialogDescription>{description}</DialogDescription>
          </DialogHeader>
          <div className="grid gap-1.5">
            <Label htmlFor={id}>{L.current}</Label>
            <Input
              id={id}
              type="password"
              dir="auto"
              autoComplete="current-password"
              value={password}
              onChange={(e) => setPassword(e.target.value)}
            />
          </div>
          <DialogFooter>
            <Button type="button" variant="outline" disabled={busy} onClick={() => onOpenChange(false)}>
              {L.cancel}
            </Button>
            <Button type="submit" variant={destructive ? "destructive" : "default"} disabled={!password} busy={busy}>
              {actionLabel}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
