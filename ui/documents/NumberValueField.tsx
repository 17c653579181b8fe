// The shared number field for a value the form keeps as a number: 0 shows as the empty field
// (with a "۰" placeholder) until the user types, and what the user is typing ("0", "12.") is
// kept while it reads as the value the form holds.
import { useState } from "react";
import { FormattedNumberInput, type FormattedNumberInputProps } from "./FormattedNumberInput";

export interface NumberValueFieldProps extends Omit<FormattedNumberInputProps, "value" | "onChange"> {
  value: number;
  onValueChange: (value: number) => void;
}

function readReported(text: string): number {
  const n = Number(text);
  return Number.isFinite(n) ? n : 0;
}

export function NumberValueField({ value, onValueChange, placeholder = "۰", ...rest }: NumberValueFieldProps) {
  const [typed, setTyped] = useState<string | null>(null);
  const shown = typed !== null && readReported(typed) === value ? typed : value === 0 ? "" : value;
  return (
    <FormattedNumberInput
      {...rest}
      placeholder={placeholder}
      value={shown}
      onChange={(text) => {
        setTyped(text);
        onValueChange(readReported(text));
      }}
    />
  );
}
