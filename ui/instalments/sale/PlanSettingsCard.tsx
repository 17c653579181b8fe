// The plan's settings: the advance, automatic or typed rows, and for automatic rows the count,
// the rate and its kind and the first due date's offset; for typed rows the add row and how far
// they cover the price.
import { Minus, Plus } from "lucide-react";
import { formatCurrency, formatNumber, readAmount, toLatinDigits, toPersianNumber } from "../../data/format";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { DateField } from "../../shell/widgets/DateField";
import { InstallmentHelpDialog } from "../help/InstallmentHelpDialog";
import { offsetOf } from "../schedule";
import type { FormPlan, PlanFields, PlanMode } from "./instalmentForm";
import { SETTINGS_TEXTS as T } from "./texts";

const ADVANCE_PERCENTS = [10, 25, 30, 40, 50, 75] as const;
const COUNT_YEARS = [1, 2, 3] as const;

export interface AddRowState {
  amount: string;
  dueDate: string;
}

export interface PlanSettingsCardProps {
  plan: PlanFields;
  result: FormPlan;
  /** The lines' total after discount and tax. */
  total: number;
  currency: string;
  dateType: string;
  onPlanChange: (update: (plan: PlanFields) => PlanFields) => void;
  onModeChange: (mode: PlanMode) => void;
  addRow: AddRowState;
  onAddRowChange: (row: AddRowState) => void;
  onAdd: () => void;
}

/** A typed offset in any digit script; below 1 or empty is 1. */
function readOffset(text: string): number {
  return offsetOf(Number.parseInt(toLatinDigits(text), 10));
}

