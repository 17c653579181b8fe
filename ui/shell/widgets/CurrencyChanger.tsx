// The currency selector of a document or view.
import { useId } from "react";
import { Coins } from "lucide-react";
import { getCurrencies } from "../../data/format/currency";
import { Label } from "../ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { CountryFlag } from "./CountryFlag";

const CURRENCIES = getCurrencies();

export interface CurrencyChangerProps {
  selectedCurrency: string;
  onChange: (value: string) => void;
  withLabel?: boolean;
  className?: string;
}

export function CurrencyChanger({ selectedCurrency, onChange, withLabel = true, className }: CurrencyChangerProps) {
  const id = useId();
  return (
    <div className={["grid gap-1.5", className].filter(Boolean).join(" ")}>
      {withLabel && (
        <Label htmlFor={id} className="text-xs text-muted-foreground">
          <Coins className="size-3.5" aria-hidden="true" />
          واحد پول
        </Label>
      )}
      <Select dir="rtl" value={selectedCurrency || undefined} onValueChange={onChange}>
        <SelectTrigger id={id} aria-label={withLabel ? undefined : "واحد پول"}>
          <SelectValue placeholder="انتخاب واحد پول" />
        </SelectTrigger>
        <SelectContent>
          {CURRENCIES.map((c) => (
            <SelectItem key={c.value} value={c.value}>
              <CountryFlag code={c.flag} width={20} />
              <span>{c.label}</span>
              <span className="font-mono text-xs text-muted-foreground">{c.symbol}</span>
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}
