// Around every routed page: the loading view until the lock state is known, then the page,
// kept mounted (its typed state survives) but hidden and inert while the lock screen covers it.
import { useLayoutEffect, type ReactNode } from "react";
import { AppLoadingScreen } from "../start/AppLoadingScreen";
import { useAppLock } from "./AppLockContext";
import { markBodyLocked } from "./lockedBody";
import { LockScreen } from "./LockScreen";

export function AppLockGate({ children }: { children: ReactNode }) {
  const { isReady, isLocked } = useAppLock();

  useLayoutEffect(() => {
    if (isReady) markBodyLocked(isLocked);
  }, [isReady, isLocked]);
  useLayoutEffect(() => () => markBodyLocked(false), []);

  if (!isReady) return <AppLoadingScreen overPage={false} />;
  return (
    <>
      <div
        data-testid="app-lock-content"
        className={isLocked ? "contents invisible" : "contents"}
        inert={isLocked}
        aria-hidden={isLocked || undefined}
      >
        {children}
      </div>
      {isLocked && <LockScreen />}
    </>
  );
}
