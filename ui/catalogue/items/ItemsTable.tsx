// The catalogue table: only the rows in view are drawn (the catalogue may hold thousands of
// items); a row redraws only when its item or its selection changes.
import { useVirtualizer } from "@tanstack/react-virtual";
import { Copy, Pencil, Trash2 } from "lucide-react";
import { memo, useRef } from "react";
import type { Item } from "../../data/catalogue";
import { formatCurrency } from "../../data/format/currency";
import { toPersianNumber } from "../../data/format/digits";
import { formatNumber } from "../../data/format/persianNumber";
import { Button } from "../../shell/ui/Button";
import { Checkbox, type CheckboxState } from "../../shell/ui/Checkbox";
import { ITEMS_TEXTS as T } from "./texts";

export const ROW_HEIGHT = 48;
const COLUMNS = 11;

export interface RowActions {
  toggle: (id: string) => void;
  edit: (item: Item) => void;
  duplicate: (item: Item) => void;
  remove: (item: Item) => void;
}

export interface ItemsTableProps {
  items: readonly Item[];
  selected: ReadonlySet<string>;
  headerState: CheckboxState;
  onToggleAll: () => void;
  actions: RowActions;
  currency: string;
}

// Cells wrap (an amount breaks before its currency) so the table fits the window's width; long
// codes and names are held to two lines, whole in their tooltip, as a row keeps its height.
const cell = "px-2 text-start align-middle";
const fixed = `${cell} whitespace-nowrap`;
const edge = "px-1 text-start align-middle whitespace-nowrap";
const twoLines = "line-clamp-2 [overflow-wrap:anywhere]";

export function ItemsTable({ items, selected, headerState, onToggleAll, actions, currency }: ItemsTableProps) {
  const scrollRef = useRef<HTMLDivElement>(null);
  const virtualizer = useVirtualizer({
    count: items.length,
    getScrollElement: () => scrollRef.current,
    estimateSize: () => ROW_HEIGHT,
    overscan: 8,
  });
  const shown = virtualizer.getVirtualItems();
  const before = shown[0]?.start ?? 0;
  const after = virtualizer.getTotalSize() - (shown.at(-1)?.end ?? 0);

  return (
    // The scroll area takes the focus, so the keyboard (Page Down, End) scrolls the list.
    <div
      ref={scrollRef}
      // biome-ignore lint/a11y/noNoninteractiveTabindex: a scrolling region must be reachable by keyboard
      tabIndex={0}
      role="region"
      aria-label={T.tableLabel}
      className="relative h-[calc(100vh-20rem)] min-h-96 overflow-auto rounded-lg border bg-card focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40"
      data-testid="items-scroll"
    >
      <table className="w-full text-sm" aria-rowcount={items.length + 1}>
        <thead className="sticky top-0 z-10 bg-muted text-xs font-semibold text-muted-foreground">
          <tr className="h-10">
            <th className={fixed}>
              <Checkbox checked={headerState} onCheckedChange={onToggleAll} aria-label={T.selectAll} />
            </th>
            <th className={fixed}>{T.colCode}</th>
            <th className={fixed}>{T.colBarcode}</th>
            <th className={fixed}>{T.colName}</th>
            <th className={fixed}>{T.colCategory}</th>
            <th className={fixed}>{T.colUnit}</th>
            <th className={fixed}>{T.colBuyPrice}</th>
            <th className={fixed}>{T.colPrice}</th>
            <th className={fixed}>{T.colStock}</th>
            <th className={fixed}>{T.colSold}</th>
            <th className={fixed}>{T.colActions}</th>
          </tr>
        </thead>
        <tbody>
          {before > 0 && (
            <tr style={{ height: before }}>
              <td colSpan={COLUMNS} />
            </tr>
          )}
          {shown.map((row) => {
            const item = items[row.index];
            if (!item) return null;
            return (
              <ItemRow
                key={item.id}
                item={item}
                position={row.index + 1}
                selected={selected.has(item.id)}
                actions={actions}
                currency={currency}
              />
            );
          })}
          {after > 0 && (
            <tr style={{ height: after }}>
              <td colSpan={COLUMNS} />
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}

interface ItemRowProps {
  item: Item;
  position: number;
  selected: boolean;
  actions: RowActions;
  currency: string;
}

const ItemRow = memo(function ItemRow({ item, position, selected, actions, currency }: ItemRowProps) {
  const unit = item.unit || T.defaultUnit;
  return (
    <tr
      className="border-b hover:bg-muted/40 data-[state=selected]:bg-muted"
      style={{ height: ROW_HEIGHT }}
      data-state={selected ? "selected" : undefined}
      data-testid="item-row"
    >
      <td className={edge}>
        <Checkbox checked={selected} onCheckedChange={() => actions.toggle(item.id)} aria-label={`${T.selectRow}${item.name}`} />
      </td>
      <td className={cell} title={item.code ?? undefined}>
        <div className={`${twoLines} min-w-16`}>{toPersianNumber(item.code || position)}</div>
      </td>
      <td className={cell} dir="ltr">
        <div className={`${twoLines} min-w-16`}>{item.barcode || "-"}</div>
      </td>
      <td className={`${cell} font-medium`} title={item.name}>
        <div className={`${twoLines} min-w-20`}>{item.name}</div>
      </td>
      <td className={cell}>
        <div className={twoLines}>{item.categoryName ?? T.noCategory}</div>
      </td>
      <td className={cell}>{unit}</td>
      <td className={cell}>{formatCurrency(item.buyPrice, currency)}</td>
      <td className={cell}>{formatCurrency(item.price, currency)}</td>
      <td className={cell}>
        {formatNumber(item.quantity)} {unit}
      </td>
      <td className={cell}>
        {formatNumber(item.totalSold)} {unit}
      </td>
      <td className={edge}>
        <div className="flex gap-0.5">
          <Button size="icon-sm" variant="ghost" aria-label={T.edit} title={T.edit} onClick={() => actions.edit(item)}>
            <Pencil aria-hidden="true" />
          </Button>
          <Button size="icon-sm" variant="ghost" aria-label={T.duplicate} title={T.duplicate} onClick={() => actions.duplicate(item)}>
            <Copy aria-hidden="true" />
          </Button>
          <Button
            size="icon-sm"
            variant="ghost"
            className="text-destructive"
            aria-label={T.remove}
            title={T.remove}
            onClick={() => actions.remove(item)}
          >
            <Trash2 aria-hidden="true" />
          </Button>
        </div>
      </td>
    </tr>
  );
});
