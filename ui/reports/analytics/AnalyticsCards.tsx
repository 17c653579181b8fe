// The four summary cards of the analytics page.
import type { AnalyticsSummary } from "../../data/analytics";
import { formatCurrency, formatNumber, toPersianDigits } from "../../data/format";
import { Badge } from "../../shell/ui/Badge";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { collectionRate } from "./analyticsView";
import { ANALYTICS_TEXTS as T, type TabLabels } from "./texts";

function SummaryCard(props: { id: string; title: string; value: string; subtitle: string; badges?: React.ReactNode }) {
  return (
    <Card data-testid={`card-${props.id}`}>
      <CardHeader className="pb-2">
        <CardTitle className="text-sm font-medium text-muted-foreground">{props.title}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-2">
        <span data-testid={`card-${props.id}-value`} className="text-xl font-bold">
          {props.value}
        </span>
        <div className="flex flex-wrap items-center gap-1.5 text-xs text-muted-foreground">
          <span>{props.subtitle}</span>
          {props.badges}
        </div>
      </CardContent>
    </Card>
  );
}

export function AnalyticsCards({ summary, labels, currency }: { summary: AnalyticsSummary | null; labels: TabLabels; currency: string }) {
  const rate = collectionRate(summary);
  const money = (value: number | null | undefined) => formatCurrency(value ?? 0, currency);
  const count = (value: number | undefined) => toPersianDigits(String(value ?? 0));
  return (
    <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-4">
      <SummaryCard
        id="count"
        title={T.allInvoices}
        value={count(summary?.count) + T.countSuffix}
        subtitle=""
        badges={
          <>
            <Badge variant="success">{count(summary?.paidCount) + T.paidBadge}</Badge>
            <Badge variant="partial">{count(summary?.partialCount) + T.partialBadge}</Badge>
            <Badge variant="destructive">{count(summary?.unpaidCount) + T.unpaidBadge}</Badge>
          </>
        }
      />
      <SummaryCard id="total" title={labels.totalCard} value={money(summary?.totalAmount)} subtitle={T.totalSubtitle} />
      <SummaryCard
        id="paid"
        title={labels.paidCard}
        value={money(summary?.paidAmount)}
        subtitle={labels.paidSubtitle}
        badges={<Badge data-testid="paid-rate" variant="success">{`${formatNumber(rate)} %`}</Badge>}
      />
      <SummaryCard
        id="unpaid"
        title={labels.unpaidCard}
        value={money(summary?.unpaidAmount)}
        subtitle={labels.unpaidSubtitle}
        badges={<Badge data-testid="unpaid-rate" variant="destructive">{`${formatNumber(100 - rate)} %`}</Badge>}
      />
    </div>
  );
}
