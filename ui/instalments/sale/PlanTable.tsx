// The plan's rows: number, due date, amount and the cheque placed on each; typed rows can be
// edited and removed.
import { Trash2 } from "lucide-react";
import { formatCurrency, readAmount, toPersianNumber } from "../../data/format";
import type { Installment } from "../../data/instalments";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { InstallmentChequeDialog, type InstallmentChequeResult } from "../../documents/payments/InstallmentChequeDialog";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { StateBadge } from "../../shell/ui/Badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { DateField } from "../../shell/widgets/DateField";
import { TABLE_TEXTS as T } from "./texts";

export interface PlanTableProps {
  /** The rows with the cheques drafted on them. */
  rows: readonly Installment[];
  manual: boolean;
  currency: string;
  dateType: string;
  onChequeSave: (row: Installment, result: InstallmentChequeResult) => void;
  onChequeRemove: (row: Installment) => void;
  onRowChange: (index: number, change: { dueDate?: string; amount?: number }) => void;
  onRowRemove: (index: number) => void;
}

function ChequeCell({
  row,
  rows,
  currency,
  dateType,
  onChequeSave,
  onChequeRemove,
}: { row: Installment; rows: readonly Installment[] } & Pick<PlanTableProps, "currency" | "dateType" | "onChequeSave" | "onChequeRemove">) {
  if (row.isCheque !== true && row.isPaid) return <span>—</span>;
  const dialog = (label: string) => (
    <InstallmentChequeDialog
      installment={row}
      installments={rows}
      currency={currency}
      dateType={dateType}
      removable
      trigger={
        <Button type="button" size="sm" variant="outline" data-testid={`cheque-${row.number}`}>
          {label}
        </Button>
      }
      onSave={async (result) => onChequeSave(row, result)}
      onRemove={async () => onChequeRemove(row)}
    />
  );
  if (row.isCheque !== true) return dialog(T.addCheque);
  return (
    <div className="flex items-center gap-2">
      <StateBadge state={row.isSubmitted ? "collected" : "pending"}>{row.isSubmitted ? T.collected : T.pending}</StateBadge>
      {dialog(T.editCheque)}
    </div>
  );
}

export function PlanTable(props: PlanTableProps) {
  const { rows, manual, currency, dateType, onRowChange, onRowRemove } = props;
  return (
    <Card data-testid="plan-table">
      <CardHeader>
        <CardTitle>{T.title}</CardTitle>
      </CardHeader>
      <CardContent>
        {manual && rows.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{T.none}</p>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>{T.number}</TableHead>
                <TableHead>{T.dueDate}</TableHead>
                <TableHead>{T.amount}</TableHead>
                <TableHead>{T.cheque}</TableHead>
                {manual && <TableHead>{T.actions}</TableHead>}
              </TableRow>
            </TableHeader>
            <TableBody>
              {rows.map((row, index) => (
                <TableRow key={manual ? row.id : row.number} data-testid="plan-row">
                  <TableCell>{toPersianNumber(row.number)}</TableCell>
                  <TableCell>
                    {manual ? (
                      <DateField
                        value={row.dueDate}
                        locale={dateType}
                        aria-label={`${T.dueDate} ${toPersianNumber(row.number)}`}
                        onChange={(dueDate) => onRowChange(index, { dueDate })}
                      />
                    ) : (
                      toPersianNumber(row.dueDate)
                    )}
                  </TableCell>
                  <TableCell>
                    {manual ? (
                      <FormattedNumberInput
                        aria-label={`${T.amount} ${toPersianNumber(row.number)}`}
                        min={0}
                        value={row.amount}
                        onChange={(value) => onRowChange(index, { amount: readAmount(value) })}
                      />
                    ) : (
                      formatCurrency(row.amount, currency)
                    )}
                  </TableCell>
                  <TableCell>
                    <ChequeCell {...props} row={row} rows={rows} />
                  </TableCell>
                  {manual && (
                    <TableCell>
                      <Button type="button" size="icon-sm" variant="ghost" aria-label={T.remove} onClick={() => onRowRemove(index)}>
                        <Trash2 aria-hidden="true" />
                      </Button>
                    </TableCell>
                  )}
                </TableRow>
              ))}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
}
