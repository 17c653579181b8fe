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
                  <TableCell>{name}</TableCell>
                  <TableCell className="tabular-nums">{formatCurrency(item.net, currency)}</TableCell>
                  <TableCell>{item.payDate ? toPersianDigits(item.payDate) : T.dash}</TableCell>
                  <TableCell>{item.data?.payment?.description || T.dash}</TableCell>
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
  const money = (n: number) => formatCurrency(n, currency);
  return (
    <Card data-testid="run-oneoff-card">
      <CardHeader>
        <CardTitle>{T.oneOffCard(periodLabel(period))}</CardTitle>
        <p className="text-sm text-muted-foreground">{T.cardCount(fa(items.length), money(sum))}</p>
      </CardHeader>
      <CardContent>
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>{T.colName}</TableHead>
              <TableHead>{T.colKind}</TableHead>
              <TableHead>{T.colGross}</TableHead>
              <TableHead>{T.colInsurance}</TableHead>
              <TableHead>{T.colTax}</TableHead>
              <TableHead>{T.colPayable}</TableHead>
              <TableHead>{T.colStatus}</TableHead>
              <TableHead>{T.colActions}</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {items.map((item) => {
              const name = itemName(item);
              const paid = item.status === "paid";
              const title = runSlipTitle(item.kind);
              return (
                <TableRow key={item.id} data-testid="run-oneoff-row">
                  <TableCell>{name}</TableCell>
                  <TableCell>{PAYROLL_KIND_LABELS[item.kind] ?? item.kind}</TableCell>
                  <TableCell className="tabular-nums">{money(item.gross)}</TableCell>
                  <TableCell className="tabular-nums">{money(item.insuranceEmployee)}</TableCell>
                  <TableCell className="tabular-nums">{money(item.tax)}</TableCell>
                  <TableCell className="tabular-nums">{money(item.net)}</TableCell>
                  <TableCell>
                    <div className="grid gap-1">
                      <Badge variant={paid ? "success" : "outline"}>{paid ? T.paid : T.saved}</Badge>
                      {item.payDate && <span className="text-xs text-muted-foreground">{toPersianDigits(item.payDate)}</span>}
                    </div>
                  </TableCell>
                  <TableCell>
                    <SlipRowActions item={item} name={name} actions={actions} deleteLabel={T.deleteOneOff(title, name)} />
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
