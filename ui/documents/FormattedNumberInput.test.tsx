// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { FormattedNumberInput } from "./FormattedNumberInput";

afterEach(cleanup);

const valueSetter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;

/** What a browser does with one key: the keydown, and when nothing stopped it, the character
 * inserted at the caret and the input event. */
function press(input: HTMLInputElement, key: string, extra: Record<string, unknown> = {}): void {
  const allowed = fireEvent.keyDown(input, { key, ...extra });
  if (!allowed || key.length !== 1) return;
  const start = input.selectionStart ?? input.value.length;
  const end = input.selectionEnd ?? start;
  const next = input.value.slice(0, start) + key + input.value.slice(end);
  act(() => {
    valueSetter.call(input, next);
    input.setSelectionRange(start + 1, start + 1);
    fireEvent.input(input);
  });
}

function typeText(input: HTMLInputElement, text: string): void {
  for (const ch of text) press(input, ch);
}

function paste(input: HTMLInputElement, text: string): void {
  act(() => {
    valueSetter.call(input, text);
    input.setSelectionRange(text.length, text.length);
    fireEvent.input(input);
  });
}

/** A parent that keeps the reported text, and one that keeps a number, as forms do. */
function Harness(props: { min?: number; max?: number; asNumber?: boolean; initial?: number | string; log: string[] }) {
  const [value, setValue] = useState<number | string>(props.initial ?? "");
  return (
    <FormattedNumberInput
      aria-label="مبلغ"
      value={value}
      min={props.min}
      max={props.max}
      onChange={(v) => {
        props.log.push(v);
        setValue(props.asNumber ? (v === "" ? "" : Number(v)) : v);
      }}
    />
  );
}

function setup(props: Omit<Parameters<typeof Harness>[0], "log"> = {}) {
  const log: string[] = [];
  render(<Harness {...props} log={log} />);
  const input = screen.getByLabelText("مبلغ") as HTMLInputElement;
  input.focus();
  return { input, log };
}

const caretMarked = (input: HTMLInputElement) =>
  input.value.slice(0, input.selectionStart ?? 0) + "|" + input.value.slice(input.selectionStart ?? 0);

