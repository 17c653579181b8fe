// The table of a built run: one group of two lines per person, so that it fits the smallest
// window with every value whole. The first line holds the name with the job title, the slip's
// figures and the state; the second the month's entries (or what a saved slip holds), the
// advances and the buttons of a saved slip. The sums in the footer.
import { type ReactNode, useId } from "react";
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
import { cn } from "../../shell/ui/cn";
import { SlipRowActions } from "./SlipRowActions";
import { advanceCell, type RunList, type RunMonthInput, type RunRow, rowFigures, runTotals } from "./runRules";
import { RUN_TEXTS as T } from "./texts";

// The columns of the first line; the second line spans them all.
const COLUMNS = 6;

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
        <span className="whitespace-nowrap">{toPersianDigits(item.payDate || T.dash)}</span> —{" "}
        <span className="whitespace-nowrap">{formatCurrency(paid, currency)}</span>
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

// One labelled place on the second line: the caption above its entry or value.
function Field({ caption, htmlFor, children }: { caption: string; htmlFor?: string; children: ReactNode }) {
  return (
    <div className="grid gap-1">
      {htmlFor ? (
        <label htmlFor={htmlFor} className="text-xs text-muted-foreground">
          {caption}
        </label>
      ) : (
        <span className="text-xs text-muted-foreground">{caption}</span>
      )}
      <div className="flex min-h-9 items-center">{children}</div>
    </div>
  );
}

// Hours are short; the amounts get room for all of their 15 digits with separators.
const ENTRY_WIDTH: Record<keyof RunMonthInput, string> = {
  overtimeHours: "w-28",
  extraEarnings: "w-40",
  extraDeductions: "w-40",
};

function EntryField({ row, field, actions, label }: { row: RunRow; field: keyof RunMonthInput; actions: RunRowActions; label: string }) {
  const id = useId();
  if (row.isSaved) {
    const item = row.slip as PayrollItem;
    const hours = field === "overtimeHours" ? item.data?.overtime?.hours : null;
    return (
      <Field caption={label}>
        <span className="text-muted-foreground tabular-nums">{hours ? formatNumber(hours) : T.dash}</span>
      </Field>
    );
  }
  return (
    <Field caption={label} htmlFor={id}>
      <div className={ENTRY_WIDTH[field]}>
        <FormattedNumberInput
          id={id}
          min={0}
          value={row.monthInput[field]}
          placeholder={T.zero}
          aria-label={`${label} ${row.person.name}`}
          onChange={(value) => actions.type(row.person.id, field, value)}
        />
      </div>
    </Field>
  );
}

export interface RunTableProps {
  list: RunList;
  actions: RunRowActions;
}

function PersonRows({ row, currency, actions }: { row: RunRow; currency: string; actions: RunRowActions }) {
  const f = rowFigures(row);
  const name = row.person.name;
  const item = row.isSaved ? (row.slip as PayrollItem) : null;
  // The currency is the toolbar's; the cells carry the numbers alone.
  const money = (n: number) => formatCurrency(n, currency, false);
  return (
    <TableBody
      data-testid="run-row"
      data-person={row.person.id}
      data-overflow={f.overflow ? "true" : undefined}
      className={cn(
        "border-b transition-colors last:border-0",
        f.overflow ? "bg-destructive/10 hover:bg-destructive/15" : "hover:bg-muted/40",
      )}
    >
      <tr>
        <TableCell className="min-w-40 pb-1 align-top [overflow-wrap:anywhere]">
          <div className="grid gap-0.5">
            <span className="font-medium">{name}</span>
            <span className="text-xs text-muted-foreground">{row.person.jobTitle || T.dash}</span>
            {f.overflow && <span className="text-xs text-destructive">{T.overflow}</span>}
          </div>
        </TableCell>
        <TableCell className="pb-1 align-top whitespace-nowrap tabular-nums" data-testid="run-gross">
          {money(f.gross)}
        </TableCell>
        <TableCell className="pb-1 align-top whitespace-nowrap tabular-nums">{money(f.insuranceEmployee)}</TableCell>
        <TableCell className="pb-1 align-top whitespace-nowrap tabular-nums">{money(f.tax)}</TableCell>
        <TableCell
          className={cn("pb-1 align-top font-semibold whitespace-nowrap tabular-nums", f.net < 0 && "text-destructive")}
          data-testid="run-net"
        >
          {money(f.net)}
        </TableCell>
        <TableCell className="min-w-28 pb-1 align-top">
          <StatusCell row={row} currency={currency} />
        </TableCell>
      </tr>
      <tr>
        <TableCell colSpan={COLUMNS} className="pt-1">
          <div className="flex flex-wrap items-end gap-x-3 gap-y-2">
            <EntryField row={row} field="overtimeHours" actions={actions} label={T.colOvertime} />
            <EntryField row={row} field="extraEarnings" actions={actions} label={T.colExtraEarnings} />
            <EntryField row={row} field="extraDeductions" actions={actions} label={T.colExtraDeductions} />
            <Field caption={T.colAdvance}>
              <AdvanceChooser row={row} currency={currency} onTick={actions.tick} />
            </Field>
            {item && (
              <div className="ms-auto">
                <Field caption={T.colActions}>
                  <SlipRowActions item={item} name={name} actions={actions} deleteLabel={T.deleteSlip(name)} />
                </Field>
              </div>
            )}
          </div>
        </TableCell>
      </tr>
    </TableBody>
  );
}

export function RunTable({ list, actions }: RunTableProps) {
  const totals = runTotals(list.rows);
  const money = (n: number) => formatCurrency(n, list.currency, false);
  return (
    <Table data-testid="run-table">
      <TableHeader>
        <TableRow>
          <TableHead>
            {T.colName}
            <span className="block font-normal">{T.colJob}</span>
          </TableHead>
          <TableHead>{T.colGross}</TableHead>
          <TableHead>{T.colInsurance}</TableHead>
          <TableHead>{T.colTax}</TableHead>
          <TableHead>{T.colNet}</TableHead>
          <TableHead>{T.colStatus}</TableHead>
        </TableRow>
      </TableHeader>
      {list.rows.map((row) => (
        <PersonRows key={row.person.id} row={row} currency={list.currency} actions={actions} />
      ))}
      <TableFooter>
        <TableRow data-testid="run-totals">
          <TableCell>{T.total(toPersianDigits(String(totals.count)))}</TableCell>
          <TableCell className="whitespace-nowrap tabular-nums">{money(totals.gross)}</TableCell>
          <TableCell className="whitespace-nowrap tabular-nums">{money(totals.insuranceEmployee)}</TableCell>
          <TableCell className="whitespace-nowrap tabular-nums">{money(totals.tax)}</TableCell>
          <TableCell className="whitespace-nowrap tabular-nums">{money(totals.net)}</TableCell>
          <TableCell />
        </TableRow>
      </TableFooter>
    </Table>
  );
}
