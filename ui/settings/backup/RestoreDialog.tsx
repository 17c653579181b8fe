// The confirmation of a restore: what the archive holds, and the warning.
import type { ReactNode } from "react";
import type { RestorePreview } from "../../data/backup";
import { toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import * as T from "./texts";

export interface RestoreDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  preview: RestorePreview | null;
  busy: boolean;
  onConfirm(): void;
}

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className="font-medium">{children}</span>
    </div>
  );
}

export function RestoreDialog({ open, onOpenChange, preview, busy, onConfirm }: RestoreDialogProps) {
  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent className="max-w-md" data-testid="restore-dialog">
        <DialogHeader>
          <DialogTitle>{T.DIALOG_TITLE}</DialogTitle>
          <DialogDescription>{T.DIALOG_TEXT}</DialogDescription>
        </DialogHeader>
        {preview && (
          <div className="grid gap-3">
            <div className="grid gap-2 rounded-md border p-3">
              <Row label={T.DIALOG_COMPANY}>
                <bdi>{preview.companyName}</bdi>
              </Row>
              <Row label={T.DIALOG_DATE}>{preview.timestamp.toLocaleDateString("fa-IR")}</Row>
            </div>
            <div className="grid gap-2 rounded-md border p-3">
              <div className="text-sm font-semibold">{T.DIALOG_CONTENTS}</div>
              <Row label={T.DIALOG_ITEMS}>{toPersianNumber(preview.itemCount)}</Row>
              <Row label={T.DIALOG_NOTES}>{toPersianNumber(preview.noteCount)}</Row>
              {preview.imageCount > 0 && <Row label={T.DIALOG_FILES}>{toPersianNumber(preview.imageCount)}</Row>}
              {preview.hasDb && <Row label={T.DIALOG_DATABASE}>{T.DIALOG_DATABASE_THERE}</Row>}
            </div>
            <p className="rounded-md border border-warning/40 bg-warning/10 p-3 text-sm leading-relaxed">
              <strong>{T.DIALOG_WARNING_LEAD}</strong>
              {T.DIALOG_WARNING}
            </p>
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={busy}>
            {T.DIALOG_CANCEL}
          </Button>
          <Button variant="destructive" onClick={onConfirm} busy={busy} disabled={!preview} data-testid="restore-confirm">
            {busy ? T.DIALOG_BUSY : T.DIALOG_CONFIRM}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