describe("FormattedNumberInput", () => {
  it("is a text field asking for a decimal keypad, with 0 as placeholder", () => {
    const { input } = setup();
    expect(input.type).toBe("text");
    expect(input.inputMode).toBe("decimal");
    expect(input.placeholder).toBe("0");
  });

  it.each([false, true])("shows separators and reports Latin text while typing (parent keeps a number: %s)", (asNumber) => {
    const { input, log } = setup({ asNumber });
    typeText(input, "1234");
    expect(input.value).toBe("۱٬۲۳۴");
    expect(log.at(-1)).toBe("1234");
    press(input, ".");
    expect(input.value).toBe("۱٬۲۳۴٫");
    expect(log.at(-1)).toBe("1234.");
    typeText(input, "05");
    expect(input.value).toBe("۱٬۲۳۴٫۰۵");
    expect(log.at(-1)).toBe("1234.05");
  });

  it("takes fifteen whole digits and refuses a sixteenth, by key, by paste or by k", () => {
    const { input, log } = setup();
    typeText(input, "999999999999999");
    expect(input.value).toBe("۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹");
    expect(log.at(-1)).toBe("999999999999999");
    const before = log.length;
    typeText(input, "9");
    press(input, "k");
    expect(input.value).toBe("۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹");
    expect(log.length).toBe(before);
  });

  it("puts a typed digit in the place of a lone 0", () => {
    const { input, log } = setup({ initial: "0" });
    input.setSelectionRange(1, 1);
    typeText(input, "2.7");
    expect(input.value).toBe("۲٫۷");
    expect(log.at(-1)).toBe("2.7");
  });

  it("takes Persian and Arabic-Indic digit keys like Latin ones and refuses other letters", () => {
    const { input, log } = setup();
    typeText(input, "۱٢3");
    expect(input.value).toBe("۱۲۳");
    expect(log.at(-1)).toBe("123");
    const before = log.length;
    press(input, "a");
    press(input, "ب");
    expect(input.value).toBe("۱۲۳");
    expect(log.length).toBe(before);
  });

  it.each([
    ["۱۲٬۵۰۰", "۱۲٬۵۰۰", "12500"],
    ["١٢٬٥٠٠٫٥", "۱۲٬۵۰۰٫۵", "12500.5"],
    ["12,500", "۱۲٬۵۰۰", "12500"],
  ])("reads pasted %j", (pasted, shown, reported) => {
    const { input, log } = setup();
    paste(input, pasted);
    expect(input.value).toBe(shown);
    expect(log.at(-1)).toBe(reported);
  });

  it("expands k and m in place, keeping the caret after the number", () => {
    const { input, log } = setup();
    typeText(input, "15");
    press(input, "k");
    expect(input.value).toBe("۱۵٬۰۰۰");
    expect(log.at(-1)).toBe("15000");
    expect(input.selectionStart).toBe(input.value.length);

    paste(input, "2.01");
    press(input, "K");
    expect(log.at(-1)).toBe("2010");

    paste(input, "2.5");
    press(input, "m");
    expect(log.at(-1)).toBe("2500000");
    expect(input.value).toBe("۲٬۵۰۰٬۰۰۰");

    // in the middle: the text after the caret stays
    paste(input, "12.5");
    input.setSelectionRange(2, 2);
    press(input, "k");
    expect(caretMarked(input)).toBe("۱۲٬۰۰۰|٫۵");
    expect(log.at(-1)).toBe("12000.5");
  });

  it("keeps the caret among the same digits when separators move", () => {
    const { input } = setup();
    typeText(input, "124");
    input.setSelectionRange(2, 2);
    press(input, "3");
    expect(caretMarked(input)).toBe("۱٬۲۳|۴");
  });

  it.each([
    ["Delete", "deleteContentForward", "۱۲|٬۳۴۵", "۱٬۲|۴۵"],
    ["Backspace", "deleteContentBackward", "۱۲٬|۳۴۵", "۱|٬۳۴۵"],
  ])("%s next to a separator deletes the digit beyond it", (key, inputType, before, after) => {
    const { input } = setup();
    paste(input, "12345");
    const at = before.indexOf("|");
    input.setSelectionRange(at, at);
    expect(fireEvent.keyDown(input, { key })).toBe(true);
    // what the browser does on its own: the one character at the caret goes
    const gone = inputType === "deleteContentForward" ? at : at - 1;
    act(() => {
      valueSetter.call(input, input.value.slice(0, gone) + input.value.slice(gone + 1));
      input.setSelectionRange(gone, gone);
      fireEvent(input, new InputEvent("input", { bubbles: true, inputType }));
    });
    expect(caretMarked(input)).toBe(after);
  });

  it.each([
    [undefined, false, "-۵", "-5"],
    [undefined, true, "-۵", "-5"],
    [-100, false, "-۵", "-5"],
    [0, false, "۵", "5"],
  ])("with min %j (parent keeps a number: %s) a leading minus gives %j", (min, asNumber, shown, reported) => {
    const { input, log } = setup({ min, asNumber });
    press(input, "-");
    press(input, "5");
    expect(input.value).toBe(shown);
    expect(log.at(-1)).toBe(reported);
  });

  it("refuses a minus anywhere but at the start", () => {
    const { input } = setup();
    typeText(input, "12");
    press(input, "-");
    expect(input.value).toBe("۱۲");
  });

  it.each([
    ["0", "1", "۱"],
    ["250", "100", "۱۰۰"],
    ["", "", ""],
    ["1.50", "1.5", "۱٫۵"],
  ])("leaving the field with %j (min 1, max 100) reports %j", (typed, reported, shown) => {
    const { input, log } = setup({ min: 1, max: 100 });
    paste(input, typed);
    fireEvent.blur(input);
    expect(log.at(-1)).toBe(reported);
    expect(input.value).toBe(shown);
  });

  it("shows the parent's new value and the number 0", () => {
    const { rerender } = render(<FormattedNumberInput aria-label="x" value={0} />);
    const input = screen.getByLabelText("x") as HTMLInputElement;
    expect(input.value).toBe("۰");
    rerender(<FormattedNumberInput aria-label="x" value={1234567.5} />);
    expect(input.value).toBe("۱٬۲۳۴٬۵۶۷٫۵");
    rerender(<FormattedNumberInput aria-label="x" value="" />);
    expect(input.value).toBe("");
  });

  it("changes nothing in a read-only field", () => {
    const log: string[] = [];
    render(<FormattedNumberInput aria-label="x" value={15} readOnly onChange={(v) => log.push(v)} />);
    const input = screen.getByLabelText("x") as HTMLInputElement;
    input.focus();
    input.setSelectionRange(2, 2);
    fireEvent.keyDown(input, { key: "k" });
    fireEvent.blur(input);
    expect(input.value).toBe("۱۵");
    expect(log).toEqual([]);
    expect(input.className).toContain("cursor-default");
  });
});
