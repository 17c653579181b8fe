// The catalogue picker: the whole item list held in memory, searched by name or code and
// narrowed to a category, drawn as a virtual list so thousands of items open at once. Items
// already in the list are ticked and cannot be ticked off.
import { useVirtualizer } from "@tanstack/react-virtual";
import { Search } from "lucide-react";
import { useDeferredValue, useMemo, useRef, useState } from "react";
import { useItems } from "../../data/context";
import type { Item } from "../../data/catalogue";
import { formatCurrency } from "../../data/format/currency";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Input } from "../../shell/ui/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { categoryNames, filterCatalogue } from "./catalogueFilter";
import { PRICE_LIST_TEXTS as T } from "./texts";

const ROW_HEIGHT = 56;
const ALL = "__all__";

export interface CataloguePickerProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The catalogue items the list already holds. */
  listed: ReadonlySet<string>;
  currency: string;
  /** Adds the ticked items; the picker then clears and closes. */
  onAdd: (ticked: Item[]) => void;
}

export function CataloguePicker(props: CataloguePickerProps) {
  return (
    <Sheet open={props.open} onOpenChange={props.onOpenChange}>
      {/* Mounted only while open, so each opening starts from the list as it stands. */}
      {props.open ? <PickerBody {...props} /> : null}
    </Sheet>
  );
}

function PickerBody({ listed, currency, onAdd }: CataloguePickerProps) {
  const { items } = useItems();
  const [search, setSearch] = useState("");
  const [category, setCategory] = useState(ALL);
  const [ticked, setTicked] = useState<Set<string>>(() => new Set(listed));
  const typed = useDeferredValue(search);
  const categories = useMemo(() => categoryNames(items), [items]);
  const shown = useMemo(() => filterCatalogue(items, typed, category === ALL ? "" : category), [items, typed, category]);
  const scrollRef = useRef<HTMLDivElement>(null);
  const virtualizer = useVirtualizer({
    count: shown.length,
    getScrollElement: () => scrollRef.current,
    estimateSize: () => ROW_HEIGHT,
    overscan: 8,
  });

  const toggle = (id: string, on: boolean) =>
    setTicked((set) => {
      const next = new Set(set);
      if (on) next.add(id);
      else next.delete(id);
      return next;
    });
  const add = () => {
    const chosen = items.filter((item) => ticked.has(item.id));
    onAdd(chosen);
  };

  return (
    <SheetContent className="w-[min(34rem,100%)]" data-testid="price-list-picker">
      <SheetHeader>
        <SheetTitle>{T.pickerTitle}</SheetTitle>
        <SheetDescription>{T.pickerDescription}</SheetDescription>
      </SheetHeader>
      <div className="flex flex-wrap gap-2">
        <div className="relative min-w-48 flex-1">
          <Search
            className="pointer-events-none absolute start-2.5 top-1/2 size-4 -translate-y-1/2 text-muted-foreground"
            aria-hidden="true"
          />
          <Input
            value={search}
            onChange={(e) => setSearch(e.target.value)}
            placeholder={T.pickerSearch}
            aria-label={T.pickerSearch}
            className="ps-8"
          />
        </div>
        <Select dir="rtl" value={category} onValueChange={setCategory}>
          <SelectTrigger className="w-44" aria-label={T.category}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            <SelectItem value={ALL}>{T.allCategories}</SelectItem>
            {categories.map((name) => (
              <SelectItem key={name} value={name}>
                {name}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      <div
        ref={scrollRef}
        className="min-h-0 flex-1 overflow-auto rounded-lg border"
        data-testid="price-list-picker-list"
        // biome-ignore lint/a11y/noNoninteractiveTabindex: a scrolling region must be reachable by keyboard
        tabIndex={0}
        role="region"
        aria-label={T.pickerTitle}
      >
        {items.length === 0 ? (
          <p className="p-6 text-center text-sm text-muted-foreground">{T.emptyCatalogue}</p>
        ) : shown.length === 0 ? (
          <p className="p-6 text-center text-sm text-muted-foreground">{T.noMatch}</p>
        ) : (
          <div style={{ height: virtualizer.getTotalSize(), position: "relative" }}>
            {virtualizer.getVirtualItems().map((row) => {
              const item = shown[row.index]!;
              const inList = listed.has(item.id);
              return (
                <PickerRow
                  key={item.id}
                  item={item}
                  top={row.start}
                  inList={inList}
                  ticked={inList || ticked.has(item.id)}
                  currency={currency}
                  onToggle={(on) => toggle(item.id, on)}
                />
              );
            })}
          </div>
        )}
      </div>
      <div className="flex flex-wrap gap-2 border-t pt-3">
        <Button onClick={add} disabled={ticked.size === 0} data-testid="price-list-picker-add">
          {T.addTicked(ticked.size)}
        </Button>
        <Button variant="outline" onClick={() => setTicked(new Set())}>
          {T.clearTicks}
        </Button>
      </div>
    </SheetContent>
  );
}

interface PickerRowProps {
  item: Item;
  top: number;
  inList: boolean;
  ticked: boolean;
  currency: string;
  onToggle: (on: boolean) => void;
}

function PickerRow({ item, top, inList, ticked, currency, onToggle }: PickerRowProps) {
  const id = `pick-${item.id}`;
  const unit = item.unit?.trim() ? ` | ${item.unit.trim()}` : "";
  const stock = Number.isFinite(item.quantity) ? T.stock(item.quantity) : "";
  return (
    <div
      data-testid="price-list-picker-item"
      data-listed={inList ? "true" : undefined}
      className="absolute inset-x-0 flex items-center gap-3 border-b px-3"
      style={{ top, height: ROW_HEIGHT }}
    >
      <Checkbox id={id} checked={ticked} disabled={inList} onCheckedChange={(on) => onToggle(on === true)} aria-label={item.name} />
      <label htmlFor={id} className="grid min-w-0 flex-1 cursor-pointer gap-0.5">
        <span className="truncate text-sm font-medium">
          {item.name}
          {inList ? <span className="ms-1 text-xs text-muted-foreground">{T.alreadyAdded}</span> : null}
        </span>
        <span className="truncate text-xs text-muted-foreground">
          {formatCurrency(item.price, currency)}
          {unit}
          {stock}
        </span>
      </label>
    </div>
  );
}
