// Setting, changing and removing the password.
import { Eye, EyeOff, KeyRound, Trash2 } from "lucide-react";
import { useId, useState } from "react";
import { toast } from "sonner";
import { clearAppLock, setAppPassword, setLockEnabled } from "../../shell/lock";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { SettingsSection } from "../settingsPage/SettingsSection";
import { passwordFormProblem, type PasswordFields } from "./lockTabRules";
import { PasswordConfirmDialog } from "./PasswordConfirmDialog";
import { L } from "./texts";
import type { LockOperations } from "./useLockOperations";

const EMPTY: PasswordFields = { current: "", next: "", repeat: "" };

export function PasswordCard({ ops, onRemoved }: { ops: LockOperations; onRemoved: () => void }) {
  const { lockApi, settle, checkCurrent } = ops;
  const { hasPassword } = lockApi;
  const [fields, setFields] = useState<PasswordFields>(EMPTY);
  const [shown, setShown] = useState(false);
  const [removing, setRemoving] = useState(false);
  const id = useId();
  const type = shown ? "text" : "password";
  const set = (key: keyof PasswordFields) => (value: string) => setFields((f) => ({ ...f, [key]: value }));

  const save = async () => {
    const problem = passwordFormProblem(fields, hasPassword);
    if (problem) {
      toast.error(problem);
      return;
    }
    if (hasPassword) {
      const check = await checkCurrent(fields.current);
      if (check !== "ok") {
        toast.error(check === "wrong" ? L.currentWrong : L.checkFailed);
        return;
      }
    }
    if (!(await settle(await setAppPassword(fields.next)))) return;
    if (!(await settle(await setLockEnabled(true)))) return;
    setFields(EMPTY);
    toast.success(hasPassword ? L.passwordChanged : L.passwordSaved, { description: L.passwordSavedHint });
  };

  const remove = async () => {
    if (!(await settle(await clearAppLock()))) return false;
    setFields(EMPTY);
    onRemoved();
    toast.success(L.removed);
    return true;
  };

  return (
    <SettingsSection
      title={hasPassword ? L.changeTitle : L.setTitle}
      description={hasPassword ? L.changeText : L.minimumText}
      icon={<KeyRound />}
      actions={
        <Button variant="ghost" size="sm" aria-pressed={shown} onClick={() => setShown((v) => !v)}>
          {shown ? <EyeOff aria-hidden="true" /> : <Eye aria-hidden="true" />}
          {shown ? L.hide : L.show}
        </Button>
      }
    >
      <div className="grid gap-4 md:grid-cols-3">
        {hasPassword && (
          <PasswordInput
            id={`${id}-current`}
            label={L.current}
            type={type}
            value={fields.current}
            onChange={set("current")}
            autoComplete="current-password"
          />
        )}
        <PasswordInput
          id={`${id}-next`}
          label={L.next}
          type={type}
          value={fields.next}
          onChange={set("next")}
          autoComplete="new-password"
        />
        <PasswordInput
          id={`${id}-repeat`}
          label={L.repeat}
          type={type}
          value={fields.repeat}
          onChange={set("repeat")}
          autoComplete="new-password"
        />
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <Button disabled={!fields.next || !fields.repeat} onClick={save}>
          <KeyRound aria-hidden="true" />
          {hasPassword ? L.changePassword : L.savePassword}
        </Button>
        {hasPassword && (
          <Button variant="outline" className="text-destructive" onClick={() => setRemoving(true)}>
            <Trash2 aria-hidden="true" />
            {L.removePassword}
          </Button>
        )}
      </div>
      <PasswordConfirmDialog
        open={removing}
        onOpenChange={setRemoving}
        title={L.removeTitle}
        description={L.removeText}
        actionLabel={L.removePassword}
        wrongMessage={L.wrongPassword}
        destructive
        checkCurrent={checkCurrent}
        onConfirmed={remove}
      />
    </SettingsSection>
  );
}

interface PasswordInputProps {
  id: string;
  label: string;
  type: string;
  value: string;
  onChange: (value: string) => void;
  autoComplete: string;
}

function PasswordInput({ id, label, type, value, onChange, autoComplete }: PasswordInputProps) {
  return (
    <div className="grid content-start gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      <Input id={id} type={type} dir="auto" value={value} onChange={(e) => onChange(e.target.value)} autoComplete={autoComplete} />
    </div>
  );
}
