// The summary cards above the purchase lists: all purchases, the paid ones and those still
// waiting, each with its count and a line per currency.
import { CircleCheck, Clock, ShoppingCart } from "lucide-react";
import { formatCurrency, formatCurrencySymbol, toPersianNumber } from "../../data/format";
import type { InvoiceStats } from "../../data/invoices";
import type { PurchaseStatsAnswer } from "../../data/context/purchaseAccessors";
import { statsCards, type StatsCard } from "../../documents/invoices/statsLines";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { PURCHASE_STATS_TEXTS as T } from "./texts";

const LOOK: Record<StatsCard["key"], { title: string; icon: typeof ShoppingCart; tone: string }> = {
  total: { title: T.total, icon: ShoppingCart, tone: "text-primary" },
  paid: { title: T.paid, icon: CircleCheck, tone: "text-success" },
  waiting: { title: T.waiting, icon: Clock, tone: "text-warning" },
};

export function PurchaseStatsCards({ stats }: { stats: PurchaseStatsAnswer | null }) {
  // The purchase figures have the invoice figures' shape; a missing overall figure counts 0.
  const cards = statsCards(stats as InvoiceStats | null);
  return (
    <div className="grid gap-3 md:grid-cols-3" data-testid="purchase-stats">
      {cards.map((card) => {
        const look = LOOK[card.key];
        const Icon = look.icon;
        return (
          <Card key={card.key} className="gap-2 py-4" data-testid={`purchase-stats-${card.key}`}>
            <CardHeader className="flex-row items-center justify-between gap-2">
              <CardTitle className="text-sm font-medium text-muted-foreground">{look.title}</CardTitle>
              <Icon aria-hidden="true" className={cn("size-5", look.tone)} />
            </CardHeader>
            <CardContent className="grid gap-1">
              <p className="text-lg font-bold" data-testid="stats-count">
                {toPersianNumber(card.count)}
                {T.count}
              </p>
              {card.lines.map((line) => (
                <p key={line.currency} className="flex flex-wrap items-baseline justify-between gap-x-2 text-sm">
                  <span className="text-muted-foreground">
                    {formatCurrencySymbol(line.currency)} ({toPersianNumber(line.count)}
                    {T.count})
                  </span>
                  <span className={cn("font-bold tabular-nums", look.tone)}>{formatCurrency(line.amount, line.currency)}</span>
                </p>
              ))}
            </CardContent>
          </Card>
        );
      })}
    </div>
  );
}
