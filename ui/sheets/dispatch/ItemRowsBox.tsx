// The item rows of a dispatch note: a name and a quantity each; removing the last row leaves
// one empty row.
import { Plus, Trash2 } from "lucide-react";
import { toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { EntryBox } from "./EntryBox";
import type { LabelRow } from "./labelCapacity";
import { LABEL_TEXTS as T } from "./texts";

export const emptyRow = (): LabelRow => ({ id: crypto.randomUUID(), name: "", quantity: "" });

export function ItemRowsBox({ rows, onChange }: { rows: LabelRow[]; onChange: (rows: LabelRow[]) => void }) {
  const update = (id: string, change: Partial<LabelRow>) => onChange(rows.map((row) => (row.id === id ? { ...row, ...change } : row)));
  const remove = (id: string) => {
    const rest = rows.filter((row) => row.id !== id);
    onChange(rest.length > 0 ? rest : [emptyRow()]);
  };
  return (
    <EntryBox
      title={T.rows}
      testId="item-rows-box"
      actions={
        <Button size="sm" variant="outline" onClick={() => onChange([...rows, emptyRow()])}>
          <Plus aria-hidden="true" />
          {T.addRow}
        </Button>
      }
    >
      <ol className="grid max-h-96 gap-1.5 overflow-y-auto">
        {rows.map((row, i) => (
          <li key={row.id} className="flex items-center gap-2" data-testid="item-row">
            <span className="w-6 shrink-0 text-center text-xs text-muted-foreground tabular-nums">{toPersianNumber(i + 1)}</span>
            <Input
              value={row.name}
              placeholder={T.rowName}
              aria-label={T.rowName}
              className="min-w-0 flex-1"
              onChange={(e) => update(row.id, { name: e.target.value })}
            />
            <Input
              value={row.quantity}
              placeholder={T.rowQuantity}
              aria-label={T.rowQuantity}
              className="w-20 shrink-0"
              onChange={(e) => update(row.id, { quantity: e.target.value })}
            />
            <Button size="icon-sm" variant="ghost" title={T.removeRow} aria-label={T.removeRow} onClick={() => remove(row.id)}>
              <Trash2 aria-hidden="true" />
            </Button>
          </li>
        ))}
      </ol>
    </EntryBox>
  );
}
