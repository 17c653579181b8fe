// The card that restores an archive the user picks.
import { CloudDownload, Info, Upload } from "lucide-react";
import { toast } from "sonner";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { PercentBar } from "./PercentBar";
import { RestoreDialog } from "./RestoreDialog";
import * as T from "./texts";
import type { ArchiveRestore } from "./useArchiveRestore";

export interface RestoreCardProps {
  restore: ArchiveRestore;
  /** True while a backup or reset runs. */
  locked: boolean;
}

export function RestoreCard({ restore, locked }: RestoreCardProps) {
  const busy = restore.reading || restore.restoring;
  return (
    <Card data-testid="restore-card">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <Upload className="size-5 text-primary" aria-hidden="true" />
          {T.RESTORE_TITLE}
        </CardTitle>
        <CardDescription>{T.RESTORE_TEXT}</CardDescription>
      </CardHeader>
      <CardContent className="grid gap-3">
        <ul className="grid gap-1.5 text-sm">
          {T.RESTORE_LINES.map((line) => (
            <li key={line} className="flex items-center gap-2">
              <Info className="size-4 text-warning" aria-hidden="true" />
              {line}
            </li>
          ))}
        </ul>
        {restore.percent !== null && <PercentBar percent={restore.percent} label={T.RESTORING} testId="restore-progress" />}
        <div className="flex flex-wrap gap-2">
          <Button
            variant="secondary"
            onClick={() => void restore.pick()}
            busy={restore.reading}
            disabled={busy || locked}
            data-testid="restore-pick"
          >
            {restore.reading ? T.RESTORE_READING : T.RESTORE_BUTTON}
          </Button>
          <Button
            variant="outline"
            disabled={busy || locked}
            onClick={() => toast.info(T.CLOUD_RESTORE_TITLE, { description: T.CLOUD_SOON })}
          >
            <CloudDownload aria-hidden="true" />
            {T.CLOUD_RESTORE_BUTTON}
          </Button>
        </div>
      </CardContent>
      <RestoreDialog
        open={restore.dialogOpen}
        onOpenChange={restore.setDialogOpen}
        preview={restore.pending?.preview ?? null}
        busy={restore.restoring}
        onConfirm={() => void restore.confirm()}
      />
    </Card>
  );
}
