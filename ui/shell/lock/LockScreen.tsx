// The lock screen over the whole window: the password, the recovery question and a new
// password, with the failed-attempt warning; or, when the lock configuration could not be
// read, the error and a retry.
import { Lock, ShieldAlert, ShieldCheck, ShieldQuestion, TriangleAlert, type LucideIcon } from "lucide-react";
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { hasBridge } from "../../data/bridge/client";
import { toPersianNumber } from "../../data/format";
import { exitProgram } from "../../data/reset/restart";
import { getVornaData } from "../layout/productIdentity";
import { Button } from "../ui/Button";
import { JalaliClock } from "../widgets/JalaliClock";
import { useAppLock } from "./AppLockContext";
import { isolateLockScreen } from "./isolateLockScreen";
import { PasswordForm, QuestionForm, ResetForm, type LockMode } from "./lockScreenForms";
import { SCREEN_TEXTS } from "./lockTexts";
import { ATTEMPT_WARNING_THRESHOLD } from "./securityConfig";

const MODE_LOOK: Record<LockMode | "failed", { icon: LucideIcon; title: string; description: string }> = {
  password: { icon: Lock, title: SCREEN_TEXTS.passwordTitle, description: SCREEN_TEXTS.passwordDescription },
  question: { icon: ShieldQuestion, title: SCREEN_TEXTS.questionTitle, description: SCREEN_TEXTS.questionDescription },
  reset: { icon: ShieldCheck, title: SCREEN_TEXTS.resetTitle, description: SCREEN_TEXTS.resetDescription },
  failed: { icon: ShieldAlert, title: SCREEN_TEXTS.readFailedTitle, description: SCREEN_TEXTS.readFailedDescription },
};

/** The screen's own element, a child of the body beside the page, so that the page and its
 * portals can be shut out while it stays reachable. */
function useScreenContainer(): HTMLElement {
  const [container] = useState(() => {
    const element = document.createElement("div");
    element.setAttribute("data-lock-screen", "");
    // A modal dialog left open behind the lock turns pointer events off on the body.
    element.style.pointerEvents = "auto";
    return element;
  });
  // The element that had the focus before locking gets it back after unlocking.
  const [returnFocus] = useState(() => (document.activeElement instanceof HTMLElement ? document.activeElement : null));
  useLayoutEffect(() => {
    document.body.appendChild(container);
    const release = isolateLockScreen(container);
    return () => {
      release();
      container.remove();
      // After the commit that lifts the page's own inert state.
      window.setTimeout(() => {
        if (returnFocus?.isConnected && !document.body.hasAttribute("data-app-locked")) returnFocus.focus({ preventScroll: true });
      }, 0);
    };
  }, [container, returnFocus]);
  return container;
}

export function LockScreen() {
  const container = useScreenContainer();
  const lockApi = useAppLock();
  const { securityConfig, refreshSecurityConfig, readFailed } = lockApi;
  const [mode, setMode] = useState<LockMode>("password");
  const [error, setError] = useState("");
  const [failures, setFailures] = useState(securityConfig.failedAttempts);
  const failuresTouched = useRef(false);

  // The count starts from the stored one when the screen opens.
  useEffect(() => {
    void refreshSecurityConfig().then((fresh) => {
      if (!failuresTouched.current) setFailures(fresh.failedAttempts);
    });
  }, [refreshSecurityConfig]);

  const showFailures = useCallback((count: number) => {
    failuresTouched.current = true;
    setFailures(count);
  }, []);

  const switchMode = useCallback((next: LockMode) => {
    setError("");
    setMode(next);
  }, []);

  const exit = async () => {
    try {
      await exitProgram();
    } catch (err) {
      console.error("Error exiting the program:", err);
      setError(SCREEN_TEXTS.exitFailed);
    }
  };

  const look = MODE_LOOK[readFailed ? "failed" : mode];
  const Icon = look.icon;
  const formProps = { api: lockApi, setError, showFailures, switchMode };

  return createPortal(
    <div
      dir="rtl"
      role="dialog"
      aria-modal="true"
      aria-label={SCREEN_TEXTS.screenLabel}
      data-testid="lock-screen"
      data-mode={readFailed ? "failed" : mode}
      className="fixed inset-0 z-[1000] grid place-items-center overflow-y-auto bg-background/80 p-4 backdrop-blur-xl"
    >
      <div aria-hidden="true" className="pointer-events-none absolute size-[36rem] rounded-full bg-primary/15 blur-3xl" />
      <div className="relative flex w-full max-w-md flex-col items-center gap-4 rounded-2xl border bg-card/95 p-8 text-center text-card-foreground shadow-2xl">
        <div className="relative">
          <img src="/logo.png" width={88} height={88} alt={getVornaData().name} className="size-[88px] drop-shadow-lg" />
          <span className="absolute -bottom-1 -end-1 grid size-8 place-items-center rounded-full border-2 border-card bg-primary text-primary-foreground shadow">
            <Icon className="size-4" aria-hidden="true" />
          </span>
        </div>
        <div className="flex flex-col gap-1.5">
          <h1 className="text-xl font-bold">{look.title}</h1>
          <p className="text-sm leading-relaxed text-muted-foreground">{look.description}</p>
        </div>
        <JalaliClock className="justify-center text-xs" />
        {error && (
          <p
            role="alert"
            data-testid="lock-error"
            className="flex w-full items-center gap-2 rounded-md bg-destructive/10 px-3 py-2 text-start text-sm text-destructive"
          >
            <TriangleAlert className="size-4 shrink-0" aria-hidden="true" />
            <span>{error}</span>
          </p>
        )}
        {failures >= ATTEMPT_WARNING_THRESHOLD && (
          <p data-testid="lock-warning" className="w-full rounded-md bg-warning/15 px-3 py-2 text-sm text-warning">
            {SCREEN_TEXTS.warningStart}
            {toPersianNumber(failures)}
            {SCREEN_TEXTS.warningEnd}
          </p>
        )}
        {readFailed ? (
          <ReadFailedPanel onRetry={lockApi.retryRead} />
        ) : mode === "password" ? (
          <PasswordForm {...formProps} />
        ) : mode === "question" ? (
          <QuestionForm {...formProps} />
        ) : (
          <ResetForm {...formProps} />
        )}
        {hasBridge() && (
          <Button variant="ghost" size="sm" className="text-muted-foreground" onClick={exit}>
            {SCREEN_TEXTS.exit}
          </Button>
        )}
      </div>
    </div>,
    container,
  );
}

function ReadFailedPanel({ onRetry }: { onRetry: () => Promise<void> }) {
  const button = useRef<HTMLButtonElement>(null);
  useEffect(() => button.current?.focus(), []);
  return (
    <div className="flex w-full flex-col gap-3">
      <p
        role="alert"
        data-testid="lock-read-failed"
        className="flex items-center gap-2 rounded-md bg-destructive/10 px-3 py-2 text-start text-sm text-destructive"
      >
        <TriangleAlert className="size-4 shrink-0" aria-hidden="true" />
        <span>{SCREEN_TEXTS.readFailed}</span>
      </p>
      <Button ref={button} className="w-full" onClick={onRetry}>
        {SCREEN_TEXTS.retry}
      </Button>
    </div>
  );
}
