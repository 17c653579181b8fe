// The application lock's configuration, kept in the settings key `security`, and its limits.

export interface SecurityConfig {
  /** Lock at start and after the idle time. */
  lockEnabled: boolean;
  lockTimeoutMinutes: number;
  /** Base64 of the password's derived key; empty: no password. */
  passwordHash: string;
  /** Base64 of the password's 16 salt bytes. */
  passwordSalt: string;
  passwordIterations: number;
  /** ISO-8601 time of the last password change. */
  passwordUpdatedAt: string | null;
  /** Stored trimmed. */
  recoveryQuestion: string;
  recoveryAnswerHash: string;
  recoveryAnswerSalt: string;
  recoveryAnswerIterations: number;
  /** Wrong passwords or answers since the last success. */
  failedAttempts: number;
  /** Clock time in milliseconds of the last failure. */
  lastFailedAt: number | null;
}

export const SECURITY_SETTINGS_KEY = "security";

export const MIN_PASSWORD_LENGTH = 4;
export const MAX_PASSWORD_LENGTH = 64;
/** The idle times the settings screen offers, in minutes. */
export const LOCK_TIMEOUT_OPTIONS: readonly number[] = Object.freeze([1, 3, 5, 10, 15, 30]);
export const DEFAULT_LOCK_TIMEOUT_MINUTES = 5;
/** From this many failures the lock screen warns. */
export const ATTEMPT_WARNING_THRESHOLD = 3;
/** PBKDF2 iterations of every new hash (and of a stored one that names none). */
export const HASH_ITERATIONS = 200_000;

export const DEFAULT_SECURITY_CONFIG: Readonly<SecurityConfig> = Object.freeze({
  lockEnabled: false,
  lockTimeoutMinutes: DEFAULT_LOCK_TIMEOUT_MINUTES,
  passwordHash: "",
  passwordSalt: "",
  passwordIterations: 0,
  passwordUpdatedAt: null,
  recoveryQuestion: "",
  recoveryAnswerHash: "",
  recoveryAnswerSalt: "",
  recoveryAnswerIterations: 0,
  failedAttempts: 0,
  lastFailedAt: null,
});

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** The stored object laid over the defaults; a field of the wrong type keeps its default, and
 * a missing or malformed `security` is the defaults (no lock). */
export function mergeSecurityConfig(stored: unknown): SecurityConfig {
  const merged: SecurityConfig = { ...DEFAULT_SECURITY_CONFIG };
  if (!isRecord(stored)) return merged;
  const defaults = DEFAULT_SECURITY_CONFIG as unknown as Record<string, unknown>;
  const target = merged as unknown as Record<string, unknown>;
  for (const key of Object.keys(defaults)) {
    const value = stored[key];
    const fallback = defaults[key];
    if (value === undefined) continue;
    if (fallback === null) {
      // The two nullable fields: a text time, a number time, or null.
      const fits = value === null || (key === "passwordUpdatedAt" ? typeof value === "string" : typeof value === "number");
      if (fits) target[key] = value;
    } else if (typeof value === typeof fallback) {
      target[key] = value;
    }
  }
  return merged;
}

/** The lock guards start and idle time: it is switched on and a password is set. */
export function isAppLockActive(config: SecurityConfig | null | undefined): boolean {
  return Boolean(config?.lockEnabled) && Boolean(config?.passwordHash);
}

export function hasAppPassword(config: SecurityConfig | null | undefined): boolean {
  return Boolean(config?.passwordHash);
}

export function hasRecoveryQuestion(config: SecurityConfig | null | undefined): boolean {
  return Boolean(config?.recoveryQuestion) && Boolean(config?.recoveryAnswerHash);
}

/** The idle time: the stored minutes when above 0, else the default. */
export function idleTimeoutMinutes(config: SecurityConfig | null | undefined): number {
  const minutes = config?.lockTimeoutMinutes;
  return typeof minutes === "number" && Number.isFinite(minutes) && minutes > 0 ? minutes : DEFAULT_LOCK_TIMEOUT_MINUTES;
}
