// The plan's figures beside the form: price, advance, interest and its ratio, totals, and the
// instalment amounts.
import { formatCurrency, formatNumber, toPersianNumber } from "../../data/format";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import type { FormPlan } from "./instalmentForm";
import { SUMMARY_TEXTS as T } from "./texts";

function Line({ label, value, strong = false, testId }: { label: string; value: string; strong?: boolean; testId?: string }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm" data-testid={testId}>
      <span className="text-muted-foreground">{label}</span>
      <span className={strong ? "font-bold" : "font-medium"}>{value}</span>
    </div>
  );
}

export function PlanSummaryCard({ plan, advance, currency }: { plan: FormPlan; advance: number; currency: string }) {
  const money = (amount: number) => formatCurrency(amount, currency);
  const rows = plan.installments;
  const first = rows[0]?.amount;
  const second = rows[1]?.amount;
  // A single instalment differs from a second one of nothing: all of it first, 0 for the rest.
  const differentFirst = first !== undefined && first !== second;
  return (
    <Card data-testid="plan-summary">
      <CardHeader>
        <CardTitle>{T.title}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-2">
        <Line label={T.cashPrice} value={money(plan.cashPrice)} />
        <Line label={T.advance} value={money(advance)} />
        <Line label={T.interest} value={money(plan.totalInterest)} />
        <Line label={T.ratio} value={`${formatNumber(Math.round(plan.interestRatio * 10) / 10)}٪`} />
        <Line label={T.final} value={money(plan.finalTotal)} strong />
        <Line label={T.remaining} value={money(plan.remainingAmount)} />
        {plan.mode === "manual" ? (
          <Line label={T.manualSum(toPersianNumber(rows.length))} value={money(plan.manualSum)} strong testId="summary-manual-sum" />
        ) : differentFirst ? (
          <>
            <Line label={T.first} value={money(first)} strong testId="summary-first" />
            <Line label={T.others} value={money(second ?? 0)} strong testId="summary-others" />
          </>
        ) : (
          <Line label={T.each} value={money(plan.installmentAmount)} strong testId="summary-each" />
        )}
      </CardContent>
    </Card>
  );
}
