// The table of a built run: one row per person, the month's entries on unsaved rows, the slip's
// figures, the state, and the buttons of a saved slip; the sums in the footer.
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { formatNumber } from "../../data/format/persianNumber";
import { type PayrollItem, periodLabel } from "../../data/payroll";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Table, TableBody, TableCell, TableFooter, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { SlipRowActions } from "./SlipRowActions";
import { advanceCell, type RunList, type RunMonthInput, type RunRow, rowFigures, runTotals } from "./runRules";
import { RUN_TEXTS as T } from "./texts";

// The entry columns' heads wrap, so the narrow entries set the width.
const WRAP = { whiteSpace: "normal" } as const;

export interface RunRowActions {
  type: (personId: string, field: keyof RunMonthInput, value: string) => void;
  tick: (personId: string, advanceId: string, ticked: boolean) => void;
  pay: (item: PayrollItem, name: string) => void;
  viewPayment: (item: PayrollItem, name: string) => void;
  remove: (item: PayrollItem, name: string) => void;
  print: (item: PayrollItem, name: string) => void;
}

function StatusCell({ row, currency }: { row: RunRow; currency: string }) {
  if (!row.isSaved) return <Badge variant="secondary">{T.draft}</Badge>;
  const item = row.slip as PayrollItem;
  if (item.status !== "paid") return <Badge variant="outline">{T.saved}</Badge>;
  const paid = item.data?.payment?.amount ?? item.net;
  return (
    <div className="grid gap-1">
      <Badge variant="success">{T.paid}</Badge>
      <span className="text-xs text-muted-foreground" data-testid="run-paid">
        {toPersianDigits(item.payDate || T.dash)} — {formatCurrency(paid, currency)}
      </span>
    </div>
  );
}

function AdvanceChooser({ row, currency, onTick }: { row: RunRow; currency: string; onTick: RunRowActions["tick"] }) {
  const cell = advanceCell(row);
  if (cell.kind === "none") return <span className="text-muted-foreground">{T.dash}</span>;
  if (cell.kind === "repaid") return <span className="text-xs">{cell.text}</span>;
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button variant="outline" size="sm" title={cell.tip} data-testid="run-advances">
          <span>{cell.label}</span>
          <span className="tabular-nums">{formatCurrency(cell.tickedSum, currency, false)}</span>
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" className="grid w-72 gap-2" dir="rtl" data-testid="run-advance-list">
        <p className="text-xs text-muted-foreground">{T.advancesNote}</p>
        {row.outstandingAdvances.map((advance) => (
          // biome-ignore lint/a11y/noLabelWithoutControl: the tick box inside is the control
          <label key={advance.id} className="flex items-center gap-2 text-sm">
            <Checkbox
              checked={row.selectedAdvances.includes(advance.id)}
              onCheckedChange={(checked) => onTick(row.person.id, advance.id, checked === true)}
              aria-label={T.advanceLine(periodLabel(advance.period))}
            />
            <span className="flex-1">{periodLabel(advance.period)}</span>
            <span className="tabular-nums">{formatCurrency(advance.amount, currency)}</span>
          </label>
        ))}
      </PopoverContent>
    </Popover>
  );
}

function EntryCell({ row, field, actions, label }: { row: RunRow; field: keyof RunMonthInput; actions: RunRowActions; label: string }) {
  if (row.isSaved) {
    const item = row.slip as PayrollItem;
    const hours = field === "overtimeHours" ? item.data?.overtime?.hours : null;
    return <span className="text-muted-foreground">{hours ? formatNumber(hours) : T.dash}</span>;
  }
  return (
    <FormattedNumberInput
      className="w-28 min-w-28"
      min={0}
      value={row.monthInput[field]}
      placeholder={T.zero}
      aria-label={`${label} ${row.person.name}`}
      onChange={(value) => actions.type(row.person.id, field, value)}
    />
  );
}

export interface RunTableProps {
  list: RunList;
  actions: RunRowActions;
}

