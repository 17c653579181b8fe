// Step 1: restore an archive or set up anew.
import { ArchiveRestore, Rocket } from "lucide-react";
import { Button } from "../../../shell/ui/Button";
import { PercentBar } from "../../backup/PercentBar";
import { DIALOG_BUSY } from "../../backup/texts";
import * as T from "../texts";

export interface StartStepProps {
  reading: boolean;
  restoring: boolean;
  /** The restore's progress while it runs, else null. */
  percent: number | null;
  onRestore(): void;
  onStart(): void;
}

export function StartStep({ reading, restoring, percent, onRestore, onStart }: StartStepProps) {
  return (
    <div className="grid gap-4 md:grid-cols-2">
      <div className="grid content-between gap-3 rounded-lg border p-4">
        <div className="grid gap-2">
          <h3 className="flex items-center gap-2 font-semibold">
            <ArchiveRestore className="size-5 text-primary" aria-hidden="true" />
            {T.RESTORE_CHOICE_TITLE}
          </h3>
          <p className="text-sm text-muted-foreground">{T.RESTORE_CHOICE_TEXT}</p>
        </div>
        {percent !== null && <PercentBar percent={percent} label={DIALOG_BUSY} testId="restore-progress" />}
        <Button variant="outline" onClick={onRestore} busy={reading || restoring} disabled={reading || restoring}>
          {T.RESTORE_CHOICE_BUTTON}
        </Button>
      </div>
      <div className="grid content-between gap-3 rounded-lg border p-4">
        <div className="grid gap-2">
          <h3 className="flex items-center gap-2 font-semibold">
            <Rocket className="size-5 text-primary" aria-hidden="true" />
            {T.NEW_CHOICE_TITLE}
          </h3>
          <p className="text-sm text-muted-foreground">{T.NEW_CHOICE_TEXT}</p>
        </div>
        <Button onClick={onStart} disabled={restoring} data-testid="wizard-start">
          {T.NEW_CHOICE_BUTTON}
        </Button>
      </div>
    </div>
  );
}
