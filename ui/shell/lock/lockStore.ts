// The lock store: the security configuration in the settings key `security`, the checks of
// the password and the recovery answer, and the failed-attempt counter. No operation throws;
// each answers its failure.
import { getSettingsStore, updateUserSettings } from "../../data/settings";
import { STORE_TEXTS } from "./lockTexts";
import { normaliseRecoveryAnswer } from "./recoveryAnswer";
import { hashSecret, secretMatches } from "./secretHash";
import {
  DEFAULT_SECURITY_CONFIG,
  MAX_PASSWORD_LENGTH,
  MIN_PASSWORD_LENGTH,
  mergeSecurityConfig,
  SECURITY_SETTINGS_KEY,
  type SecurityConfig,
} from "./securityConfig";

export type LockWriteResult = { ok: true; security: SecurityConfig } | { ok: false; message: string };
export type LockVerifyReason = "empty" | "not-configured" | "mismatch" | "error";
export type LockVerifyResult = { ok: true } | { ok: false; reason: LockVerifyReason };

/** The configuration as stored, merged over the defaults. Throws when the settings cannot be
 * read, so that a caller can tell "no lock" from "unknown" and stay locked. */
export async function loadSecurityConfig(): Promise<SecurityConfig> {
  const store = await getSettingsStore();
  return mergeSecurityConfig(await store.get(SECURITY_SETTINGS_KEY));
}

/** The configuration, or the defaults when the settings cannot be read. */
export async function getSecurityConfig(): Promise<SecurityConfig> {
  try {
    return await loadSecurityConfig();
  } catch (err) {
    console.error("Error reading security config:", err);
    return { ...DEFAULT_SECURITY_CONFIG };
  }
}

// A write starts from the configuration read afresh. When it cannot be read the write fails
// instead of starting from the defaults, which would wipe the stored password.
async function writeSecurity(change: (current: SecurityConfig) => SecurityConfig): Promise<SecurityConfig> {
  const next = change(await loadSecurityConfig());
  await updateUserSettings(SECURITY_SETTINGS_KEY, next);
  return next;
}

const characterCount = (text: string): number => Array.from(text).length;

function passwordProblem(password: unknown): string | null {
  if (typeof password !== "string" || password === "") return STORE_TEXTS.passwordMissing;
  const length = characterCount(password);
  if (length < MIN_PASSWORD_LENGTH) return STORE_TEXTS.passwordTooShort;
  if (length > MAX_PASSWORD_LENGTH) return STORE_TEXTS.passwordTooLong;
  return null;
}

/** Stores a new password exactly as typed, and clears the failed attempts. */
export async function setAppPassword(password: unknown): Promise<LockWriteResult> {
  const problem = passwordProblem(password);
  if (problem) return { ok: false, message: problem };
  try {
    const hashed = await hashSecret(password as string);
    const security = await writeSecurity((current) => ({
      ...current,
      passwordSalt: hashed.salt,
      passwordIterations: hashed.iterations,
      passwordHash: hashed.hash,
      passwordUpdatedAt: new Date().toISOString(),
      failedAttempts: 0,
      lastFailedAt: null,
    }));
    return { ok: true, security };
  } catch (err) {
    console.error("Error saving app password:", err);
    return { ok: false, message: STORE_TEXTS.passwordSaveFailed };
  }
}

export async function verifyAppPassword(password: unknown): Promise<LockVerifyResult> {
  if (typeof password !== "string" || password === "") return { ok: false, reason: "empty" };
  try {
    const config = await loadSecurityConfig();
    if (!config.passwordHash) return { ok: false, reason: "not-configured" };
    const matches = await secretMatches(password, {
      hash: config.passwordHash,
      salt: config.passwordSalt,
      iterations: config.passwordIterations,
    });
    return matches ? { ok: true } : { ok: false, reason: "mismatch" };
  } catch (err) {
    console.error("Error verifying app password:", err);
    return { ok: false, reason: "error" };
  }
}

