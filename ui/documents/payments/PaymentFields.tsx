// The fields the payment dialogs share: an amount with "maximum" and "clear", a labelled date,
// a labelled text, and the cheque's own fields.
import { Eraser } from "lucide-react";
import type { ReactNode } from "react";
import { formatCurrency, readAmount, type PaymentChequeLike } from "./paymentFieldTypes";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Switch } from "../../shell/ui/Switch";
import { DateField } from "../../shell/widgets/DateField";
import { FormattedNumberInput } from "../FormattedNumberInput";

export function FieldBox({ id, label, hint, children }: { id: string; label: ReactNode; hint?: string; children: ReactNode }) {
  return (
    <div className="grid gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      {children}
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}

export interface AmountFieldProps {
  id: string;
  label: ReactNode;
  value: number;
  onChange: (value: number) => void;
  /** "Maximum" fills this amount; the button is off when it is 0 or less. */
  max?: number;
  maxLabel?: string;
  clearLabel: string;
}

export function AmountField({ id, label, value, onChange, max, maxLabel, clearLabel }: AmountFieldProps) {
  return (
    <FieldBox id={id} label={label}>
      <div className="flex items-center gap-2">
        <FormattedNumberInput id={id} className="flex-1" value={value} min={0} onChange={(text) => onChange(readAmount(text))} />
        {max !== undefined && maxLabel && (
          <Button type="button" variant="outline" size="sm" disabled={!(max > 0)} onClick={() => onChange(max)}>
            {maxLabel}
          </Button>
        )}
        <Button type="button" variant="ghost" size="icon-sm" aria-label={clearLabel} disabled={value === 0} onClick={() => onChange(0)}>
          <Eraser aria-hidden="true" />
        </Button>
      </div>
    </FieldBox>
  );
}

export function DateBox({
  id,
  label,
  value,
  onChange,
  locale,
  hint,
  extra,
}: {
  id: string;
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  locale: string;
  hint?: string;
  extra?: ReactNode;
}) {
  return (
    <FieldBox id={id} label={label} hint={hint}>
      <div className="flex items-center gap-2">
        <div className="flex-1">
          <DateField
            id={id}
            value={value}
            locale={locale}
            placeholder={typeof label === "string" ? label : undefined}
            onChange={onChange}
          />
        </div>
        {extra}
      </div>
    </FieldBox>
  );
}

export function TextBox({
  id,
  label,
  value,
  onChange,
  placeholder,
  numeric = false,
}: {
  id: string;
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  numeric?: boolean;
}) {
  return (
    <FieldBox id={id} label={label}>
      <Input
        id={id}
        value={value}
        placeholder={placeholder}
        inputMode={numeric ? "numeric" : undefined}
        onChange={(event) => onChange(event.target.value)}
      />
    </FieldBox>
  );
}

export interface ChequeFieldLabels {
  payerName: string;
  bankName: string;
  payeeName: string;
  number: string;
  dueDate: string;
  bankExample?: string;
  numberExample?: string;
}

/** Payer, bank, payee, number and due date of a cheque. */
export function ChequeFields({
  idPrefix,
  cheque,
  onChange,
  locale,
  labels,
}: {
  idPrefix: string;
  cheque: PaymentChequeLike;
  onChange: (change: Partial<PaymentChequeLike>) => void;
  locale: string;
  labels: ChequeFieldLabels;
}) {
  return (
    <div className="grid gap-3 sm:grid-cols-2">
      <TextBox
        id={`${idPrefix}-payer`}
        label={labels.payerName}
        value={cheque.payerName}
        onChange={(payerName) => onChange({ payerName })}
      />
      <TextBox
        id={`${idPrefix}-bank`}
        label={labels.bankName}
        value={cheque.bankName}
        placeholder={labels.bankExample}
        onChange={(bankName) => onChange({ bankName })}
      />
      <TextBox
        id={`${idPrefix}-payee`}
        label={labels.payeeName}
        value={cheque.payeeName}
        onChange={(payeeName) => onChange({ payeeName })}
      />
      <TextBox
        id={`${idPrefix}-number`}
        label={labels.number}
        value={cheque.number}
        numeric
        placeholder={labels.numberExample}
        onChange={(number) => onChange({ number })}
      />
      <DateBox
        id={`${idPrefix}-due`}
        label={
          <>
            {labels.dueDate} <span className="text-destructive">*</span>
          </>
        }
        value={cheque.dueDate}
        locale={locale}
        onChange={(dueDate) => onChange({ dueDate })}
      />
    </div>
  );
}

export function SwitchBox({
  id,
  label,
  hint,
  checked,
  onChange,
}: {
  id: string;
  label: string;
  hint?: string;
  checked: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <div className="flex items-start gap-3 rounded-lg border bg-muted/40 p-3">
      <Switch id={id} checked={checked} onCheckedChange={onChange} className="mt-0.5" />
      <div className="grid gap-0.5">
        <Label htmlFor={id}>{label}</Label>
        {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
      </div>
    </div>
  );
}

/** A figure line of a dialog: label and amount. */
export function FigureLine({
  label,
  amount,
  currency,
  tone,
}: {
  label: string;
  amount: number;
  currency: string;
  tone?: "success" | "warning" | "destructive";
}) {
  const color =
    tone === "success" ? "text-success" : tone === "warning" ? "text-warning" : tone === "destructive" ? "text-destructive" : "";
  return (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className={`font-semibold tabular-nums ${color}`}>{formatCurrency(amount, currency)}</span>
    </div>
  );
}
