// The month's figures per currency: what falls due, what is paid, what remains, and how many
// due dates are overdue (the same count on every row).
import { formatCurrency } from "../../data/format/currency";
import { toPersianNumber } from "../../data/format/digits";
import type { OccurrenceCurrencySummary } from "../../data/expenses";
import { Card, CardContent } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { EXPENSE_TEXTS as T } from "./texts";

export interface ExpenseSummaryCardsProps {
  summary: readonly OccurrenceCurrencySummary[];
  overdueCount: number;
  fallbackCurrency: string;
}

function Figure({ label, value, tone, testId }: { label: string; value: string; tone?: string; testId: string }) {
  return (
    <Card data-testid={testId}>
      <CardContent className="grid gap-1 p-4">
        <span className="text-xs text-muted-foreground">{label}</span>
        <span className={cn("text-lg font-bold tabular-nums", tone)}>{value}</span>
      </CardContent>
    </Card>
  );
}

export function ExpenseSummaryCards({ summary, overdueCount, fallbackCurrency }: ExpenseSummaryCardsProps) {
  const rows = summary.length > 0 ? summary : [{ currency: fallbackCurrency, total: 0, paid: 0, remaining: 0, count: 0 }];
  return (
    <div className="grid gap-3">
      {rows.map((row) => (
        <div key={row.currency} className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4" data-testid="summary-row" data-currency={row.currency}>
          <Figure testId="summary-total" label={T.cardTotal} value={formatCurrency(row.total, row.currency)} />
          <Figure testId="summary-paid" label={T.cardPaid} value={formatCurrency(row.paid, row.currency)} tone="text-success" />
          <Figure
            testId="summary-remaining"
            label={T.cardRemaining}
            value={formatCurrency(row.remaining, row.currency)}
            tone="text-warning"
          />
          <Figure testId="summary-overdue" label={T.cardOverdue} value={toPersianNumber(overdueCount)} tone="text-destructive" />
        </div>
      ))}
    </div>
  );
}
