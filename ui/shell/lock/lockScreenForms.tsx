// The three forms of the lock screen: the password, the recovery answer, and a new password
// once the answer was right.
import { Eye, EyeOff } from "lucide-react";
import { useEffect, useId, useRef, useState, type FormEvent, type ReactNode } from "react";
import { dispatchSettingsChanged } from "../../data/context";
import { Button } from "../ui/Button";
import { Input } from "../ui/Input";
import { Label } from "../ui/Label";
import type { AppLockValue } from "./AppLockContext";
import { setAppPassword, verifyAppPassword, verifyRecoveryAnswer } from "./lockStore";
import { SCREEN_TEXTS } from "./lockTexts";
import { SECURITY_SETTINGS_KEY } from "./securityConfig";
import { useSaveGuard } from "../ui/useSaveGuard";

export type LockMode = "password" | "question" | "reset";

export interface LockFormProps {
  api: AppLockValue;
  setError: (message: string) => void;
  showFailures: (count: number) => void;
  switchMode: (mode: LockMode) => void;
}

function useFocusOnMount() {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => field.current?.focus(), []);
  return field;
}

function Field({ label, children, id }: { label: string; id: string; children: ReactNode }) {
  return (
    <div className="flex w-full flex-col gap-1.5 text-start">
      <Label htmlFor={id}>{label}</Label>
      {children}
    </div>
  );
}

/** Runs one check at a time: the submit button stays disabled while it runs. */
function useBusy() {
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const running = useRef(false);
  const run = async (work: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    if (!claimBusy()) return;
    try {
      await work();
    } finally {
      running.current = false;
      setBusy(false);
    }
  };
  return { busy, run };
}

export function PasswordForm({ api, setError, showFailures, switchMode }: LockFormProps) {
  const [password, setPassword] = useState("");
  const [shown, setShown] = useState(false);
  const { busy, run } = useBusy();
  const field = useFocusOnMount();
  const id = useId();

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void run(async () => {
      if (!password) {
        setError(SCREEN_TEXTS.passwordEmpty);
        return;
      }
      const typed = password;
      setPassword("");
      const answer = await verifyAppPassword(typed);
      if (answer.ok) {
        setError("");
        await api.clearFailedAttempts();
        showFailures(0);
        api.unlock();
        return;
      }
      if (answer.reason === "mismatch") {
        setError(SCREEN_TEXTS.passwordWrong);
        showFailures(await api.recordFailedAttempt());
      } else {
        setError(SCREEN_TEXTS.passwordCheckFailed);
      }
      field.current?.focus();
    });
  };

  return (
    <form className="flex w-full flex-col gap-3" onSubmit={submit} noValidate>
      <Field label={SCREEN_TEXTS.passwordLabel} id={id}>
        <div className="relative">
          <Input
            ref={field}
            id={id}
            type={shown ? "text" : "password"}
            value={password}
            onChange={(e) => setPassword(e.target.value)}
            placeholder={SCREEN_TEXTS.passwordPlaceholder}
            autoComplete="current-password"
            className="h-10 pe-10"
          />
          <button
            type="button"
            aria-label={SCREEN_TEXTS.showPassword}
            aria-pressed={shown}
            onClick={() => setShown((v) => !v)}
            className="absolute inset-y-0 end-0 grid w-10 place-items-center text-muted-foreground hover:text-foreground"
          >
            {shown ? <EyeOff className="size-4" aria-hidden="true" /> : <Eye className="size-4" aria-hidden="true" />}
          </button>
        </div>
      </Field>
      <Button type="submit" size="lg" className="w-full" disabled={!password || busy} busy={busy}>
        {SCREEN_TEXTS.unlock}
      </Button>
      {api.hasRecovery && (
        <Button type="button" variant="link" size="sm" onClick={() => switchMode("question")}>
          {SCREEN_TEXTS.forgot}
        </Button>
      )}
    </form>
  );
}

