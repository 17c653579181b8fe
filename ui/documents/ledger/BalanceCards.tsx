// "وضعیت حساب": the party's balances per currency, grouped by sign, or one settled card.
import type { ReactNode } from "react";
import { formatCurrency, getCurrencies } from "../../data/format";
import type { Balances } from "../../data/ledger";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { CountryFlag } from "../../shell/widgets/CountryFlag";
import { type BalanceLine, balanceGroups } from "./ledgerRules";
import { BALANCE_HEADINGS, LEDGER_TEXTS as T, type LedgerParty } from "./texts";

const CURRENCIES = getCurrencies();

export function CurrencyMark({ code }: { code: string }) {
  const entry = CURRENCIES.find((c) => c.value === code);
  return (
    <span className="inline-flex items-center gap-1.5">
      {entry && <CountryFlag code={entry.flag} width={18} />}
      <span>{entry?.symbol ?? code}</span>
    </span>
  );
}

function GroupCard({ heading, lines, tone, testId }: { heading: [string, string]; lines: BalanceLine[]; tone: string; testId: string }) {
  return (
    <Card data-testid={testId}>
      <CardHeader className="pb-2">
        <CardTitle className="text-base">{heading[0]}</CardTitle>
        <CardDescription>{heading[1]}</CardDescription>
      </CardHeader>
      <CardContent className="grid gap-2">
        {lines.map((line) => (
          <div key={line.currency} className="flex items-center justify-between gap-3" data-currency={line.currency}>
            <CurrencyMark code={line.currency} />
            <span className={`font-semibold tabular-nums ${tone}`}>{formatCurrency(line.amount, line.currency, false)}</span>
          </div>
        ))}
      </CardContent>
    </Card>
  );
}

export function BalanceCards({ party, balances, adjustButton }: { party: LedgerParty; balances: Balances; adjustButton: ReactNode }) {
  const { positive, negative } = balanceGroups(balances);
  const headings = BALANCE_HEADINGS[party];
  if (positive.length === 0 && negative.length === 0) {
    return (
      <Card data-testid="ledger-settled">
        <CardHeader className="flex-row items-center justify-between gap-3 space-y-0">
          <div className="grid gap-1">
            <CardTitle className="text-base">{T.settledTitle}</CardTitle>
            <CardDescription>{T.settledText}</CardDescription>
          </div>
          {adjustButton}
        </CardHeader>
      </Card>
    );
  }
  return (
    <section className="grid gap-3" aria-label={T.accountState}>
      <div className="flex items-center justify-between gap-3">
        <h3 className="text-lg font-semibold">{T.accountState}</h3>
        {adjustButton}
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        {positive.length > 0 && <GroupCard heading={headings.positive} lines={positive} tone="text-destructive" testId="ledger-positive" />}
        {negative.length > 0 && <GroupCard heading={headings.negative} lines={negative} tone="text-success" testId="ledger-negative" />}
      </div>
    </section>
  );
}
