// Restoring an archive the user picks: the open dialog, the reading and its preview, the
// confirmation, the restore and the restart. The backup page and the first-run wizard share
// it; they differ only in their notices.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import {
  chooseBackupFile,
  ForeignArchiveError,
  progressPercent,
  type ReadBackup,
  readBackupFile,
  restoreFromArchive,
} from "../../data/backup";
import { restartProgram } from "../../data/reset";
import * as T from "./texts";

/** How long the success notice shows before the program restarts. */
export const RESTART_DELAY_MS = 1500;

export interface RestoreNotices {
  /** `foreign`: the file is a ZIP with none of the program's files. */
  readFailed(foreign: boolean): void;
  restoring(): string | number | undefined;
  restored(id: string | number | undefined): void;
  failed(id: string | number | undefined, text: string): void;
}

export const PAGE_NOTICES: RestoreNotices = {
  readFailed: (foreign) => toast.error(T.READ_FAILED, { description: foreign ? T.FOREIGN_ARCHIVE_TEXT : T.READ_FAILED_TEXT }),
  restoring: () => toast.loading(T.RESTORING, { description: T.RESTORING_TEXT, duration: Number.POSITIVE_INFINITY }),
  restored: (id) => toast.success(T.RESTORED, { id, description: T.RESTARTING, duration: Number.POSITIVE_INFINITY }),
  failed: (id, text) => toast.error(T.RESTORE_FAILED, { id, description: text, duration: 8000 }),
};

export interface ArchiveRestore {
  reading: boolean;
  restoring: boolean;
  /** The restore's progress in whole percent while it runs, else null. */
  percent: number | null;
  pending: ReadBackup | null;
  dialogOpen: boolean;
  setDialogOpen(open: boolean): void;
  pick(): Promise<void>;
  confirm(): Promise<void>;
}

/** `beforeRestore` runs once the user confirmed, before the restore's first step (the damaged
 * book's screen sets the damaged file aside there). */
export function useArchiveRestore(notices: RestoreNotices = PAGE_NOTICES, beforeRestore?: () => Promise<void>): ArchiveRestore {
  const [reading, setReading] = useState(false);
  const [restoring, setRestoring] = useState(false);
  const [percent, setPercent] = useState<number | null>(null);
  const [pending, setPending] = useState<ReadBackup | null>(null);
  const [dialogOpen, setDialogOpen] = useState(false);
  // A second click while the first is still at work does nothing.
  const working = useRef(false);

  const pick = useCallback(async () => {
    if (working.current) return;
    working.current = true;
    setReading(true);
    try {
      const path = await chooseBackupFile();
      if (!path) return;
      // Only the archive's directory and its small entries are read now; its database is read
      // piece by piece by the restore.
      const read = await readBackupFile(path);
      setPending(read);
      setDialogOpen(true);
    } catch (err) {
      console.error("Error reading backup file:", err);
      notices.readFailed(err instanceof ForeignArchiveError);
    } finally {
      working.current = false;
      setReading(false);
    }
  }, [notices]);

  const confirm = useCallback(async () => {
    if (!pending || working.current) return;
    working.current = true;
    setDialogOpen(false);
    setRestoring(true);
    setPercent(0);
    const id = notices.restoring();
    let restarting = false;
    try {
      await beforeRestore?.();
      const answer = await restoreFromArchive(pending.archive, {
        onProgress: (done, total) => setPercent(progressPercent(done, total)),
      });
      if (answer.ok) {
        restarting = true;
        notices.restored(id);
        setTimeout(() => void restartProgram(), RESTART_DELAY_MS);
        return;
      }
      if (answer.reason === "busy") notices.failed(id, T.BUSY_TEXT);
      else if (answer.reason === "refused") {
        console.error("Restore failed:", answer.problem);
        notices.failed(id, T.RESTORE_REFUSED_TEXT);
      } else notices.failed(id, answer.putBack ? T.RESTORE_PUT_BACK_TEXT : T.TRY_AGAIN);
    } catch (err) {
      console.error("Restore failed:", err);
      notices.failed(id, T.TRY_AGAIN);
    } finally {
      // Until the restart the buttons stay disabled: the restored files must not be touched.
      if (!restarting) {
        working.current = false;
        setRestoring(false);
        setPercent(null);
      }
    }
  }, [pending, notices, beforeRestore]);

  return { reading, restoring, percent, pending, dialogOpen, setDialogOpen, pick, confirm };
}
