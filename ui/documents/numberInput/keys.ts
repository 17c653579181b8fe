// Which keys the field takes, checked before a key changes the text.
import type { ScaleKey } from "./scaleKeys";

export interface KeyPress {
  key: string;
  /** The physical key; shortcuts keep working with a Persian keyboard layout. */
  code?: string;
  ctrlKey?: boolean;
  metaKey?: boolean;
  altKey?: boolean;
}

export type KeyDecision = "allow" | "refuse" | ScaleKey;

const EDITING_KEYS = new Set(["Backspace", "Delete", "Tab", "Escape", "Enter", "ArrowLeft", "ArrowRight", "Home", "End"]);
const CLIPBOARD_LETTERS = new Set(["a", "c", "v", "x"]);
const CLIPBOARD_CODES = new Set(["KeyA", "KeyC", "KeyV", "KeyX"]);
const DIGIT_KEY = /^[0-9\u06F0-\u06F9\u0660-\u0669]$/;

/** A bound given as a number or as the text of an input attribute; null when not set. */
export function boundNumber(bound: number | string | null | undefined): number | null {
  if (bound === null || bound === undefined || bound === "") return null;
  const n = typeof bound === "number" ? bound : Number(bound);
  return Number.isFinite(n) ? n : null;
}

/** True when a minus sign may be typed: no `min`, or a `min` below 0. */
export function allowsNegative(min: number | string | null | undefined): boolean {
  const bound = boundNumber(min);
  return bound === null || bound < 0;
}

/** What the field does with a key: let it through, refuse it, or scale the number at the
 * caret ("k" thousands, "m" millions). `caret` is the selection start. */
export function decideKey(press: KeyPress, context: { caret: number | null; min?: number | string | null }): KeyDecision {
  const { key, code = "" } = press;
  if (EDITING_KEYS.has(key)) return "allow";
  if (press.ctrlKey || press.metaKey) {
    return CLIPBOARD_LETTERS.has(key.toLowerCase()) || CLIPBOARD_CODES.has(code) ? "allow" : "refuse";
  }
  if (press.altKey) return "refuse";
  if (DIGIT_KEY.test(key)) return "allow";
  // "٫" is the decimal key of the Persian keypad.
  if (key === "." || key === "\u066B") return "allow";
  if (key === "-") return context.caret === 0 && allowsNegative(context.min) ? "allow" : "refuse";
  const lower = key.toLowerCase();
  if (lower === "k" || code === "KeyK") return "thousand";
  if (lower === "m" || code === "KeyM") return "million";
  return "refuse";
}
