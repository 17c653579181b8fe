// The confirmation of a bulk run, with the box that leaves out the recently messaged.
import { toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { bulkQuestion, recentLine } from "./recipients";
import { RECENT_DAYS } from "./templates";
import { T } from "./texts";

export interface BulkConfirmDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  templateTitle: string;
  validCount: number;
  withoutNumber: number;
  /** The recently messaged among the valid recipients; null while the history check runs. */
  recentCount: number | null;
  skipRecent: boolean;
  onSkipRecent: (skip: boolean) => void;
  onSend: () => void;
}

export function BulkConfirmDialog(props: BulkConfirmDialogProps) {
  const { open, onOpenChange, templateTitle, validCount, withoutNumber, recentCount, skipRecent, onSkipRecent, onSend } = props;
  const checking = recentCount === null;
  const count = checking || !skipRecent ? validCount : validCount - recentCount;
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="max-w-md">
        <DialogHeader>
          <DialogTitle>{T.bulkConfirmTitle}</DialogTitle>
          <DialogDescription>{bulkQuestion(templateTitle, count, withoutNumber)}</DialogDescription>
        </DialogHeader>
        <div className="flex items-center gap-2">
          <Checkbox id="sms-skip-recent" checked={skipRecent} onCheckedChange={(on) => onSkipRecent(on === true)} />
          <label htmlFor="sms-skip-recent" className="text-sm">
            {T.skipLabelStart} {toPersianNumber(RECENT_DAYS)}
            {T.skipLabelEnd}
          </label>
        </div>
        {checking ? (
          <p className="text-sm text-muted-foreground">{T.checkingHistory}</p>
        ) : (
          recentCount > 0 && <p className="text-sm text-warning">{recentLine(recentCount, skipRecent)}</p>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            {T.cancel}
          </Button>
          <Button disabled={checking || count <= 0} onClick={onSend}>
            {T.sendAction}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
