// The one field for amounts, prices, quantities and rates: Persian digits with separators
// while typing, digits of three scripts, "k" and "m" for thousands and millions, at most as
// many whole digits as a double holds exactly, and the value kept within its bounds when the
// field is left. The parent gets plain Latin text.
import {
  useEffect,
  useLayoutEffect,
  useReducer,
  useRef,
  useState,
  type ChangeEvent,
  type FocusEvent,
  type InputHTMLAttributes,
  type KeyboardEvent,
  type Ref,
} from "react";
import { toast } from "sonner";
import { Input } from "../shell/ui/Input";
import { cn } from "../shell/ui/cn";
import {
  caretAfterRedraw,
  decideKey,
  deleteBeyondSeparator,
  displayNumberText,
  exceedsWholeDigits,
  isUnfinishedNumber,
  NUMBER_INPUT_TEXTS,
  readTypedNumber,
  scaleNumberAtCaret,
  settleNumberText,
  type NumberFieldValue,
} from "./numberInput";

export interface FormattedNumberInputProps
  extends Omit<InputHTMLAttributes<HTMLInputElement>, "value" | "defaultValue" | "onChange" | "type" | "min" | "max" | "step"> {
  /** The current value; empty text and missing mean empty, the number 0 is shown. */
  value?: NumberFieldValue;
  /** Called with Latin digits, an optional leading "-" and an optional "." (such as
   * "1500.25"), or with empty text when the field is empty. */
  onChange?: (value: string) => void;
  placeholder?: string;
  /** Accepted and ignored. */
  step?: number | string;
  /** Applied when the field loses the focus; `min` also decides whether "-" may be typed. */
  min?: number | string;
  max?: number | string;
  readOnly?: boolean;
  ref?: Ref<HTMLInputElement>;
}

/** True when the parent's new value is the one the field last reported, perhaps turned into
 * a number by the parent: the text the user is typing ("12.", "0.0", "-") is then kept. */
function isReportedValue(value: NumberFieldValue, reported: string | null): boolean {
  if (reported === null) return false;
  const empty = value === null || value === undefined || value === "";
  if (reported === "") return empty;
  if (isUnfinishedNumber(reported)) return empty || (typeof value === "number" && (Number.isNaN(value) || value === 0));
  if (empty) return false;
  if (String(value) === reported) return true;
  const n = typeof value === "number" ? value : Number(readTypedNumber(value) ?? Number.NaN);
  return Number.isFinite(n) && n === Number(reported);
}

function setRef(ref: Ref<HTMLInputElement> | undefined, node: HTMLInputElement | null): void {
  if (typeof ref === "function") ref(node);
  else if (ref) ref.current = node;
}

export function FormattedNumberInput({
  value,
  onChange,
  placeholder = "0",
  step: _step,
  min,
  max,
  readOnly = false,
  className,
  onKeyDown,
  onBlur,
  ref,
  ...rest
}: FormattedNumberInputProps) {
  const inputRef = useRef<HTMLInputElement | null>(null);
  const [text, setText] = useState(() => displayNumberText(value));
  // Every change redraws, even one that leaves the text as it was, so the caret is put back.
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const reported = useRef<string | null>(null);
  const pendingCaret = useRef<number | null>(null);

  useEffect(() => {
    if (isReportedValue(value, reported.current)) return;
    reported.current = null;
    setText(displayNumberText(value));
  }, [value]);

  useLayoutEffect(() => {
    const caret = pendingCaret.current;
    const input = inputRef.current;
    pendingCaret.current = null;
    if (caret === null || !input || input.ownerDocument.activeElement !== input) return;
    const at = Math.min(caret, input.value.length);
    input.setSelectionRange(at, at);
  });

  const report = (next: string): void => {
    reported.current = next;
    onChange?.(next);
  };

  // One message however many keystrokes are refused.
  const refuseDigits = (): void => {
    toast.error(NUMBER_INPUT_TEXTS.tooManyDigits, { id: "number-input-digits" });
  };

  const handleChange = (event: ChangeEvent<HTMLInputElement>): void => {
    let typed = event.target.value;
    let caret = event.target.selectionStart ?? typed.length;
    const kind = (event.nativeEvent as InputEvent).inputType;
    if (kind === "deleteContentBackward" || kind === "deleteContentForward") {
      const beyond = deleteBeyondSeparator(text, typed, kind === "deleteContentForward" ? "forward" : "backward");
      if (beyond) ({ typed, caret } = beyond);
    }
    const read = readTypedNumber(typed);
    const tooLong = read !== null && exceedsWholeDigits(read);
    if (tooLong) refuseDigits();
    if (read === null || tooLong) {
      // Refused: the text stays, and the caret goes back to where the keystroke found it.
      pendingCaret.current = Math.max(0, caret - (typed.length - text.length));
      redraw();
      return;
    }
    const shown = displayNumberText(read);
    pendingCaret.current = caretAfterRedraw(typed, caret, shown);
    setText(shown);
    redraw();
    report(read);
  };

  const handleKeyDown = (event: KeyboardEvent<HTMLInputElement>): void => {
    onKeyDown?.(event);
    if (event.defaultPrevented || readOnly || rest.disabled) return;
    const input = event.currentTarget;
    const decision = decideKey(event, { caret: input.selectionStart, min });
    if (decision === "allow") return;
    event.preventDefault();
    if (decision === "refuse") return;
    const scaled = scaleNumberAtCaret(input.value, input.selectionStart ?? input.value.length, decision);
    if (!scaled) return;
    if (exceedsWholeDigits(scaled.value)) {
      refuseDigits();
      return;
    }
    pendingCaret.current = scaled.caret;
    setText(scaled.text);
    redraw();
    report(scaled.value);
  };

  const handleBlur = (event: FocusEvent<HTMLInputElement>): void => {
    if (!readOnly && !rest.disabled) {
      const settled = settleNumberText(event.currentTarget.value, { min, max });
      setText(displayNumberText(settled));
      report(settled);
    }
    onBlur?.(event);
  };

  return (
    <Input
      {...rest}
      ref={(node: HTMLInputElement | null) => {
        inputRef.current = node;
        setRef(ref, node);
      }}
      type="text"
      inputMode="decimal"
      autoComplete="off"
      value={text}
      placeholder={placeholder}
      readOnly={readOnly}
      className={cn(readOnly && "cursor-default", className)}
      onChange={handleChange}
      onKeyDown={handleKeyDown}
      onBlur={handleBlur}
    />
  );
}
