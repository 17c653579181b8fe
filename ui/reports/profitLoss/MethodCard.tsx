// How the report is computed, with the number of item rows costed each way.
import type { ProfitLossData } from "../../data/profitLoss";
import { toPersianDigits } from "../../data/format";
import { Badge } from "../../shell/ui/Badge";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { PROFIT_LOSS_TEXTS as T } from "./texts";

export function MethodCard({ data, rental }: { data: ProfitLossData | null; rental: boolean }) {
  const lines = [T.methodRevenue, T.methodCogs, T.methodExpenses, rental ? T.methodNetWithRental : T.methodNet, T.methodCurrency];
  const sources = ["purchase", "catalog", "margin"] as const;
  return (
    <Card data-testid="pl-method">
      <CardHeader>
        <CardTitle className="text-base">{T.methodTitle}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-3 text-sm">
        <ul className="grid list-disc gap-1 ps-5 text-muted-foreground">
          {lines.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
        <div className="flex flex-wrap gap-2">
          {sources.map((s) => (
            <Badge key={s} variant="outline" data-testid={`pl-source-${s}`}>
              {T.methodSources[s] + toPersianDigits(String(data?.costSources[s] ?? 0)) + T.rowsSuffix}
            </Badge>
          ))}
        </div>
      </CardContent>
    </Card>
  );
}
