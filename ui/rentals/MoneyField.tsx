// A number entry field with its currency's symbol inside, at the end.
import { formatCurrencySymbol } from "../data/format";
import { FormattedNumberInput } from "../documents/FormattedNumberInput";

export interface MoneyFieldProps {
  id?: string;
  value: string;
  onChange: (value: string) => void;
  currency: string;
  placeholder?: string;
  "aria-label"?: string;
}

export function MoneyField({ id, value, onChange, currency, placeholder, "aria-label": ariaLabel }: MoneyFieldProps) {
  return (
    <div className="relative">
      <FormattedNumberInput
        id={id}
        min={0}
        value={value}
        onChange={onChange}
        placeholder={placeholder ?? ""}
        aria-label={ariaLabel}
        className="pe-14"
      />
      <span className="pointer-events-none absolute inset-y-0 end-3 my-auto h-fit text-xs text-muted-foreground">
        {formatCurrencySymbol(currency)}
      </span>
    </div>
  );
}