export function PlanSettingsCard({
  plan,
  result,
  total,
  currency,
  dateType,
  onPlanChange,
  onModeChange,
  addRow,
  onAddRowChange,
  onAdd,
}: PlanSettingsCardProps) {
  const set = <K extends keyof PlanFields>(field: K, value: PlanFields[K]) => onPlanChange((p) => ({ ...p, [field]: value }));
  const advance = readAmount(plan.advanceAmount);
  const offset = offsetOf(plan.startOffset);
  const inDays = plan.startOffsetUnit === "days";
  return (
    <Card data-testid="plan-settings">
      <CardHeader className="flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle className="flex items-center gap-1">
          {T.title}
          <InstallmentHelpDialog />
        </CardTitle>
        <ToggleGroup
          aria-label={T.title}
          value={plan.mode}
          onValueChange={onModeChange}
          choices={[
            { value: "auto", label: T.auto },
            { value: "manual", label: T.manual },
          ]}
        />
      </CardHeader>
      <CardContent className="grid gap-4">
        <div className="grid gap-1.5">
          <Label htmlFor="plan-advance">{T.advance}</Label>
          <FormattedNumberInput
            id="plan-advance"
            min={0}
            value={plan.advanceAmount}
            onChange={(value) => set("advanceAmount", readAmount(value))}
          />
          <div className="flex flex-wrap gap-1.5">
            {ADVANCE_PERCENTS.map((percent) => {
              const amount = Math.round((total * percent) / 100);
              return (
                <Button
                  key={percent}
                  type="button"
                  size="sm"
                  variant={total > 0 && advance === amount ? "default" : "outline"}
                  disabled={!(total > 0)}
                  onClick={() => set("advanceAmount", amount)}
                >
                  {formatNumber(percent)}٪
                </Button>
              );
            })}
            {advance > 0 && (
              <Button type="button" size="sm" variant="ghost" onClick={() => set("advanceAmount", 0)}>
                {T.noAdvance}
              </Button>
            )}
          </div>
        </div>

        {plan.mode === "auto" ? (
          <div className="grid gap-4">
            <div className="grid content-start gap-1.5">
              <Label htmlFor="plan-count">{T.count}</Label>
              <FormattedNumberInput
                id="plan-count"
                min={0}
                value={plan.installmentCount}
                onChange={(value) => set("installmentCount", Math.trunc(readAmount(value)))}
              />
              <div className="flex gap-1.5">
                {COUNT_YEARS.map((years) => (
                  <Button
                    key={years}
                    type="button"
                    size="sm"
                    variant={plan.installmentCount === years * 12 ? "default" : "outline"}
                    onClick={() => set("installmentCount", years * 12)}
                  >
                    {T.years(toPersianNumber(years))}
                  </Button>
                ))}
              </div>
            </div>
            <div className="grid content-start gap-1.5">
              <div className="flex items-center justify-between gap-2">
                <Label htmlFor="plan-rate">{plan.interestType === "monthly" ? T.monthlyRate : T.yearlyRate}</Label>
                <ToggleGroup
                  size="sm"
                  aria-label={T.yearly}
                  value={plan.interestType === "monthly" ? "monthly" : "yearly"}
                  onValueChange={(kind) => set("interestType", kind)}
                  choices={[
                    { value: "monthly", label: T.monthly },
                    { value: "yearly", label: T.yearly },
                  ]}
                />
              </div>
              <FormattedNumberInput
                id="plan-rate"
                min={0}
                value={plan.interestRate}
                onChange={(value) => set("interestRate", readAmount(value))}
              />
            </div>
            <div className="grid content-start gap-1.5">
              <div className="flex items-center justify-between gap-2">
                <Label htmlFor="plan-offset">{T.start}</Label>
                <ToggleGroup
                  size="sm"
                  aria-label={T.start}
                  value={inDays ? "days" : "months"}
                  onValueChange={(unit) => set("startOffsetUnit", unit)}
                  choices={[
                    { value: "months", label: T.monthUnit },
                    { value: "days", label: T.dayUnit },
                  ]}
                />
              </div>
              <div className="flex items-center gap-1.5">
                <Button
                  type="button"
                  size="icon-sm"
                  variant="outline"
                  aria-label={T.less}
                  onClick={() => set("startOffset", offsetOf(offset - 1))}
                >
                  <Minus aria-hidden="true" />
                </Button>
                <Input
                  id="plan-offset"
                  inputMode="numeric"
                  className="w-16 text-center"
                  value={toPersianNumber(offset)}
                  onChange={(event) => set("startOffset", readOffset(event.target.value))}
                />
                <Button type="button" size="icon-sm" variant="outline" aria-label={T.more} onClick={() => set("startOffset", offset + 1)}>
                  <Plus aria-hidden="true" />
                </Button>
                <span className="text-sm text-muted-foreground">{inDays ? T.daysAfter : T.monthsAfter}</span>
              </div>
            </div>
          </div>
        ) : (
          <div className="grid gap-3" data-testid="manual-add">
            <p className="text-sm font-semibold">{T.addTitle}</p>
            <div className="grid items-end gap-3 md:grid-cols-[1fr_1fr_auto]">
              <div className="grid gap-1.5">
                <Label htmlFor="manual-amount">{T.addAmount}</Label>
                <FormattedNumberInput
                  id="manual-amount"
                  min={0}
                  value={addRow.amount}
                  onChange={(amount) => onAddRowChange({ ...addRow, amount })}
                />
              </div>
              <div className="grid gap-1.5">
                <Label htmlFor="manual-date">{T.addDate}</Label>
                <DateField
                  id="manual-date"
                  value={addRow.dueDate}
                  locale={dateType}
                  onChange={(dueDate) => onAddRowChange({ ...addRow, dueDate })}
                />
              </div>
              <Button type="button" onClick={onAdd} data-testid="manual-add-row">
                <Plus aria-hidden="true" />
                {T.add}
              </Button>
            </div>
            {result.mode === "manual" && (
              <p
                className={
                  result.isFullyCovered
                    ? "rounded-md bg-success/10 p-2 text-sm text-success"
                    : "rounded-md bg-warning/10 p-2 text-sm text-warning"
                }
                data-testid="manual-cover"
              >
                {result.isFullyCovered ? T.covered : T.missing}{" "}
                <strong>
                  {formatCurrency(
                    result.isFullyCovered ? result.totalInterest : Math.max(0, result.requiredAmount - result.manualSum),
                    currency,
                  )}
                </strong>
              </p>
            )}
          </div>
        )}
      </CardContent>
    </Card>
  );
}
