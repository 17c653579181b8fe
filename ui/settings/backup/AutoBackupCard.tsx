// The automatic-backup card: switch, folder, interval, save, "run now" and the status badges.
import { FolderOpen, Timer } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { toast } from "sonner";
import { AUTO_BACKUP_INTERVALS, type AutoBackupConfig, chooseFolder, runAutoBackupOnce } from "../../data/backup";
import { useSettings } from "../../data/context";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Switch } from "../../shell/ui/Switch";
import { cn } from "../../shell/ui/cn";
import { type AutoBackupForm, formOf, isDirty, statusOf, valueToSave } from "./autoBackupForm";
import * as T from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const STATUS_REFRESH_MS = 60_000;

/** The clock the status is read at: every minute while on, and at once when the last run
 * changes (a run just now is later than the last tick, and would read as a clock set back). */
function useNow(active: boolean, lastRun: unknown): number {
  const [now, setNow] = useState(() => Date.now());
  // biome-ignore lint/correctness/useExhaustiveDependencies: the last run is what asks for a new reading
  useEffect(() => setNow(Date.now()), [lastRun]);
  useEffect(() => {
    if (!active) return;
    const timer = setInterval(() => setNow(Date.now()), STATUS_REFRESH_MS);
    return () => clearInterval(timer);
  }, [active]);
  return now;
}

export function AutoBackupCard({ locked }: { locked: boolean }) {
  const { settings, updateSetting } = useSettings();
  const stored = (settings?.autoBackup ?? null) as AutoBackupConfig | null;
  const [form, setForm] = useState<AutoBackupForm>(() => formOf(stored));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const [running, setRunning] = useState(false);
  const runGuard = useRef(false);
  const switchId = useId();
  const folderId = useId();
  const intervalId = useId();

  // The form follows the stored configuration whenever it changes.
  const storedKey = JSON.stringify(formOf(stored));
  useEffect(() => {
    setForm(JSON.parse(storedKey) as AutoBackupForm);
  }, [storedKey]);

  const now = useNow(stored?.enabled === true, stored?.lastRun);
  const status = statusOf(stored, now);
  const dirty = isDirty(form, stored);

  const pickFolder = async () => {
    try {
      const path = await chooseFolder();
      if (path) setForm((f) => ({ ...f, path }));
    } catch (err) {
      console.error("Folder pick failed:", err);
      toast.error(T.AUTO_FOLDER_FAILED);
    }
  };

  const save = async () => {
    if (form.enabled && !form.path) {
      toast.error(T.AUTO_NEED_FOLDER);
      return;
    }
    if (!claimSaving()) return;
    try {
      const ok = await updateSetting("autoBackup", valueToSave(form, stored));
      if (ok) toast.success(T.AUTO_SAVED);
      else toast.error(T.AUTO_SAVE_FAILED);
    } finally {
      setSaving(false);
    }
  };

  const runNow = async () => {
    if (runGuard.current) return;
    runGuard.current = true;
    setRunning(true);
    try {
      const answer = await runAutoBackupOnce();
      if (answer.ok) toast.success(T.AUTO_RUN_DONE, { description: `${T.AUTO_RUN_DONE_TEXT}${answer.folder}` });
      else if (answer.reason === "write-failed") toast.error(T.AUTO_RUN_FAILED, { description: T.AUTO_RUN_FAILED_TEXT });
      else if (answer.reason === "disabled") toast.warning(T.SKIP_DISABLED, { description: T.SKIP_DISABLED_TEXT });
      else if (answer.reason === "folder-missing") toast.warning(T.SKIP_MISSING, { description: T.SKIP_MISSING_TEXT });
      else if (answer.reason === "access-denied") toast.error(T.SKIP_DENIED, { description: T.SKIP_DENIED_TEXT });
    } finally {
      runGuard.current = false;
      setRunning(false);
    }
  };

  return (
    <Card data-testid="auto-backup-card">
      <CardHeader>
        <CardTitle className="flex flex-wrap items-center gap-2">
          <Timer className="size-5 text-primary" aria-hidden="true" />
          {T.AUTO_TITLE}
          <Badge variant={form.enabled ? "success" : "destructive"} className={cn(!form.enabled && "animate-pulse")}>
            {form.enabled ? T.AUTO_ON : T.AUTO_OFF}
          </Badge>
        </CardTitle>
        <CardDescription>{T.AUTO_TEXT}</CardDescription>
      </CardHeader>
      <CardContent className="grid gap-4">
        <div className="flex items-start justify-between gap-4 rounded-md border p-3">
          <div className="grid gap-1">
            <Label htmlFor={switchId}>{T.AUTO_SWITCH}</Label>
            <p className="text-xs text-muted-foreground">{T.AUTO_SWITCH_TEXT}</p>
          </div>
          <Switch
            id={switchId}
            checked={form.enabled}
            onCheckedChange={(enabled) => setForm((f) => ({ ...f, enabled }))}
            data-testid="auto-backup-switch"
          />
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={folderId}>{T.AUTO_FOLDER}</Label>
          <div className="flex gap-2">
            <Input id={folderId} readOnly dir="ltr" className="text-left" value={form.path} placeholder={T.AUTO_FOLDER_PLACEHOLDER} />
            <Button variant="outline" onClick={pickFolder} data-testid="auto-backup-folder">
              <FolderOpen aria-hidden="true" />
              {T.AUTO_CHOOSE_FOLDER}
            </Button>
          </div>
          <p className="text-xs text-muted-foreground">
            {T.AUTO_FOLDER_NOTE_PARTS[0]}
            <bdi dir="ltr">vorna-auto-backup-...</bdi>
            {T.AUTO_FOLDER_NOTE_PARTS[1]}
          </p>
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={intervalId}>{T.AUTO_INTERVAL}</Label>
          <Select
            dir="rtl"
            value={String(form.intervalMinutes)}
            onValueChange={(v) => setForm((f) => ({ ...f, intervalMinutes: Number(v) }))}
          >
            <SelectTrigger id={intervalId}>
              <SelectValue placeholder={T.AUTO_INTERVAL_PLACEHOLDER} />
            </SelectTrigger>
            <SelectContent>
              {AUTO_BACKUP_INTERVALS.map((i) => (
                <SelectItem key={i.minutes} value={String(i.minutes)}>
                  {i.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <Button onClick={save} busy={saving} disabled={!dirty || saving} data-testid="auto-backup-save">
            {saving ? T.AUTO_SAVING : T.AUTO_SAVE}
          </Button>
          {dirty && <span className="text-sm text-warning">{T.AUTO_UNSAVED}</span>}
          <Button variant="outline" onClick={runNow} busy={running} disabled={running || locked}>
            {running ? T.AUTO_RUNNING : T.AUTO_RUN_NOW}
          </Button>
        </div>
        <div className="flex flex-wrap gap-2" data-testid="auto-backup-status">
          {status.failed && <Badge variant="destructive">{T.STATUS_ERROR}</Badge>}
          {status.last && (
            <Badge variant="secondary">
              {T.STATUS_LAST}
              {status.last}
            </Badge>
          )}
          {stored?.enabled === true && (
            <Badge variant="outline">
              {T.STATUS_NEXT}
              {status.next ?? T.STATUS_SOON}
            </Badge>
          )}
        </div>
      </CardContent>
    </Card>
  );
}
