// Whether the application is locked: locked at start when the lock is active, after the idle
// time, and on Ctrl+L. A configuration that cannot be read keeps it locked (it could hold a
// password), until a read succeeds.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useSettings } from "../../data/context";
import { AppLockContext, type AppLockValue } from "./AppLockContext";
import { markBodyLocked } from "./lockedBody";
import * as lockStore from "./lockStore";
import {
  DEFAULT_SECURITY_CONFIG,
  hasAppPassword,
  hasRecoveryQuestion,
  idleTimeoutMinutes,
  isAppLockActive,
  type SecurityConfig,
} from "./securityConfig";
import { useIdleLock } from "./useIdleLock";

const UNSEEN = Symbol("unseen");

export function AppLockProvider({ children }: { children: ReactNode }) {
  const { settings, isLoading, refreshSettings } = useSettings();
  const [config, setConfig] = useState<SecurityConfig>(() => ({ ...DEFAULT_SECURITY_CONFIG }));
  const [isReady, setIsReady] = useState(false);
  const [isLocked, setIsLocked] = useState(false);
  const [readFailed, setReadFailed] = useState(false);
  // The timers and listeners read the state of the moment, not a render's copy.
  const configRef = useRef(config);
  const lockedRef = useRef(false);
  const readFailedRef = useRef(false);
  const lastActivity = useRef(Date.now());
  const started = useRef(false);

  const applyConfig = useCallback((next: SecurityConfig) => {
    configRef.current = next;
    setConfig(next);
  }, []);

  const setLocked = useCallback((locked: boolean) => {
    lockedRef.current = locked;
    setIsLocked(locked);
  }, []);

  const setFailed = useCallback((failed: boolean) => {
    readFailedRef.current = failed;
    setReadFailed(failed);
  }, []);

  const lock = useCallback(() => {
    if (!hasAppPassword(configRef.current)) return false;
    lastActivity.current = Date.now();
    setLocked(true);
    return true;
  }, [setLocked]);

  const unlock = useCallback(() => {
    lastActivity.current = Date.now();
    setLocked(false);
  }, [setLocked]);

  // Start: as the provider is put in, beside the settings' first read (both go through the
  // one handle on the settings file), instead of after it and after the first drawing.
  useLayoutEffect(() => {
    if (started.current) return;
    started.current = true;
    void (async () => {
      try {
        const loaded = await lockStore.loadSecurityConfig();
        applyConfig(loaded);
        if (isAppLockActive(loaded)) {
          markBodyLocked(true);
          setLocked(true);
        }
      } catch (err) {
        console.error("Error reading security config:", err);
        markBodyLocked(true);
        setFailed(true);
        setLocked(true);
      }
      lastActivity.current = Date.now();
      setIsReady(true);
    })();
  }, [applyConfig, setLocked, setFailed]);

  const refreshSecurityConfig = useCallback(async () => {
    try {
      const loaded = await lockStore.loadSecurityConfig();
      applyConfig(loaded);
      if (readFailedRef.current) {
        // Known at last: locked only when the lock is active.
        setFailed(false);
        lastActivity.current = Date.now();
        setLocked(isAppLockActive(loaded));
      }
      return loaded;
    } catch (err) {
      console.error("Error reading security config:", err);
      return configRef.current;
    }
  }, [applyConfig, setFailed, setLocked]);

  // A changed `security` (the settings screen, another write through the data context).
  const storedSecurity = settings?.security;
  const seenSecurity = useRef<unknown>(UNSEEN);
  useEffect(() => {
    // Compared once the settings are in: the start read may finish before them.
    if (!isReady || isLoading || seenSecurity.current === storedSecurity) return;
    // The value the start read already reflects needs no second read.
    const first = seenSecurity.current === UNSEEN;
    seenSecurity.current = storedSecurity;
    if (!first) void refreshSecurityConfig();
  }, [isReady, isLoading, storedSecurity, refreshSecurityConfig]);

  const retryRead = useCallback(async () => {
    await refreshSettings();
    await refreshSecurityConfig();
  }, [refreshSettings, refreshSecurityConfig]);

  useIdleLock({ isReady, lockedRef, configRef, lastActivity, lock });

  // Ctrl+L (Cmd+L) by the letter typed, and only with a password. Another page may have set
  // one since this page last read the configuration: without one held, it is read again first.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!(event.ctrlKey || event.metaKey) || (event.key !== "l" && event.key !== "L")) return;
      if (!hasAppPassword(configRef.current)) {
        void refreshSecurityConfig().then((fresh) => {
          if (hasAppPassword(fresh)) lock();
        });
        return;
      }
      event.preventDefault();
      lock();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [lock, refreshSecurityConfig]);

  // A page coming back to the front reads the lock settings again: another page may have
  // changed them meanwhile.
  useEffect(() => {
    if (!isReady) return;
    const onFront = () => {
      if (document.visibilityState === "visible") void refreshSecurityConfig();
    };
    window.addEventListener("focus", onFront);
    document.addEventListener("visibilitychange", onFront);
    return () => {
      window.removeEventListener("focus", onFront);
      document.removeEventListener("visibilitychange", onFront);
    };
  }, [isReady, refreshSecurityConfig]);

  const recordFailedAttempt = useCallback(() => lockStore.registerFailedAttempt(), []);
  const clearFailedAttempts = useCallback(() => lockStore.clearFailedAttempts(), []);

  const value = useMemo<AppLockValue>(
    () => ({
      isReady,
      isLocked,
      lock,
      unlock,
      lockEnabled: config.lockEnabled,
      timeoutMinutes: idleTimeoutMinutes(config),
      securityConfig: config,
      hasPassword: hasAppPassword(config),
      hasRecovery: hasRecoveryQuestion(config),
      refreshSecurityConfig,
      recordFailedAttempt,
      clearFailedAttempts,
      readFailed,
      retryRead,
    }),
    [isReady, isLocked, lock, unlock, config, refreshSecurityConfig, recordFailedAttempt, clearFailedAttempts, readFailed, retryRead],
  );

  return <AppLockContext.Provider value={value}>{children}</AppLockContext.Provider>;
}
