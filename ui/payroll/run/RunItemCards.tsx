// The period's advances and its bonus and severance slips, each in a card of its own that is
// shown only when the period has any.
import { Trash2 } from "lucide-react";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { PAYROLL_KIND_LABELS, type PayrollItem, periodLabel } from "../../data/payroll";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { itemName, runSlipTitle } from "./runRules";
import { type ItemActions, SlipRowActions } from "./SlipRowActions";
import { RUN_TEXTS as T } from "./texts";

const fa = (n: number) => toPersianDigits(String(n));

export function AdvancesCard({
  items,
  period,
  currency,
  onRemove,
}: {
  items: PayrollItem[];
  period: string;
  currency: string;
  onRemove: ItemActions["remove"];
}) {
  if (items.length === 0) return null;
  const sum = items.reduce((s, i) => s + i.net, 0);
  return (
    <Card data-testid="run-advances-card">
      <CardHeader>
        <CardTitle>{T.advancesCard(periodLabel(period))}</CardTitle>
        <p className="text-sm text-muted-foreground">{T.cardCount(fa(items.length), formatCurrency(sum, currency))}</p>
      </CardHeader>
      <CardContent>
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>{T.colName}</TableHead>
              <TableHead>{T.colAmount}</TableHead>
              <TableHead>{T.colDate}</TableHead>
              <TableHead>{T.colDescription}</TableHead>
              <TableHead>{T.colDelete}</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {items.map((item) => {
              const name = itemName(item);
              return (
                <TableRow key={item.id} data-testid="run-advance-row">
                  <TableCell className="[overflow-wrap:anywhere]">{name}</TableCell>
                  <TableCell className="whitespace-nowrap tabular-nums">{formatCurrency(item.net, currency)}</TableCell>
                  <TableCell className="whitespace-nowrap">{item.payDate ? toPersianDigits(item.payDate) : T.dash}</TableCell>
                  <TableCell className="[overflow-wrap:anywhere]">{item.data?.payment?.description || T.dash}</TableCell>
                  <TableCell>
                    <Button
                      variant="ghost"
                      size="icon"
                      className="text-destructive"
                      title={T.deleteAdvance(name)}
                      aria-label={T.deleteAdvance(name)}
                      onClick={() => onRemove(item, name)}
                    >
                      <Trash2 aria-hidden="true" />
                    </Button>
                  </TableCell>
                </TableRow>
              );
            })}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}

export function OneOffCard({
  items,
  period,
  currency,
  actions,
}: {
  items: PayrollItem[];
  period: string;
  currency: string;
  actions: ItemActions;
}) {
  if (items.length === 0) return null;
  const sum = items.reduce((s, i) => s + i.gross, 0);
  // The sum above carries the currency; the cells the numbers alone, so that they stay whole.
  const money = (n: number) => formatCurrency(n, currency, false);
  return (
    <Card data-testid="run-oneoff-card">
      <CardHeader>
        <CardTitle>{T.oneOffCard(periodLabel(period))}</CardTitle>
        <p className="text-sm text-muted-foreground">{T.cardCount(fa(items.length), formatCurrency(sum, currency))}</p>
      </CardHeader>
      <CardContent>
        {/* Paired columns share a cell on two lines, so that the table fits the smallest window. */}
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>
                {T.colName}
                <span className="block font-normal">{T.colKind}</span>
              </TableHead>
              <TableHead>{T.colGross}</TableHead>
              <TableHead>
                {T.colInsurance}
                <span className="block font-normal">{T.colTax}</span>
              </TableHead>
              <TableHead>{T.colPayable}</TableHead>
              <TableHead>
                {T.colStatus}
                <span className="block font-normal">{T.colActions}</span>
              </TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {items.map((item) => {
              const name = itemName(item);
              const paid = item.status === "paid";
              const title = runSlipTitle(item.kind);
              return (
                <TableRow key={item.id} data-testid="run-oneoff-row">
                  <TableCell className="min-w-40 [overflow-wrap:anywhere]">
                    <div className="grid gap-0.5">
                      <span>{name}</span>
                      <span className="text-xs text-muted-foreground">{PAYROLL_KIND_LABELS[item.kind] ?? item.kind}</span>
                    </div>
                  </TableCell>
                  <TableCell className="whitespace-nowrap tabular-nums">{money(item.gross)}</TableCell>
                  <TableCell className="whitespace-nowrap tabular-nums">
                    <div className="grid gap-0.5">
                      <span>{money(item.insuranceEmployee)}</span>
                      <span>{money(item.tax)}</span>
                    </div>
                  </TableCell>
                  <TableCell className="font-semibold whitespace-nowrap tabular-nums">{money(item.net)}</TableCell>
                  <TableCell>
                    <div className="grid justify-items-start gap-1">
                      <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
                        <Badge variant={paid ? "success" : "outline"}>{paid ? T.paid : T.saved}</Badge>
                        {item.payDate && <span className="text-xs text-muted-foreground">{toPersianDigits(item.payDate)}</span>}
                      </div>
                      <SlipRowActions item={item} name={name} actions={actions} deleteLabel={T.deleteOneOff(title, name)} />
                    </div>
                  </TableCell>
                </TableRow>
              );
            })}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}
