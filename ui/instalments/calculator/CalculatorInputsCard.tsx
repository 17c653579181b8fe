// The calculator's inputs: price, start date, currency, the advance with its quick shares, the
// count with its quick choices, and the rate with its kind.
import { formatCurrencySymbol, formatNumber, readAmount, toPersianNumber } from "../../data/format";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Label } from "../../shell/ui/Label";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import type { CalculatorInputs } from "./calculatorInputs";
import { CALCULATOR_TEXTS as T } from "./texts";

const ADVANCE_PERCENTS = [10, 25, 30, 40, 50, 75] as const;
const COUNTS = [6, 12, 18, 24, 36] as const;

export interface CalculatorInputsCardProps {
  inputs: CalculatorInputs;
  calendar: string;
  onChange: (change: Partial<CalculatorInputs>) => void;
}

export function CalculatorInputsCard({ inputs, calendar, onChange }: CalculatorInputsCardProps) {
  const symbol = formatCurrencySymbol(inputs.currency);
  const price = inputs.cashPrice;
  return (
    <Card data-testid="calculator-inputs">
      <CardHeader>
        <CardTitle>{T.inputs}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-4 md:grid-cols-2">
        <div className="grid content-start gap-1.5">
          <Label htmlFor="calc-price">{T.cashPrice(symbol)}</Label>
          <FormattedNumberInput
            id="calc-price"
            min={0}
            placeholder={T.cashPriceHint}
            value={inputs.cashPrice}
            onChange={(value) => onChange({ cashPrice: readAmount(value) })}
          />
        </div>
        <div className="grid grid-cols-2 gap-3">
          <div className="grid content-start gap-1.5">
            <Label htmlFor="calc-start">{T.startDate}</Label>
            <DateField id="calc-start" locale={calendar} value={inputs.startDate} onChange={(startDate) => onChange({ startDate })} />
          </div>
          <CurrencyChanger selectedCurrency={inputs.currency} onChange={(currency) => onChange({ currency })} />
        </div>
        <div className="grid content-start gap-1.5">
          <Label htmlFor="calc-advance">{T.advance(symbol)}</Label>
          <FormattedNumberInput
            id="calc-advance"
            min={0}
            value={inputs.advanceAmount}
            onChange={(value) => onChange({ advanceAmount: readAmount(value) })}
          />
          <div className="flex flex-wrap gap-1.5">
            {ADVANCE_PERCENTS.map((percent) => {
              const amount = Math.round((price * percent) / 100);
              return (
                <Button
                  key={percent}
                  type="button"
                  size="sm"
                  variant={price > 0 && inputs.advanceAmount === amount ? "default" : "outline"}
                  disabled={!(price > 0)}
                  onClick={() => onChange({ advanceAmount: amount })}
                >
                  {formatNumber(percent)}٪
                </Button>
              );
            })}
            {inputs.advanceAmount > 0 && (
              <Button type="button" size="sm" variant="ghost" onClick={() => onChange({ advanceAmount: 0 })}>
                {T.noAdvance}
              </Button>
            )}
          </div>
        </div>
        <div className="grid content-start gap-1.5">
          <Label htmlFor="calc-count">{T.count}</Label>
          <FormattedNumberInput
            id="calc-count"
            min={0}
            value={inputs.installmentCount}
            onChange={(value) => onChange({ installmentCount: Math.trunc(readAmount(value)) })}
          />
          <div className="flex flex-wrap gap-1.5">
            {COUNTS.map((count) => (
              <Button
                key={count}
                type="button"
                size="sm"
                variant={inputs.installmentCount === count ? "default" : "outline"}
                onClick={() => onChange({ installmentCount: count })}
              >
                {toPersianNumber(count)}
              </Button>
            ))}
          </div>
        </div>
        <div className="grid content-start gap-1.5">
          <div className="flex items-center justify-between gap-2">
            <Label htmlFor="calc-rate">{inputs.interestType === "monthly" ? T.monthlyRate : T.yearlyRate}</Label>
            <ToggleGroup
              size="sm"
              aria-label={T.yearly}
              value={inputs.interestType === "monthly" ? "monthly" : "yearly"}
              onValueChange={(interestType) => onChange({ interestType })}
              choices={[
                { value: "monthly", label: T.monthly },
                { value: "yearly", label: T.yearly },
              ]}
            />
          </div>
          <FormattedNumberInput
            id="calc-rate"
            min={0}
            value={inputs.interestRate}
            onChange={(value) => onChange({ interestRate: readAmount(value) })}
          />
        </div>
      </CardContent>
    </Card>
  );
}
