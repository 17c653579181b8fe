// One page of the personnel file: selection boxes, the person's job, phone, national code,
// contract total and state, and the row's buttons.
import { Archive, ArchiveRestore, Eye, Pencil, Trash2 } from "lucide-react";
import { contractTotal, type Personnel } from "../../data/payroll";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Checkbox, type CheckboxState } from "../../shell/ui/Checkbox";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { PERSONNEL_TEXTS as T } from "./texts";

export interface PersonnelRowActions {
  toggle: (id: string) => void;
  view: (person: Personnel) => void;
  archive: (person: Personnel) => void;
  edit: (person: Personnel) => void;
  remove: (person: Personnel) => void;
}

export interface PersonnelTableProps {
  rows: readonly Personnel[];
  selected: ReadonlySet<string>;
  headerState: CheckboxState;
  onToggleAll: () => void;
  currency: string;
  actions: PersonnelRowActions;
}

export function PersonnelTable({ rows, selected, headerState, onToggleAll, currency, actions }: PersonnelTableProps) {
  return (
    <Table data-testid="personnel-table">
      <TableHeader>
        <TableRow>
          <TableHead className="w-10">
            <Checkbox checked={headerState} onCheckedChange={onToggleAll} aria-label={T.selectAll} />
          </TableHead>
          <TableHead>{T.colName}</TableHead>
          <TableHead>{T.colJob}</TableHead>
          <TableHead>{T.colPhone}</TableHead>
          <TableHead>{T.colNationalCode}</TableHead>
          <TableHead>{T.colContract}</TableHead>
          <TableHead>{T.colStatus}</TableHead>
          <TableHead>{T.colActions}</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {rows.map((person) => {
          const active = person.isActive === 1;
          return (
            <TableRow
              key={person.id}
              data-testid="personnel-row"
              data-id={person.id}
              data-state={selected.has(person.id) ? "selected" : undefined}
            >
              <TableCell>
                <Checkbox
                  checked={selected.has(person.id)}
                  onCheckedChange={() => actions.toggle(person.id)}
                  aria-label={`${T.selectRow} ${person.name}`}
                />
              </TableCell>
              <TableCell className="font-medium">{person.name}</TableCell>
              <TableCell>{person.jobTitle || T.dash}</TableCell>
              <TableCell className="tabular-nums">{toPersianDigits(person.phone)}</TableCell>
              <TableCell className="tabular-nums">{toPersianDigits(person.nationalCode)}</TableCell>
              <TableCell className="whitespace-nowrap">{formatCurrency(contractTotal(person), currency)}</TableCell>
              <TableCell>
                <Badge variant={active ? "success" : "secondary"}>{active ? T.active : T.archived}</Badge>
              </TableCell>
              <TableCell>
                <div className="flex gap-1">
                  <Button size="icon-sm" variant="ghost" title={T.view} aria-label={T.view} onClick={() => actions.view(person)}>
                    <Eye aria-hidden="true" />
                  </Button>
                  <Button
                    size="icon-sm"
                    variant="ghost"
                    title={active ? T.archive : T.restore}
                    aria-label={active ? T.archive : T.restore}
                    onClick={() => actions.archive(person)}
                  >
                    {active ? <Archive aria-hidden="true" /> : <ArchiveRestore aria-hidden="true" />}
                  </Button>
                  <Button size="icon-sm" variant="ghost" title={T.edit} aria-label={T.edit} onClick={() => actions.edit(person)}>
                    <Pencil aria-hidden="true" />
                  </Button>
                  <Button
                    size="icon-sm"
                    variant="ghost"
                    className="text-destructive"
                    title={T.remove}
                    aria-label={T.remove}
                    onClick={() => actions.remove(person)}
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
