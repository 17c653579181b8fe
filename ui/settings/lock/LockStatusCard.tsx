// The lock's state: the badge, the test lock, the lock switch and the idle time.
import { Lock, ShieldCheck } from "lucide-react";
import { useId, useState } from "react";
import { toast } from "sonner";
import { toPersianNumber } from "../../data/format";
import { LOCK_TIMEOUT_OPTIONS, setLockEnabled, setLockTimeoutMinutes } from "../../shell/lock";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Switch } from "../../shell/ui/Switch";
import { SettingsSection } from "../settingsPage/SettingsSection";
import { PasswordConfirmDialog } from "./PasswordConfirmDialog";
import { L } from "./texts";
import type { LockOperations } from "./useLockOperations";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const minutesLabel = (minutes: number) => `${toPersianNumber(minutes)}${L.minutes}`;

export function LockStatusCard({ ops }: { ops: LockOperations }) {
  const { lockApi, settle, checkCurrent } = ops;
  const { hasPassword, lockEnabled, timeoutMinutes } = lockApi;
  const [confirmOff, setConfirmOff] = useState(false);
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const switchId = useId();
  const idleId = useId();
  const switchedOn = hasPassword && lockEnabled;
  // A stored idle time the list does not offer still shows as it is.
  const choices = LOCK_TIMEOUT_OPTIONS.includes(timeoutMinutes)
    ? LOCK_TIMEOUT_OPTIONS
    : [...LOCK_TIMEOUT_OPTIONS, timeoutMinutes].sort((a, b) => a - b);

  const storeEnabled = async (enabled: boolean) => {
    if (await settle(await setLockEnabled(enabled))) toast.success(enabled ? L.lockOn : L.lockOff);
  };

  const onSwitch = async (checked: boolean) => {
    if (busy) return;
    if (checked && !hasPassword) {
      toast.warning(L.needPassword, { description: L.needPasswordHint });
      return;
    }
    // Switching off weakens the lock: only the one who knows the password may.
    if (!checked) {
      setConfirmOff(true);
      return;
    }
    if (!claimBusy()) return;
    try {
      await storeEnabled(true);
    } finally {
      setBusy(false);
    }
  };

  const onIdle = async (value: string) => {
    const minutes = Number(value);
    if (await settle(await setLockTimeoutMinutes(minutes))) toast.success(`${L.idleSetStart} ${toPersianNumber(minutes)} ${L.idleSetEnd}`);
  };

  const lockNow = () => {
    if (!lockApi.lock()) toast.error(L.cannotLock);
  };

  return (
    <SettingsSection
      title={L.statusTitle}
      description={L.statusText}
      icon={<ShieldCheck />}
      actions={
        <Badge variant={hasPassword ? "success" : "secondary"} data-testid="lock-status">
          {hasPassword ? L.active : L.inactive}
        </Badge>
      }
    >
      <div className="flex flex-wrap items-center justify-between gap-3 rounded-lg border bg-muted/30 p-3">
        <p className="text-sm text-muted-foreground">{L.lockNowHint}</p>
        <Button variant="outline" disabled={!hasPassword} onClick={lockNow}>
          <Lock aria-hidden="true" />
          {L.lockNow}
        </Button>
      </div>
      <div className="flex items-center justify-between gap-3">
        <div className="grid gap-1">
          <Label htmlFor={switchId}>{L.lockSwitch}</Label>
          <p className="text-xs text-muted-foreground">{L.lockSwitchHint}</p>
        </div>
        <Switch id={switchId} checked={switchedOn} disabled={busy} onCheckedChange={(checked) => void onSwitch(checked)} />
      </div>
      <div className="grid gap-1.5 sm:max-w-xs">
        <Label htmlFor={idleId}>{L.idleLabel}</Label>
        <Select dir="rtl" value={String(timeoutMinutes)} onValueChange={(value) => void onIdle(value)} disabled={!switchedOn}>
          <SelectTrigger id={idleId}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {choices.map((minutes) => (
              <SelectItem key={minutes} value={String(minutes)}>
                {minutesLabel(minutes)}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <p className="text-xs text-muted-foreground">{L.idleHint}</p>
      </div>
      <PasswordConfirmDialog
        open={confirmOff}
        onOpenChange={setConfirmOff}
        title={L.offTitle}
        description={L.offText}
        actionLabel={L.offAction}
        wrongMessage={L.currentWrong}
        destructive
        checkCurrent={checkCurrent}
        onConfirmed={async () => {
          await storeEnabled(false);
          return true;
        }}
      />
    </SettingsSection>
  );
}