export function QuestionForm({ api, setError, showFailures, switchMode }: LockFormProps) {
  const [answer, setAnswer] = useState("");
  const { busy, run } = useBusy();
  const field = useFocusOnMount();
  const id = useId();

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void run(async () => {
      if (!answer.trim()) {
        setError(SCREEN_TEXTS.answerEmpty);
        return;
      }
      const typed = answer;
      setAnswer("");
      const checked = await verifyRecoveryAnswer(typed);
      if (checked.ok) {
        await api.clearFailedAttempts();
        showFailures(0);
        switchMode("reset");
        return;
      }
      if (checked.reason === "mismatch") {
        setError(SCREEN_TEXTS.answerWrong);
        showFailures(await api.recordFailedAttempt());
      } else {
        setError(SCREEN_TEXTS.answerCheckFailed);
      }
      field.current?.focus();
    });
  };

  return (
    <form className="flex w-full flex-col gap-3" onSubmit={submit} noValidate>
      <div className="flex w-full flex-col gap-1.5 rounded-md bg-muted/60 px-3 py-2 text-start">
        <span className="text-xs text-muted-foreground">{SCREEN_TEXTS.questionLabel}</span>
        <span data-testid="lock-question" className="text-sm font-medium">
          {api.securityConfig.recoveryQuestion}
        </span>
      </div>
      <Field label={SCREEN_TEXTS.answerLabel} id={id}>
        <Input
          ref={field}
          id={id}
          value={answer}
          onChange={(e) => setAnswer(e.target.value)}
          placeholder={SCREEN_TEXTS.answerPlaceholder}
          autoComplete="off"
          className="h-10"
        />
      </Field>
      <Button type="submit" size="lg" className="w-full" disabled={!answer || busy} busy={busy}>
        {SCREEN_TEXTS.confirmAnswer}
      </Button>
      <Button type="button" variant="outline" onClick={() => switchMode("password")}>
        {SCREEN_TEXTS.back}
      </Button>
    </form>
  );
}

export function ResetForm({ api, setError, showFailures, switchMode }: LockFormProps) {
  const [password, setPassword] = useState("");
  const [repeat, setRepeat] = useState("");
  const { busy, run } = useBusy();
  const field = useFocusOnMount();
  const id = useId();

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void run(async () => {
      if (!password || !repeat) return;
      if (password !== repeat) {
        setError(SCREEN_TEXTS.repeatMismatch);
        return;
      }
      try {
        const stored = await setAppPassword(password);
        if (!stored.ok) {
          setError(stored.message);
          return;
        }
        // The held settings follow the new configuration without another read.
        dispatchSettingsChanged({ key: SECURITY_SETTINGS_KEY, value: stored.security });
        await api.refreshSecurityConfig();
        await api.clearFailedAttempts();
        setPassword("");
        setRepeat("");
        showFailures(0);
        setError("");
        api.unlock();
      } catch (err) {
        console.error("Error saving the new password:", err);
        setError(SCREEN_TEXTS.resetFailed);
      }
    });
  };

  return (
    <form className="flex w-full flex-col gap-3" onSubmit={submit} noValidate>
      <Field label={SCREEN_TEXTS.newPasswordLabel} id={`${id}-new`}>
        <Input
          ref={field}
          id={`${id}-new`}
          type="password"
          value={password}
          onChange={(e) => setPassword(e.target.value)}
          placeholder={SCREEN_TEXTS.newPasswordPlaceholder}
          autoComplete="new-password"
          dir="auto"
          className="h-10"
        />
      </Field>
      <Field label={SCREEN_TEXTS.repeatPasswordLabel} id={`${id}-repeat`}>
        <Input
          id={`${id}-repeat`}
          type="password"
          value={repeat}
          onChange={(e) => setRepeat(e.target.value)}
          autoComplete="new-password"
          dir="auto"
          className="h-10"
        />
      </Field>
      <Button type="submit" size="lg" className="w-full" disabled={!password || !repeat || busy} busy={busy}>
        {SCREEN_TEXTS.saveAndUnlock}
      </Button>
      <Button type="button" variant="outline" onClick={() => switchMode("password")}>
        {SCREEN_TEXTS.back}
      </Button>
    </form>
  );
}