/** Stores the trimmed question and the hash of the normalised answer. */
export async function setRecoveryQuestion(question: unknown, answer: unknown): Promise<LockWriteResult> {
  const trimmed = typeof question === "string" ? question.trim() : "";
  if (!trimmed) return { ok: false, message: STORE_TEXTS.questionMissing };
  const normalised = typeof answer === "string" ? normaliseRecoveryAnswer(answer) : "";
  if (characterCount(normalised) < 2) return { ok: false, message: STORE_TEXTS.answerTooShort };
  try {
    const hashed = await hashSecret(normalised);
    const security = await writeSecurity((current) => ({
      ...current,
      recoveryQuestion: trimmed,
      recoveryAnswerSalt: hashed.salt,
      recoveryAnswerIterations: hashed.iterations,
      recoveryAnswerHash: hashed.hash,
    }));
    return { ok: true, security };
  } catch (err) {
    console.error("Error saving recovery question:", err);
    return { ok: false, message: STORE_TEXTS.questionSaveFailed };
  }
}

export async function verifyRecoveryAnswer(answer: unknown): Promise<LockVerifyResult> {
  const normalised = typeof answer === "string" ? normaliseRecoveryAnswer(answer) : "";
  if (!normalised) return { ok: false, reason: "empty" };
  try {
    const config = await loadSecurityConfig();
    if (!config.recoveryAnswerHash) return { ok: false, reason: "not-configured" };
    const matches = await secretMatches(normalised, {
      hash: config.recoveryAnswerHash,
      salt: config.recoveryAnswerSalt,
      iterations: config.recoveryAnswerIterations,
    });
    return matches ? { ok: true } : { ok: false, reason: "mismatch" };
  } catch (err) {
    console.error("Error verifying recovery answer:", err);
    return { ok: false, reason: "error" };
  }
}

/** Counts one more failure; answers the new count (0 when it cannot be stored). */
export async function registerFailedAttempt(): Promise<number> {
  try {
    const security = await writeSecurity((current) => ({
      ...current,
      failedAttempts: current.failedAttempts + 1,
      lastFailedAt: Date.now(),
    }));
    return security.failedAttempts;
  } catch (err) {
    console.error("Error registering failed attempt:", err);
    return 0;
  }
}

export async function clearFailedAttempts(): Promise<void> {
  try {
    const current = await loadSecurityConfig();
    // Nothing to clear: the file is not written again.
    if (current.failedAttempts === 0 && current.lastFailedAt === null) return;
    await writeSecurity((fresh) => ({ ...fresh, failedAttempts: 0, lastFailedAt: null }));
  } catch (err) {
    console.error("Error clearing failed attempts:", err);
  }
}

export async function setLockEnabled(enabled: unknown): Promise<LockWriteResult> {
  try {
    const security = await writeSecurity((current) => ({ ...current, lockEnabled: Boolean(enabled) }));
    return { ok: true, security };
  } catch (err) {
    console.error("Error saving lock preference:", err);
    return { ok: false, message: STORE_TEXTS.lockSaveFailed };
  }
}

export async function setLockTimeoutMinutes(minutes: unknown): Promise<LockWriteResult> {
  if (typeof minutes !== "number" || !Number.isFinite(minutes) || minutes <= 0) {
    return { ok: false, message: STORE_TEXTS.timeoutInvalid };
  }
  try {
    const security = await writeSecurity((current) => ({ ...current, lockTimeoutMinutes: minutes }));
    return { ok: true, security };
  } catch (err) {
    console.error("Error saving lock timeout:", err);
    return { ok: false, message: STORE_TEXTS.lockSaveFailed };
  }
}

/** Every field back to its default: no password, no question, no lock. */
export async function clearAppLock(): Promise<LockWriteResult> {
  try {
    const security = { ...DEFAULT_SECURITY_CONFIG };
    await updateUserSettings(SECURITY_SETTINGS_KEY, security);
    return { ok: true, security };
  } catch (err) {
    console.error("Error clearing app lock:", err);
    return { ok: false, message: STORE_TEXTS.clearFailed };
  }
}

export { isAppLockActive } from "./securityConfig";
