// What the application lock offers the screens (`useAppLock`).
import { createContext, useContext } from "react";
import type { SecurityConfig } from "./securityConfig";

export interface AppLockValue {
  /** False until the settings and the lock configuration have been read once. */
  isReady: boolean;
  isLocked: boolean;
  /** Locks when a password is set; answers whether it locked. */
  lock: () => boolean;
  unlock: () => void;
  lockEnabled: boolean;
  timeoutMinutes: number;
  securityConfig: SecurityConfig;
  hasPassword: boolean;
  /** A question and an answer hash are both stored. */
  hasRecovery: boolean;
  /** Reads the configuration again and answers it. */
  refreshSecurityConfig: () => Promise<SecurityConfig>;
  /** Counts one failure; answers the new count. */
  recordFailedAttempt: () => Promise<number>;
  clearFailedAttempts: () => Promise<void>;
  /** The configuration could not be read: the program stays locked until a read succeeds. */
  readFailed: boolean;
  /** Reads the settings and the configuration again after a failed read. */
  retryRead: () => Promise<void>;
}

export const AppLockContext = createContext<AppLockValue | null>(null);

export function useAppLock(): AppLockValue {
  const value = useContext(AppLockContext);
  if (!value) throw new Error("useAppLock must be used within an AppLockProvider");
  return value;
}
