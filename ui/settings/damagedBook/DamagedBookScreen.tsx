// The screen of a damaged book: what happened, when the last good archive was made, and the
// two ways on (a restore, or a new book), both of which keep the damaged file aside.
import { ArchiveRestore, DatabaseZap, FilePlus2 } from "lucide-react";
import { useCallback, useState } from "react";
import { toast } from "sonner";
import type { BookDamage } from "../../data/db";
import { lastGoodBackup } from "../../data/backup";
import { useSettings } from "../../data/context";
import { restartProgram, setDamagedBookAside } from "../../data/reset";
import { Button } from "../../shell/ui/Button";
import { PercentBar } from "../backup/PercentBar";
import { RestoreDialog } from "../backup/RestoreDialog";
import { DIALOG_BUSY, TRY_AGAIN } from "../backup/texts";
import { PAGE_NOTICES, RESTART_DELAY_MS, useArchiveRestore } from "../backup/useArchiveRestore";
import { lastBackupLine } from "./lastBackupLine";
import * as T from "./texts";

async function setAsideAndSay(): Promise<void> {
  const aside = await setDamagedBookAside();
  if (aside) toast.info(T.SET_ASIDE_DONE(aside));
}

export function DamagedBookScreen({ damage }: { damage: BookDamage }) {
  const { settings } = useSettings();
  const restore = useArchiveRestore(PAGE_NOTICES, setAsideAndSay);
  const [starting, setStarting] = useState(false);
  const last = lastGoodBackup(settings?.autoBackup?.lastRun);
  const busy = starting || restore.reading || restore.restoring;

  const startNewBook = useCallback(async () => {
    setStarting(true);
    try {
      await setAsideAndSay();
      setTimeout(() => void restartProgram(), RESTART_DELAY_MS);
    } catch (err) {
      console.error("Could not set the damaged database file aside:", err);
      toast.error(T.SET_ASIDE_FAILED, { description: TRY_AGAIN });
      setStarting(false);
    }
  }, []);

  return (
    <div dir="rtl" role="alert" data-testid="damaged-book" className="fixed inset-0 z-40 overflow-y-auto bg-background p-6 text-foreground">
      <div className="mx-auto flex max-w-3xl flex-col gap-5 py-6">
        <div className="flex items-start gap-4">
          <div className="grid size-14 shrink-0 place-items-center rounded-full bg-destructive/15 text-destructive">
            <DatabaseZap className="size-7" aria-hidden="true" />
          </div>
          <div className="grid gap-2">
            <h1 className="text-xl font-bold">{T.TITLE}</h1>
            <p className="text-sm leading-relaxed text-muted-foreground">{T.TEXT}</p>
            <p className="text-sm" data-testid="damaged-book-last-backup">
              <span className="text-muted-foreground">{T.LAST_BACKUP}</span> <span className="font-semibold">{lastBackupLine(last)}</span>
            </p>
          </div>
        </div>
        <div className="grid gap-4 md:grid-cols-2">
          <section className="grid content-between gap-3 rounded-lg border bg-card p-4">
            <div className="grid gap-2">
              <h2 className="flex items-center gap-2 font-semibold">
                <ArchiveRestore className="size-5 text-primary" aria-hidden="true" />
                {T.RESTORE_TITLE}
              </h2>
              <p className="text-sm text-muted-foreground">{T.RESTORE_TEXT}</p>
            </div>
            {restore.percent !== null && <PercentBar percent={restore.percent} label={DIALOG_BUSY} testId="restore-progress" />}
            <Button onClick={() => void restore.pick()} busy={restore.reading || restore.restoring} disabled={busy}>
              {T.RESTORE_BUTTON}
            </Button>
          </section>
          <section className="grid content-between gap-3 rounded-lg border bg-card p-4">
            <div className="grid gap-2">
              <h2 className="flex items-center gap-2 font-semibold">
                <FilePlus2 className="size-5 text-primary" aria-hidden="true" />
                {T.NEW_TITLE}
              </h2>
              <p className="text-sm text-muted-foreground">{T.NEW_TEXT}</p>
            </div>
            <Button variant="outline" onClick={() => void startNewBook()} busy={starting} disabled={busy}>
              {T.NEW_BUTTON}
            </Button>
          </section>
        </div>
        <p className="text-xs text-muted-foreground">
          {T.DETAIL}{" "}
          <span dir="ltr" className="break-all rounded bg-muted px-1.5 py-0.5 font-mono">
            {damage.detail}
          </span>
        </p>
      </div>
      <RestoreDialog
        open={restore.dialogOpen}
        onOpenChange={restore.setDialogOpen}
        preview={restore.pending?.preview ?? null}
        busy={restore.restoring}
        onConfirm={() => void restore.confirm()}
      />
    </div>
  );
}
