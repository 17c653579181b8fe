// The ledger rows, newest first: position, date, type badge, description, amount, the running
// balance (one currency in view only) and the edit and delete buttons of manual adjustments.
import { Pencil, Trash2 } from "lucide-react";
import { formatPersianNumber, toPersianDigits, toPersianNumber } from "../../data/format";
import type { LedgerBalanceRow } from "../../data/ledger";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { amountTone, balanceTone, isEditableEntry, typeLabel, typeVariant } from "./ledgerRules";
import { LEDGER_TEXTS as T } from "./texts";

export interface LedgerTableProps {
  rows: LedgerBalanceRow[];
  /** The position of the first row over all pages, from 1. */
  firstPosition: number;
  showBalance: boolean;
  onEdit: (row: LedgerBalanceRow) => void;
  onDelete: (row: LedgerBalanceRow) => void;
}

export function LedgerTable({ rows, firstPosition, showBalance, onEdit, onDelete }: LedgerTableProps) {
  return (
    <Table data-testid="ledger-table">
      <TableHeader>
        <TableRow>
          <TableHead className="w-12">{T.colPosition}</TableHead>
          <TableHead>{T.colDate}</TableHead>
          <TableHead>{T.colType}</TableHead>
          <TableHead>{T.colDescription}</TableHead>
          <TableHead>{T.colAmount}</TableHead>
          {showBalance && <TableHead data-testid="ledger-balance-head">{T.colBalance}</TableHead>}
          <TableHead className="w-24">{T.colActions}</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {rows.map((row, index) => {
          const editable = isEditableEntry(row.type);
          const amount = Number(row.amount) || 0;
          return (
            <TableRow key={row.id} data-testid="ledger-row" data-entry-id={row.id} data-type={row.type ?? ""}>
              <TableCell className="text-muted-foreground">{toPersianNumber(firstPosition + index)}</TableCell>
              <TableCell className="whitespace-nowrap">{toPersianDigits(row.date ?? "")}</TableCell>
              <TableCell>
                <Badge variant={typeVariant(row.type)} data-testid="ledger-type">
                  {typeLabel(row.type)}
                </Badge>
              </TableCell>
              <TableCell className="min-w-32 [overflow-wrap:anywhere]" data-testid="ledger-description">
                {row.description?.trim() ? toPersianDigits(row.description) : T.emptyDescription}
              </TableCell>
              <TableCell className={`tabular-nums ${amountTone(amount)}`} data-testid="ledger-amount">
                {formatPersianNumber(Math.abs(amount))}
              </TableCell>
              {showBalance && (
                <TableCell className={`tabular-nums ${balanceTone(row.runningBalance)}`} data-testid="ledger-balance">
                  {formatPersianNumber(Math.abs(row.runningBalance))}
                </TableCell>
              )}
              <TableCell>
                <div className="flex items-center gap-1">
                  <Button
                    variant="ghost"
                    size="icon-sm"
                    aria-label={T.edit}
                    disabled={!editable}
                    data-testid="ledger-edit"
                    onClick={() => onEdit(row)}
                  >
                    <Pencil aria-hidden="true" />
                  </Button>
                  <Button
                    variant="ghost"
                    size="icon-sm"
                    aria-label={T.delete}
                    disabled={!editable}
                    data-testid="ledger-delete"
                    className="text-destructive"
                    onClick={() => onDelete(row)}
                  >
                    <Trash2 aria-hidden="true" />
                  </Button>
                </div>
              </TableCell>
            </TableRow>
          );
        })}
      </TableBody>
    </Table>
  );
}
