// The summary cards of the profit-and-loss page.
import type { ProfitLossData } from "../../data/profitLoss";
import { formatCurrency, formatPersianNumber } from "../../data/format";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { grossMargin, rentalShown } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";

type Tone = "plain" | "gain" | "loss";

function FigureCard(props: { id: string; title: string; value: string; subtitle: string; tone?: Tone; filled?: boolean }) {
  const tone = props.tone ?? "plain";
  return (
    <Card
      data-testid={`pl-card-${props.id}`}
      data-tone={tone}
      className={cn(
        props.filled && tone === "gain" && "border-emerald-500/40 bg-emerald-500/10",
        props.filled && tone === "loss" && "border-red-500/40 bg-red-500/10",
      )}
    >
      <CardHeader className="pb-2">
        <CardTitle className="text-sm font-medium text-muted-foreground">{props.title}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-1">
        <span
          data-testid={`pl-card-${props.id}-value`}
          className={cn(
            "text-xl font-bold",
            tone === "gain" && "text-emerald-600 dark:text-emerald-400",
            tone === "loss" && "text-red-600 dark:text-red-400",
          )}
        >
          {props.value}
        </span>
        <span className="text-xs text-muted-foreground">{props.subtitle}</span>
      </CardContent>
    </Card>
  );
}

export function ProfitLossCards({ data, currency }: { data: ProfitLossData | null; currency: string }) {
  const s = data?.summary;
  const money = (value: number | undefined) => formatCurrency(value ?? 0, currency);
  const digits = (value: number | undefined) => formatPersianNumber(value ?? 0);
  const toneOf = (value: number | undefined): Tone => ((value ?? 0) >= 0 ? "gain" : "loss");
  return (
    <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-4">
      <FigureCard id="sales" title={T.salesCard} value={money(s?.salesRevenue)} subtitle={T.salesSubtitle(digits(s?.invoiceCount))} />
      <FigureCard id="interest" title={T.interestCard} value={money(s?.interestIncome)} subtitle={T.interestSubtitle} />
      {rentalShown(data) && <FigureCard id="rental" title={T.rentalCard} value={money(s?.rentalIncome)} subtitle={T.rentalSubtitle} />}
      <FigureCard id="cogs" title={T.cogsCard} value={money(s?.cogs)} subtitle={T.cogsSubtitle} />
      <FigureCard
        id="gross"
        title={T.grossCard}
        value={money(s?.grossProfit)}
        subtitle={T.grossSubtitle(digits(grossMargin(data)))}
        tone={toneOf(s?.grossProfit)}
      />
      <FigureCard
        id="expenses"
        title={T.expensesCard}
        value={money(s?.expenses)}
        subtitle={T.expensesSubtitle(digits(data?.expensesByCategory.length))}
      />
      <FigureCard
        id="net"
        title={T.netCard}
        value={money(s?.netProfit)}
        subtitle={T.netSubtitle(digits(s?.marginPercent))}
        tone={toneOf(s?.netProfit)}
        filled
      />
    </div>
  );
}
