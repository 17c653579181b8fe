// The application lock: its provider and gate, the header's button, and the lock store the
// settings screen's lock tab works through.
export { AppLockProvider } from "./AppLockProvider";
export { AppLockGate } from "./AppLockGate";
export { useAppLock, type AppLockValue } from "./AppLockContext";
export { HeaderLockButton } from "./HeaderLockButton";
export * from "./lockStore";
export {
  ATTEMPT_WARNING_THRESHOLD,
  DEFAULT_LOCK_TIMEOUT_MINUTES,
  DEFAULT_SECURITY_CONFIG,
  LOCK_TIMEOUT_OPTIONS,
  MAX_PASSWORD_LENGTH,
  MIN_PASSWORD_LENGTH,
  SECURITY_SETTINGS_KEY,
  hasAppPassword,
  hasRecoveryQuestion,
  type SecurityConfig,
} from "./securityConfig";
export { normaliseRecoveryAnswer } from "./recoveryAnswer";
