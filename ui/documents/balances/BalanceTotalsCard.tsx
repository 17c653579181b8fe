// One card of a balances page: the non-zero totals per currency, or what it says when none.
import { formatCurrency } from "../../data/format";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";

export function BalanceTotalsCard({
  title,
  totals,
  empty,
  tone,
}: {
  title: string;
  totals: Record<string, number>;
  empty: string;
  tone: string;
}) {
  const lines = Object.entries(totals).filter(([, amount]) => amount !== 0);
  return (
    <Card className="gap-2 py-4">
      <CardHeader>
        <CardTitle className="text-sm font-medium text-muted-foreground">{title}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-1">
        {lines.length === 0 ? (
          <span className="text-muted-foreground">{empty}</span>
        ) : (
          lines.map(([currency, amount]) => (
            <strong key={currency} className={tone}>
              {formatCurrency(Math.abs(amount), currency)}
            </strong>
          ))
        )}
      </CardContent>
    </Card>
  );
}
