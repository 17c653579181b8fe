// The register's summary: a card per status and per direction with the count and the sums by
// currency, and the overdue count.
import type { ChequesSummary, ChequeTally } from "../../data/cheques";
import { formatCurrency, toPersianNumber } from "../../data/format";
import { Card, CardContent } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { REGISTER_TEXTS as T } from "./texts";

function TallyCard({ title, tally, testId }: { title: string; tally: ChequeTally | undefined; testId: string }) {
  const amounts = Object.entries(tally?.amounts ?? {});
  return (
    <Card data-testid={testId}>
      <CardContent className="grid gap-1 p-4">
        <p className="text-sm text-muted-foreground">{title}</p>
        <p className="text-xl font-bold">{toPersianNumber(tally?.count ?? 0)}</p>
        {amounts.length === 0 ? (
          <p className="text-xs text-muted-foreground">-</p>
        ) : (
          amounts.map(([currency, sum]) => (
            <p key={currency} className="text-xs">
              {formatCurrency(sum, currency === "UNKNOWN" ? undefined : currency)}
            </p>
          ))
        )}
      </CardContent>
    </Card>
  );
}

export function ChequeSummaryCards({ summary, overdue }: { summary: ChequesSummary | null; overdue: number }) {
  return (
    <div className="grid grid-cols-2 gap-3 md:grid-cols-3 xl:grid-cols-6" data-testid="cheque-summary">
      <TallyCard title={T.pending} tally={summary?.byStatus.pending} testId="summary-pending" />
      <TallyCard title={T.collected} tally={summary?.byStatus.collected} testId="summary-collected" />
      <TallyCard title={T.bounced} tally={summary?.byStatus.bounced} testId="summary-bounced" />
      <TallyCard title={T.incoming} tally={summary?.byDirection.incoming} testId="summary-incoming" />
      <TallyCard title={T.outgoing} tally={summary?.byDirection.outgoing} testId="summary-outgoing" />
      <Card className={cn(overdue > 0 && "border-destructive")} data-testid="summary-overdue">
        <CardContent className="grid gap-1 p-4">
          <p className="text-sm text-muted-foreground">{T.overdue}</p>
          <p className={cn("text-xl font-bold", overdue > 0 && "text-destructive")}>{toPersianNumber(overdue)}</p>
          <p className="text-xs text-muted-foreground">{T.overdueHint}</p>
        </CardContent>
      </Card>
    </div>
  );
}
