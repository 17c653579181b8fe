// Telling a barcode scanner from a person at the keyboard: a scanner types more than five
// characters at under 45 ms a key on average and ends with Enter.
export const SCAN_MIN_KEYS = 6;
export const SCAN_MAX_AVERAGE_MS = 45;

export interface ScanState {
  keys: number;
  firstAt: number;
}

export const EMPTY_SCAN: ScanState = Object.freeze({ keys: 0, firstAt: 0 });

/** The state after a key press at time `at` (ms): one character counts, Backspace and Delete
 * start again, other keys change nothing. */
export function afterKey(state: ScanState, key: string, at: number): ScanState {
  if (key === "Backspace" || key === "Delete") return EMPTY_SCAN;
  if (key.length !== 1) return state;
  return state.keys === 0 ? { keys: 1, firstAt: at } : { keys: state.keys + 1, firstAt: state.firstAt };
}

/** True when Enter at time `at` ends a scan (the count starts again either way). */
export function isScan(state: ScanState, at: number): boolean {
  if (state.keys < SCAN_MIN_KEYS) return false;
  return (at - state.firstAt) / state.keys < SCAN_MAX_AVERAGE_MS;
}
