// The filters row of the report pages: the period select, the two custom dates while the
// custom period is chosen, the currency select, and what the page adds after them.
import type { ReactNode } from "react";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";

export interface PeriodFiltersProps<P extends string> {
  title: string;
  presets: readonly { value: P; label: string }[];
  preset: P;
  onPreset: (preset: P) => void;
  from: string;
  to: string;
  onFrom: (value: string) => void;
  onTo: (value: string) => void;
  currency: string;
  onCurrency: (currency: string) => void;
  children?: ReactNode;
}

export function PeriodFilters<P extends string>(props: PeriodFiltersProps<P>) {
  return (
    <Card data-testid="report-filters">
      <CardHeader>
        <CardTitle className="text-base">{props.title}</CardTitle>
      </CardHeader>
      <CardContent className="flex flex-wrap items-end gap-3">
        <div className="w-44">
          <Select dir="rtl" value={props.preset} onValueChange={(v) => props.onPreset(v as P)}>
            <SelectTrigger data-testid="period-select" aria-label={props.presets.find((p) => p.value === props.preset)?.label}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {props.presets.map((p) => (
                <SelectItem key={p.value} value={p.value}>
                  {p.label}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        {props.preset === "custom" && (
          <div className="flex items-center gap-2" data-testid="custom-dates">
            <div className="w-40">
              <DateField value={props.from} onChange={props.onFrom} placeholder="از تاریخ" aria-label="از تاریخ" />
            </div>
            <span className="text-sm text-muted-foreground">تا</span>
            <div className="w-40">
              <DateField value={props.to} onChange={props.onTo} placeholder="تا تاریخ" aria-label="تا تاریخ" />
            </div>
          </div>
        )}
        <CurrencyChanger selectedCurrency={props.currency} onChange={props.onCurrency} withLabel={false} className="w-48" />
        {props.children}
      </CardContent>
    </Card>
  );
}
