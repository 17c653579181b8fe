// The wrapper of the stand-alone sets (payroll, rentals): the operation, "Error <action>:" and
// the fallback on a failure, and "data-updated" when the answer says the write changed data.
import { announceDataUpdated } from "./events";
import { guarded, isRecord } from "./guard";

export type AnnounceRule<R> = "never" | "always" | ((answer: R) => boolean);

export function standAlone<A extends unknown[], R, F>(
  action: string,
  fallback: () => F,
  operation: (...args: A) => Promise<R>,
  announce: AnnounceRule<R> = "never",
): (...args: A) => Promise<R | F> {
  return (...args: A) =>
    guarded(`Error ${action}:`, fallback, async () => {
      const answer = await operation(...args);
      if (announce === "always" || (typeof announce === "function" && announce(answer))) announceDataUpdated();
      return answer;
    });
}

/** The answer is a refusal of the given status ("exists", ...). */
export const hasStatus = (answer: unknown, status: string): boolean => isRecord(answer) && answer.status === status;

export const hasError = (answer: unknown): boolean => isRecord(answer) && answer.error !== undefined && answer.error !== null;

export const hasId = (answer: unknown): boolean => isRecord(answer) && typeof answer.id === "string" && answer.id !== "";
