// Step 6: automatic backup, always on, with its folder and interval.
import { FolderOpen } from "lucide-react";
import { useId } from "react";
import { toast } from "sonner";
import { AUTO_BACKUP_INTERVALS, chooseFolder } from "../../../data/backup";
import { Button } from "../../../shell/ui/Button";
import { Label } from "../../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../../shell/ui/Select";
import { Switch } from "../../../shell/ui/Switch";
import { cn } from "../../../shell/ui/cn";
import type { WizardBackup } from "../wizardModel";
import * as T from "../texts";

export interface BackupStepProps {
  backup: WizardBackup;
  visited: boolean;
  onChange(patch: Partial<WizardBackup>): void;
}

export function BackupStep({ backup, visited, onChange }: BackupStepProps) {
  const switchId = useId();
  const intervalId = useId();
  const pick = async () => {
    try {
      const path = await chooseFolder();
      if (path) onChange({ path });
    } catch (err) {
      console.error("Folder pick failed:", err);
      toast.error(T.FOLDER_PICK_FAILED);
    }
  };
  return (
    <div className="grid gap-5">
      <div className="flex items-start justify-between gap-4 rounded-md border p-3">
        <div className="grid gap-1">
          <Label htmlFor={switchId}>
            {T.BACKUP_SWITCH}
            <span className="text-destructive"> *</span>
          </Label>
          <p className="text-xs text-muted-foreground">{T.BACKUP_SWITCH_NOTE}</p>
        </div>
        <Switch id={switchId} checked disabled aria-readonly="true" className="disabled:opacity-100" />
      </div>
      <div className="grid gap-2">
        <span className="text-sm font-medium">
          {T.BACKUP_FOLDER}
          <span className="text-destructive"> *</span>
        </span>
        <div>
          <Button variant="outline" onClick={pick} data-testid="wizard-choose-folder">
            <FolderOpen aria-hidden="true" />
            {T.CHOOSE_FOLDER}
          </Button>
        </div>
        {backup.path ? (
          <p className="text-sm" data-testid="chosen-folder">
            {T.FOLDER_CHOSEN}{" "}
            <bdi dir="ltr" className="font-mono">
              {backup.path}
            </bdi>
          </p>
        ) : (
          <p className={cn("text-destructive", visited ? "text-base font-medium" : "text-sm")} role={visited ? "alert" : undefined}>
            {T.NO_FOLDER}
          </p>
        )}
      </div>
      <div className="grid gap-1.5">
        <Label htmlFor={intervalId}>
          {T.BACKUP_INTERVAL}
          <span className="text-destructive"> *</span>
        </Label>
        <Select dir="rtl" value={String(backup.intervalMinutes)} onValueChange={(v) => onChange({ intervalMinutes: Number(v) })}>
          <SelectTrigger id={intervalId}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {AUTO_BACKUP_INTERVALS.map((i) => (
              <SelectItem key={i.minutes} value={String(i.minutes)}>
                {i.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <p className="text-xs text-muted-foreground">{T.BACKUP_INTERVAL_NOTE}</p>
      </div>
      <p className="rounded-md bg-muted/60 p-3 text-sm text-muted-foreground">{T.BACKUP_NOTE}</p>
    </div>
  );
}
