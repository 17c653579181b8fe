// Bulk mode: the debtors with check boxes, filtered by the search box.
import { useMemo, useState } from "react";
import { toPersianDigits, toPersianNumber } from "../../data/format";
import type { PartyWithBalances } from "../../data/ledger";
import { smsPhone } from "../../data/phone";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Input } from "../../shell/ui/Input";
import { filterDebtors, recipientNumber } from "./recipients";
import { debtText } from "./templates";
import { T } from "./texts";

export interface BulkRecipientsProps {
  debtors: readonly PartyWithBalances[];
  selected: ReadonlySet<string>;
  onSelected: (next: Set<string>) => void;
}

export function BulkRecipients({ debtors, selected, onSelected }: BulkRecipientsProps) {
  const [search, setSearch] = useState("");
  const listed = useMemo(() => filterDebtors(debtors, search), [debtors, search]);
  const toggle = (id: string, on: boolean) => {
    const next = new Set(selected);
    if (on) next.add(id);
    else next.delete(id);
    onSelected(next);
  };
  return (
    <div className="space-y-2">
      <Input value={search} onChange={(e) => setSearch(e.target.value)} placeholder={T.bulkSearch} aria-label={T.bulkSearch} />
      <div className="flex flex-wrap items-center gap-2">
        <Button size="sm" variant="outline" onClick={() => onSelected(new Set([...selected, ...listed.map((d) => d.id)]))}>
          {`${T.selectAll}${toPersianNumber(listed.length)})`}
        </Button>
        <Button size="sm" variant="ghost" onClick={() => onSelected(new Set())}>
          {T.clearSelection}
        </Button>
        <Badge variant="secondary" className="ms-auto">
          {toPersianNumber(selected.size) + T.selectedSuffix}
        </Badge>
      </div>
      <ul className="max-h-80 space-y-1 overflow-y-auto" aria-label={T.bulk}>
        {listed.map((d) => {
          const usable = smsPhone(d) !== null;
          const id = `sms-debtor-${d.id}`;
          return (
            <li key={d.id} className="flex flex-wrap items-center gap-2 rounded-md border p-2">
              <Checkbox id={id} checked={selected.has(d.id)} onCheckedChange={(on) => toggle(d.id, on === true)} />
              <label htmlFor={id} className="font-medium">
                {d.name || T.noName}
              </label>
              <span className="text-sm text-muted-foreground" dir="ltr">
                {toPersianDigits(recipientNumber(d).phone)}
              </span>
              <span className="text-sm">{debtText(d.balances)}</span>
              {!usable && <Badge variant="destructive">{T.noPhone}</Badge>}
            </li>
          );
        })}
      </ul>
    </div>
  );
}
