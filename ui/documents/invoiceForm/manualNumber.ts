// The number switch of an issuing form: automatic, or a number typed by hand.
export interface ManualNumber {
  on: boolean;
  typed: string;
}

/** The typed number to use, or null for an automatic one. A typed number that is blank after
 * trimming counts as empty: an invoice numbered "   " could never be found or told apart. */
export function manualNumberOf({ on, typed }: ManualNumber): string | null {
  if (!on) return null;
  return typed.trim() === "" ? null : typed;
}
