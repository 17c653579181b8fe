// One labelled text field of the wizard.
import { useId } from "react";
import { Input } from "../../../shell/ui/Input";
import { Label } from "../../../shell/ui/Label";

export interface TextFieldProps {
  label: string;
  value: string;
  onChange(value: string): void;
  placeholder?: string;
  ltr?: boolean;
  required?: boolean;
  error?: string | null;
  name?: string;
  type?: string;
}

export function TextField({ label, value, onChange, placeholder, ltr, required, error, name, type }: TextFieldProps) {
  const id = useId();
  const errorId = `${id}-error`;
  return (
    <div className="grid gap-1.5">
      <Label htmlFor={id}>
        {label}
        {required && <span className="text-destructive"> *</span>}
      </Label>
      <Input
        id={id}
        name={name}
        type={type}
        value={value}
        dir={ltr ? "ltr" : undefined}
        className={ltr ? "text-left" : undefined}
        placeholder={placeholder}
        aria-invalid={error ? true : undefined}
        aria-describedby={error ? errorId : undefined}
        onChange={(e) => onChange(e.target.value)}
      />
      {error && (
        <p id={errorId} className="text-xs text-destructive" role="alert">
          {error}
        </p>
      )}
    </div>
  );
}
