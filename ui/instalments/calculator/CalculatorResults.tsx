// The calculator's figures and its rows on screen.
import { formatCurrency, formatNumber, toPersianNumber } from "../../data/format";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import type { CalculatorResult } from "../schedule";
import { CALCULATOR_TEXTS as T } from "./texts";

function Line({ label, value, strong = false, testId }: { label: string; value: string; strong?: boolean; testId?: string }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm" data-testid={testId}>
      <span className="text-muted-foreground">{label}</span>
      <span className={strong ? "font-bold" : "font-medium"}>{value}</span>
    </div>
  );
}

export function CalculatorSummary({ plan, advance, currency }: { plan: CalculatorResult; advance: number; currency: string }) {
  const money = (amount: number) => formatCurrency(amount, currency);
  return (
    <Card data-testid="calculator-summary">
      <CardHeader>
        <CardTitle>{T.summary}</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-2">
        <Line label={T.sumCashPrice} value={money(plan.cashPrice)} />
        <Line label={T.sumAdvance} value={money(advance)} />
        <Line label={T.sumInterest} value={money(plan.totalInterest)} />
        <Line label={T.sumRatio} value={`${formatNumber(Math.round(plan.interestRatio * 10) / 10)}٪`} />
        <Line label={T.sumFinal} value={money(plan.finalTotal)} strong />
        <Line label={T.sumRemaining} value={money(plan.remainingAmount)} />
        {plan.hasDifferentFirst ? (
          <>
            <Line label={T.sumFirst} value={money(plan.firstAmount)} strong testId="calc-first" />
            <Line label={T.sumOthers} value={money(plan.otherAmount)} strong testId="calc-others" />
          </>
        ) : (
          <Line label={T.sumEach} value={money(plan.installmentAmount)} strong testId="calc-each" />
        )}
      </CardContent>
    </Card>
  );
}

export function CalculatorTable({ plan, currency }: { plan: CalculatorResult; currency: string }) {
  return (
    <Card data-testid="calculator-table">
      <CardHeader>
        <CardTitle>{T.table}</CardTitle>
      </CardHeader>
      <CardContent>
        {plan.installments.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground" data-testid="calculator-hint">
            {T.noRows}
          </p>
        ) : (
          <div className="max-h-96 overflow-auto">
            <Table>
              <TableHeader>
                <TableRow>
                  <TableHead>{T.number}</TableHead>
                  <TableHead>{T.dueDate}</TableHead>
                  <TableHead>{T.amount}</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {plan.installments.map((row) => (
                  <TableRow key={row.id} data-testid="calculator-row">
                    <TableCell>{toPersianNumber(row.number)}</TableCell>
                    <TableCell>{toPersianNumber(row.dueDate)}</TableCell>
                    <TableCell className={row.isAdjusted ? "font-bold" : undefined}>{formatCurrency(row.amount, currency)}</TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          </div>
        )}
      </CardContent>
    </Card>
  );
}
