// Locks after the idle time: user activity is recorded (at most once a second), and the time
// since the last one is checked every second and whenever the window comes back.
import { useEffect, type RefObject } from "react";
import { idleTimeoutMinutes, isAppLockActive, type SecurityConfig } from "./securityConfig";

const ACTIVITY_EVENTS = ["pointerdown", "mousedown", "pointermove", "keydown", "wheel", "scroll", "touchstart"] as const;
const ACTIVITY_STEP_MS = 1000;
const CHECK_EVERY_MS = 1000;

export interface IdleLockInputs {
  isReady: boolean;
  lockedRef: RefObject<boolean>;
  configRef: RefObject<SecurityConfig>;
  lastActivity: RefObject<number>;
  lock: () => boolean;
}

export function useIdleLock({ isReady, lockedRef, configRef, lastActivity, lock }: IdleLockInputs): void {
  useEffect(() => {
    const onActivity = () => {
      if (lockedRef.current) return;
      const now = Date.now();
      if (now - lastActivity.current < ACTIVITY_STEP_MS) return;
      lastActivity.current = now;
    };
    // Captured, so that scrolling inside a panel counts as well as scrolling the page.
    const options: AddEventListenerOptions = { passive: true, capture: true };
    for (const type of ACTIVITY_EVENTS) window.addEventListener(type, onActivity, options);
    return () => {
      for (const type of ACTIVITY_EVENTS) window.removeEventListener(type, onActivity, options);
    };
  }, [lockedRef, lastActivity]);

  useEffect(() => {
    if (!isReady) return;
    const check = () => {
      if (lockedRef.current) return;
      const config = configRef.current;
      if (!isAppLockActive(config)) return;
      if (Date.now() - lastActivity.current >= idleTimeoutMinutes(config) * 60_000) lock();
    };
    const timer = window.setInterval(check, CHECK_EVERY_MS);
    window.addEventListener("focus", check);
    document.addEventListener("visibilitychange", check);
    return () => {
      window.clearInterval(timer);
      window.removeEventListener("focus", check);
      document.removeEventListener("visibilitychange", check);
    };
  }, [isReady, lockedRef, configRef, lastActivity, lock]);
}
