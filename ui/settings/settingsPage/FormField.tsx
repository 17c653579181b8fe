// A labelled field with an optional badge, note and error line.
import type { ReactNode } from "react";
import { Badge } from "../../shell/ui/Badge";
import { Label } from "../../shell/ui/Label";

export interface FormFieldProps {
  id: string;
  label: string;
  required?: boolean;
  badge?: string;
  note?: string;
  error?: string;
  children: ReactNode;
  className?: string;
}

export function FormField({ id, label, required, badge, note, error, children, className }: FormFieldProps) {
  return (
    <div className={`grid content-start gap-1.5 ${className ?? ""}`}>
      <div className="flex items-center gap-2">
        <Label htmlFor={id}>
          {label}
          {required ? (
            <span className="text-destructive" aria-hidden="true">
              {" *"}
            </span>
          ) : null}
        </Label>
        {badge ? <Badge variant="secondary">{badge}</Badge> : null}
      </div>
      {children}
      {error ? (
        <p id={`${id}-error`} role="alert" className="text-xs text-destructive">
          {error}
        </p>
      ) : note ? (
        <p className="text-xs text-muted-foreground">{note}</p>
      ) : null}
    </div>
  );
}