export function RunTable({ list, actions }: RunTableProps) {
  const totals = runTotals(list.rows);
  // The currency is the toolbar's; the cells carry the numbers alone so the row stays on one line.
  const money = (n: number) => formatCurrency(n, list.currency, false);
  return (
    <Table data-testid="run-table" className="[&_td]:whitespace-nowrap">
      <TableHeader>
        <TableRow>
          <TableHead>{T.colName}</TableHead>
          <TableHead>{T.colJob}</TableHead>
          <TableHead style={WRAP}>{T.colOvertime}</TableHead>
          <TableHead style={WRAP}>{T.colExtraEarnings}</TableHead>
          <TableHead style={WRAP}>{T.colExtraDeductions}</TableHead>
          <TableHead>{T.colAdvance}</TableHead>
          <TableHead>{T.colGross}</TableHead>
          <TableHead style={WRAP}>{T.colInsurance}</TableHead>
          <TableHead>{T.colTax}</TableHead>
          <TableHead>{T.colNet}</TableHead>
          <TableHead>{T.colStatus}</TableHead>
          <TableHead>{T.colActions}</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {list.rows.map((row) => {
          const f = rowFigures(row);
          const name = row.person.name;
          const item = row.isSaved ? (row.slip as PayrollItem) : null;
          return (
            <TableRow
              key={row.person.id}
              data-testid="run-row"
              data-person={row.person.id}
              data-overflow={f.overflow ? "true" : undefined}
              className={f.overflow ? "bg-destructive/10 hover:bg-destructive/15" : undefined}
            >
              <TableCell className="min-w-28 font-medium [overflow-wrap:anywhere] whitespace-normal!">
                <div className="grid gap-0.5">
                  <span>{name}</span>
                  {f.overflow && <span className="block max-w-28 whitespace-normal text-xs text-destructive">{T.overflow}</span>}
                </div>
              </TableCell>
              <TableCell className="min-w-20 [overflow-wrap:anywhere] whitespace-normal!">{row.person.jobTitle || T.dash}</TableCell>
              <TableCell>
                <EntryCell row={row} field="overtimeHours" actions={actions} label={T.colOvertime} />
              </TableCell>
              <TableCell>
                <EntryCell row={row} field="extraEarnings" actions={actions} label={T.colExtraEarnings} />
              </TableCell>
              <TableCell>
                <EntryCell row={row} field="extraDeductions" actions={actions} label={T.colExtraDeductions} />
              </TableCell>
              <TableCell>
                <AdvanceChooser row={row} currency={list.currency} onTick={actions.tick} />
              </TableCell>
              <TableCell className="tabular-nums" data-testid="run-gross">
                {money(f.gross)}
              </TableCell>
              <TableCell className="tabular-nums">{money(f.insuranceEmployee)}</TableCell>
              <TableCell className="tabular-nums">{money(f.tax)}</TableCell>
              <TableCell
                className={f.net < 0 ? "font-semibold text-destructive tabular-nums" : "font-semibold tabular-nums"}
                data-testid="run-net"
              >
                {money(f.net)}
              </TableCell>
              <TableCell>
                <StatusCell row={row} currency={list.currency} />
              </TableCell>
              <TableCell>{item && <SlipRowActions item={item} name={name} actions={actions} deleteLabel={T.deleteSlip(name)} />}</TableCell>
            </TableRow>
          );
        })}
      </TableBody>
      <TableFooter>
        <TableRow data-testid="run-totals">
          <TableCell colSpan={6}>{T.total(toPersianDigits(String(totals.count)))}</TableCell>
          <TableCell className="tabular-nums">{money(totals.gross)}</TableCell>
          <TableCell className="tabular-nums">{money(totals.insuranceEmployee)}</TableCell>
          <TableCell className="tabular-nums">{money(totals.tax)}</TableCell>
          <TableCell className="tabular-nums">{money(totals.net)}</TableCell>
          <TableCell colSpan={2} />
        </TableRow>
      </TableFooter>
    </Table>
  );
}
