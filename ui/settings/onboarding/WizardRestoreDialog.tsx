// The first-run wizard's confirmation of a restore, in its own words.
import type { RestorePreview } from "../../data/backup";
import { toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import * as T from "./texts";

export interface WizardRestoreDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  preview: RestorePreview | null;
  busy: boolean;
  onConfirm(): void;
}

export function WizardRestoreDialog({ open, onOpenChange, preview, busy, onConfirm }: WizardRestoreDialogProps) {
  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent className="max-w-md" data-testid="restore-dialog">
        <DialogHeader>
          <DialogTitle>{T.RESTORE_TITLE}</DialogTitle>
          <DialogDescription>{T.RESTORE_TEXT}</DialogDescription>
        </DialogHeader>
        {preview && (
          <div className="grid gap-2 rounded-md border p-3 text-sm">
            <div className="flex justify-between gap-2">
              <span className="text-muted-foreground">{T.RESTORE_COMPANY}</span>
              <bdi className="font-medium">{preview.companyName}</bdi>
            </div>
            <div className="flex justify-between gap-2">
              <span className="text-muted-foreground">{T.RESTORE_ITEMS}</span>
              <span>{toPersianNumber(preview.itemCount)}</span>
            </div>
            <div className="flex justify-between gap-2">
              <span className="text-muted-foreground">{T.RESTORE_NOTES}</span>
              <span>{toPersianNumber(preview.noteCount)}</span>
            </div>
            {preview.hasDb && (
              <div className="flex justify-between gap-2">
                <span className="text-muted-foreground">{T.RESTORE_DATABASE}</span>
                <span>{T.RESTORE_DATABASE_ATTACHED}</span>
              </div>
            )}
          </div>
        )}
        <p className="text-sm text-destructive">{T.RESTORE_WARNING}</p>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={busy}>
            {T.RESTORE_CANCEL}
          </Button>
          <Button variant="destructive" onClick={onConfirm} busy={busy} disabled={!preview}>
            {T.RESTORE_CONFIRM}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
