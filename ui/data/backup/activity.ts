// What the backup machinery is doing in this page load. One flag for the whole page: the
// frame's timer, the "run now" button, a restore and a factory reset take it in one step with
// the check, so two of them never run together.

export type BackupActivityKind = "auto-backup" | "restore" | "reset";

export class BackupActivity {
  private running: BackupActivityKind | null = null;

  /** Takes the flag when it is free and answers true; answers false while anything runs. */
  tryBegin(kind: BackupActivityKind): boolean {
    if (this.running !== null) return false;
    this.running = kind;
    return true;
  }

  /** Gives the flag back; only its holder can. */
  end(kind: BackupActivityKind): void {
    if (this.running === kind) this.running = null;
  }

  get current(): BackupActivityKind | null {
    return this.running;
  }
}

/** The page's one activity flag. */
export const backupActivity = new BackupActivity();
