// The summary cards above the invoice lists: all invoices, the paid ones and those still
// waiting, each with a line per currency.
import { CircleCheck, Clock, Receipt } from "lucide-react";
import { formatCurrency, formatCurrencySymbol, toPersianNumber } from "../../data/format";
import type { InvoiceStats } from "../../data/invoices";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { statsCards, type StatsCard } from "./statsLines";
import { STATS_TEXTS as T } from "./texts";

export interface InvoiceStatsCardsProps {
  stats: InvoiceStats | null;
}

const LOOK: Record<StatsCard["key"], { title: string; icon: typeof Receipt; tone: string }> = {
  total: { title: T.total, icon: Receipt, tone: "text-primary" },
  paid: { title: T.paid, icon: CircleCheck, tone: "text-success" },
  waiting: { title: T.waiting, icon: Clock, tone: "text-warning" },
};

export function InvoiceStatsCards({ stats }: InvoiceStatsCardsProps) {
  return (
    <div className="grid gap-3 md:grid-cols-3" data-testid="invoice-stats">
      {statsCards(stats).map((card) => {
        const look = LOOK[card.key];
        const Icon = look.icon;
        return (
          <Card key={card.key} className="gap-2 py-4" data-testid={`invoice-stats-${card.key}`}>
            <CardHeader className="flex-row items-center justify-between gap-2">
              <CardTitle className="text-sm font-medium text-muted-foreground">{look.title}</CardTitle>
              <Icon aria-hidden="true" className={cn("size-5", look.tone)} />
            </CardHeader>
            <CardContent className="grid gap-1">
              {card.lines.length === 0 ? (
                <p className="text-lg font-bold">{toPersianNumber(0)}</p>
              ) : (
                card.lines.map((line) => (
                  <p key={line.currency} className="flex flex-wrap items-baseline justify-between gap-x-2 text-sm">
                    <span className="text-muted-foreground">
                      {formatCurrencySymbol(line.currency)} ({toPersianNumber(line.count)}
                      {T.count})
                    </span>
                    <span className={cn("font-bold tabular-nums", look.tone)}>{formatCurrency(line.amount, line.currency, false)}</span>
                  </p>
                ))
              )}
            </CardContent>
          </Card>
        );
      })}
    </div>
  );
}
