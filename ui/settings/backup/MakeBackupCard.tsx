// The card that makes a backup archive and saves it where the user chooses.
import { CheckCircle2, CloudUpload, Download } from "lucide-react";
import { useRef, useState } from "react";
import { toast } from "sonner";
import { chooseBackupSavePath, manualBackupFileName, noteGoodBackup, type StagedArchive, stageBackupArchive } from "../../data/backup";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { PercentBar } from "./PercentBar";
import * as T from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface MakeBackupCardProps {
  /** True while a restore or reset runs: no backup then. */
  locked: boolean;
  onBusyChange(busy: boolean): void;
}

export function MakeBackupCard({ locked, onBusyChange }: MakeBackupCardProps) {
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const [percent, setPercent] = useState<number | null>(null);
  const running = useRef(false);

  const makeBackup = async () => {
    if (running.current) return;
    running.current = true;
    if (!claimBusy()) return;
    onBusyChange(true);
    let staged: StagedArchive | null = null;
    try {
      // Written piece by piece into the application folder first; the chosen file gets its
      // name only once the archive is whole.
      staged = await stageBackupArchive({
        onProgress: (done, total) => setPercent(total > 0 ? Math.round((done / total) * 100) : 100),
      });
      const path = await chooseBackupSavePath(T.BACKUP_TITLE, manualBackupFileName());
      if (path) {
        await staged.saveTo(path);
        noteGoodBackup();
        toast.success(T.BACKUP_DONE, { description: T.BACKUP_DONE_TEXT });
      }
    } catch (err) {
      console.error("Backup failed:", err);
      toast.error(T.BACKUP_FAILED, { description: T.TRY_AGAIN });
    } finally {
      await staged?.discard();
      running.current = false;
      setBusy(false);
      setPercent(null);
      onBusyChange(false);
    }
  };

  return (
    <Card data-testid="make-backup-card">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <Download className="size-5 text-primary" aria-hidden="true" />
          {T.BACKUP_TITLE}
        </CardTitle>
        <CardDescription>{T.BACKUP_TEXT}</CardDescription>
      </CardHeader>
      <CardContent className="grid gap-3">
        <ul className="grid gap-1.5 text-sm">
          {T.BACKUP_LINES.map((line) => (
            <li key={line} className="flex items-center gap-2">
              <CheckCircle2 className="size-4 text-success" aria-hidden="true" />
              {line}
            </li>
          ))}
        </ul>
        {percent !== null && <PercentBar percent={percent} label={T.BACKUP_BUSY} testId="backup-progress" />}
        <div className="flex flex-wrap gap-2">
          <Button onClick={makeBackup} busy={busy} disabled={busy || locked} data-testid="make-backup">
            {busy ? T.BACKUP_BUSY : T.BACKUP_BUTTON}
          </Button>
          <Button
            variant="outline"
            disabled={busy || locked}
            onClick={() => toast.info(T.CLOUD_BACKUP_TITLE, { description: T.CLOUD_SOON })}
          >
            <CloudUpload aria-hidden="true" />
            {T.CLOUD_BACKUP_BUTTON}
          </Button>
        </div>
      </CardContent>
    </Card>
  );
}
