// The one failure rule of the wrappers: a failed storage call is logged with the wrapper's own
// text and answered with its failure value, so no failure reaches a screen through a hook.
import type { Page } from "../customers";

/** Runs `run`; on a failure logs `failureLog` (nothing when null) with the error and answers
 * a fresh failure value from `fallback`. */
export async function guarded<T, F>(failureLog: string | null, fallback: () => F, run: () => Promise<T>): Promise<T | F> {
  try {
    return await run();
  } catch (err) {
    if (failureLog !== null) console.error(failureLog, err);
    return fallback();
  }
}

export const emptyPage = <T>(): Page<T> => ({ data: [], totalCount: 0 });

export const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** A refusal object of the data layer ({error: ...}), as opposed to a written record. */
export function isRefusal(value: unknown): value is { error: string } {
  return isRecord(value) && typeof value.error === "string";
}
