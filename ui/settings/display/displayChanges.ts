// Counting the print tab's unsaved changes against the stored display options.
import { SIZE_KEYS, type SizeKey } from "./displayGroups";

export type OptionsRecord = Readonly<Record<string, unknown>>;

/** A size as a number: its text without anything but digits, "." and "-"; 0 when that is no
 * finite number. */
export function readSize(value: unknown): number {
  const text = String(value ?? "").replace(/[^0-9.-]/g, "");
  const n = Number(text);
  return text !== "" && Number.isFinite(n) ? n : 0;
}

const isSizeKey = (key: string): key is SizeKey => (SIZE_KEYS as readonly string[]).includes(key);

/** How many keys differ: sizes by their reading, switches as booleans (missing is false). */
export function countDisplayChanges(stored: OptionsRecord | null | undefined, edited: OptionsRecord | null | undefined): number {
  const a = stored ?? {};
  const b = edited ?? {};
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  let count = 0;
  for (const key of keys) {
    const differs = isSizeKey(key) ? readSize(a[key]) !== readSize(b[key]) : Boolean(a[key]) !== Boolean(b[key]);
    if (differs) count++;
  }
  return count;
}
