// The four figure cards at the top of the home page, each a link.
import { AlertTriangle, CreditCard, Users, Wallet } from "lucide-react";
import type { ReactNode } from "react";
import { Link } from "react-router";
import { toPersianDigits } from "../../data/format";
import type { FollowUps } from "../../data/followUps";
import type { InvoiceStats } from "../../data/invoices";
import { Skeleton } from "../ui/Skeleton";
import { compactAmount } from "./compactAmount";
import { HOME_TEXTS as T } from "./texts";

const count = (n: number): string => toPersianDigits(String(n));

interface FigureCardProps {
  title: string;
  value: ReactNode;
  line: ReactNode;
  to: string;
  icon: ReactNode;
  testId: string;
  onOpen?: () => void;
}

function FigureCard(props: FigureCardProps) {
  const { onOpen } = props;
  return (
    <Link
      to={props.to}
      onClick={
        onOpen
          ? (event) => {
              event.preventDefault();
              onOpen();
            }
          : undefined
      }
      data-testid={props.testId}
      className="flex items-start justify-between gap-3 rounded-xl border bg-card p-4 shadow-sm transition hover:border-primary/50 hover:shadow-md"
    >
      <div className="grid min-w-0 gap-1">
        <span className="text-sm text-muted-foreground">{props.title}</span>
        <span data-testid={`${props.testId}-value`} className="text-2xl font-bold">
          {props.value}
        </span>
        <span data-testid={`${props.testId}-line`} className="text-xs text-muted-foreground">
          {props.line}
        </span>
      </div>
      <span className="grid size-10 shrink-0 place-items-center rounded-lg bg-primary/10 text-primary [&_svg]:size-5">{props.icon}</span>
    </Link>
  );
}

const pending = <Skeleton className="h-7 w-24" />;

export interface FigureCardsProps {
  currency: string;
  stats: InvoiceStats | null;
  counts: { invoices: number; customers: number } | null;
  chequeCount: number | null;
  followUps: FollowUps | null;
  onFollowUps: () => void;
}

export function FigureCards({ currency, stats, counts, chequeCount, followUps, onFollowUps }: FigureCardsProps) {
  const figures = stats?.byCurrency[currency];
  const withDebt = figures ? figures.unpaidCount + figures.partiallyPaidCount : 0;
  const rest = followUps ? followUps.count - followUps.overdueCount : 0;
  return (
    <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-4">
      <FigureCard
        testId="card-receivables"
        title={T.receivables}
        to="/dashboard/parties-balances"
        icon={<Wallet aria-hidden="true" />}
        value={stats ? compactAmount(figures?.unpaidAmount ?? 0, currency) : pending}
        line={stats ? (withDebt > 0 ? T.withDebt(count(withDebt)) : T.allSettled) : ""}
      />
      <FigureCard
        testId="card-customers"
        title={T.customers}
        to="/dashboard/customers"
        icon={<Users aria-hidden="true" />}
        value={counts ? count(counts.customers) : pending}
        line={counts ? T.issued(count(counts.invoices)) : ""}
      />
      <FigureCard
        testId="card-cheques"
        title={T.dueCheques}
        to="/dashboard/cheques"
        icon={<CreditCard aria-hidden="true" />}
        value={chequeCount === null ? pending : count(chequeCount)}
        line={T.withinWeek}
      />
      <FigureCard
        testId="card-overdue"
        title={T.overduePayments}
        to="/dashboard#follow-ups"
        onOpen={onFollowUps}
        icon={<AlertTriangle aria-hidden="true" />}
        value={followUps ? count(followUps.overdueCount) : pending}
        line={followUps ? (rest > 0 ? T.needFollowUp(count(rest)) : T.nothingToFollow) : ""}
      />
    </div>
  );
}
