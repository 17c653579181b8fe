// The text-message account's secrets never reach the settings file as plain text: the file
// holds them protected by the host with a per-user key, marked so that a plain value written
// by an earlier release can be told apart (and is rewritten protected when read).
import { invoke } from "../bridge/client";

export const PROTECTED_SETTING_KEYS: readonly string[] = Object.freeze(["smsPassword", "smsKey"]);

const MARK = "vorna-protected:";

export function isProtectedSettingKey(key: string): boolean {
  return PROTECTED_SETTING_KEYS.includes(key);
}

const isSealed = (value: unknown): value is string => typeof value === "string" && value.startsWith(MARK);

/** The form to store: a non-empty text protected and marked; an empty value, a non-text or an
 * already protected value as it is. Rejects when the host cannot protect it, so that the
 * plain text is never written. */
export async function sealSetting(value: unknown): Promise<unknown> {
  if (typeof value !== "string" || value === "" || isSealed(value)) return value;
  const sealed = await invoke<string>("protect_text", { text: value });
  return MARK + sealed;
}

export interface OpenedSetting {
  value: unknown;
  /** The stored value was plain text and must be written back protected. */
  plainInFile: boolean;
}

/** The value as the program uses it: protected text unprotected (empty text when that is no
 * longer possible, e.g. a file restored under another user); a plain value as it is. */
export async function openSetting(key: string, stored: unknown): Promise<OpenedSetting> {
  if (typeof stored !== "string" || stored === "") return { value: stored, plainInFile: false };
  if (!isSealed(stored)) return { value: stored, plainInFile: true };
  try {
    const plain = await invoke<string>("unprotect_text", { text: stored.slice(MARK.length) });
    return { value: typeof plain === "string" ? plain : "", plainInFile: false };
  } catch {
    console.warn(`The stored ${key} cannot be unprotected for this user; it reads as empty.`);
    return { value: "", plainInFile: false };
  }
}
