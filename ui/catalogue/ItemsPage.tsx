// The catalogue page: the items with their filter and search, the add and edit dialogs, the
// selection with its bulk changes, and the category management.
import { FolderTree, Package, Plus, Search } from "lucide-react";
import { useCallback, useDeferredValue, useEffect, useMemo, useRef, useState } from "react";
import type { Item } from "../data/catalogue";
import { useCurrency, useDefaultUnit } from "../data/context";
import { toPersianNumber } from "../data/format/digits";
import { Button } from "../shell/ui/Button";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Input } from "../shell/ui/Input";
import { PageHeader } from "../shell/ui/PageHeader";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../shell/ui/Select";
import { EmptyState } from "../shell/ui/Table";
import { BulkCategoryDialog } from "./items/BulkCategoryDialog";
import { BulkPriceDialog } from "./items/BulkPriceDialog";
import { CategoriesDialog } from "./items/CategoriesDialog";
import { ItemFormDialog } from "./items/ItemFormDialog";
import {
  ALL_ITEMS,
  type CategoryFilter,
  filterAfterCategories,
  headerBoxState,
  listedItems,
  NO_CATEGORY,
  toggledAll,
} from "./items/itemFilter";
import { ItemsTable, type RowActions } from "./items/ItemsTable";
import { ITEMS_TEXTS as T } from "./items/texts";
import { useCategories } from "./items/useCategories";
import { useItemWrites } from "./items/useItemWrites";

type Confirming = { kind: "one"; item: Item } | { kind: "many" } | null;

export function ItemsPage() {
  const { currency } = useCurrency();
  const { defaultUnit } = useDefaultUnit();
  const cats = useCategories();
  const writes = useItemWrites(cats.reload);
  const [filter, setFilter] = useState<CategoryFilter>(ALL_ITEMS);
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<Item | null>(null);
  const [confirming, setConfirming] = useState<Confirming>(null);
  const [bulkPrice, setBulkPrice] = useState(false);
  const [bulkCategory, setBulkCategory] = useState(false);
  const [managing, setManaging] = useState(false);

  const deferredSearch = useDeferredValue(search);
  const listed = useMemo(() => listedItems(writes.items, filter, deferredSearch), [writes.items, filter, deferredSearch]);
  const selectedItems = useMemo(() => writes.items.filter((item) => selected.has(item.id)), [writes.items, selected]);

  // A category that is gone (deleted here) no longer filters the list.
  useEffect(() => {
    setFilter((f) => filterAfterCategories(f, cats.categories));
  }, [cats.categories]);

  // Items that are gone leave the selection.
  useEffect(() => {
    setSelected((held) => {
      if (held.size === 0) return held;
      const known = new Set(writes.items.map((item) => item.id));
      const kept = [...held].filter((id) => known.has(id));
      return kept.length === held.size ? held : new Set(kept);
    });
  }, [writes.items]);

  // The rows get one stable set of actions, so that a row redraws only for its own changes.
  const latest = useRef(writes);
  latest.current = writes;
  const actions = useMemo<RowActions>(
    () => ({
      toggle: (id) =>
        setSelected((held) => {
          const next = new Set(held);
          if (!next.delete(id)) next.add(id);
          return next;
        }),
      edit: (item) => setEditing(item),
      duplicate: (item) => void latest.current.duplicate(item),
      remove: (item) => setConfirming({ kind: "one", item }),
    }),
    [],
  );
  const toggleAll = useCallback(() => setSelected((held) => toggledAll(listed, held)), [listed]);
  const clearSelection = () => setSelected(new Set());

  const header = (
    <PageHeader
      title={T.title}
      description={T.description}
      icon={<Package aria-hidden="true" />}
      actions={
        <>
          <Button variant="outline" onClick={() => setManaging(true)}>
            <FolderTree aria-hidden="true" />
            {T.categories}
          </Button>
          <Button onClick={() => setAdding(true)}>
            <Plus aria-hidden="true" />
            {T.addItem}
          </Button>
        </>
      }
    />
  );

  let body: React.ReactNode;
  if (writes.items.length === 0 && !writes.isLoading) {
    body = (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.emptyTitle}
        description={T.emptyText}
        action={
          <Button onClick={() => setAdding(true)}>
            <Plus aria-hidden="true" />
            {T.emptyAction}
          </Button>
        }
      />
    );
  } else if (listed.length === 0 && !writes.isLoading) {
    body = (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.noMatch}
        action={
          <Button variant="outline" onClick={() => setSearch("")}>
            {T.clearSearch}
          </Button>
        }
      />
    );
  } else {
    body = (
      <ItemsTable
        items={listed}
        selected={selected}
        headerState={headerBoxState(listed, selected)}
        onToggleAll={toggleAll}
        actions={actions}
        currency={currency}
      />
    );
  }

  return (
    <div className="grid gap-4" dir="rtl">
      {header}
      <div className="flex flex-wrap items-center gap-3">
        <div className="relative min-w-64 flex-1">
          <Search className="pointer-events-none absolute inset-y-0 start-3 my-auto size-4 text-muted-foreground" aria-hidden="true" />
          <Input
            className="ps-9"
            type="search"
            aria-label={T.searchPlaceholder}
            placeholder={T.searchPlaceholder}
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
        </div>
        <Select value={filter} onValueChange={setFilter}>
          <SelectTrigger className="w-56" aria-label={T.categoryFilter}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            <SelectItem value={ALL_ITEMS}>{T.allCategories}</SelectItem>
            <SelectItem value={NO_CATEGORY}>{T.noCategory}</SelectItem>
            {cats.categories.map((c) => (
              <SelectItem key={c.id} value={c.id}>
                {c.name} ({toPersianNumber(c.itemCount)})
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <span className="text-sm text-muted-foreground" data-testid="items-count">
          {toPersianNumber(listed.length)}
          {T.countSuffix}
        </span>
      </div>
      {selected.size > 0 && (
        <div className="flex flex-wrap items-center gap-2 rounded-lg border bg-muted/50 px-3 py-2" data-testid="selection-bar">
          <span className="text-sm font-medium">
            {toPersianNumber(selected.size)}
            {T.selectedSuffix}
          </span>
          <Button size="sm" variant="outline" onClick={() => setBulkPrice(true)}>
            {T.bulkPrice}
          </Button>
          <Button size="sm" variant="outline" onClick={() => setBulkCategory(true)}>
            {T.bulkCategory}
          </Button>
          <Button size="sm" variant="destructive" onClick={() => setConfirming({ kind: "many" })}>
            {T.deleteSelected}
          </Button>
          <Button size="sm" variant="ghost" onClick={clearSelection}>
            {T.clearSelection}
          </Button>
        </div>
      )}
      {body}

      <ItemFormDialog
        open={adding}
        onOpenChange={setAdding}
        item={null}
        defaultUnit={defaultUnit}
        categories={cats.categories}
        onCreateCategory={cats.add}
        onSave={writes.add}
      />
      <ItemFormDialog
        open={editing !== null}
        onOpenChange={(open) => !open && setEditing(null)}
        item={editing}
        defaultUnit={defaultUnit}
        categories={cats.categories}
        onCreateCategory={cats.add}
        onSave={(form) => (editing ? writes.edit(editing, form) : Promise.resolve(false))}
      />
      <ConfirmDialog
        open={confirming !== null}
        onOpenChange={(open) => !open && setConfirming(null)}
        title={confirming?.kind === "many" ? T.batchDeleteTitle : T.deleteTitle}
        description={
          confirming?.kind === "one" ? T.deleteQuestion(confirming.item.name) : T.batchDeleteQuestion(toPersianNumber(selected.size))
        }
        actionLabel={confirming?.kind === "many" ? T.batchDeleteConfirm : T.deleteConfirm}
        onConfirm={async () => {
          if (!confirming) return false;
          const done = confirming.kind === "one" ? await writes.removeOne(confirming.item) : await writes.removeMany([...selected]);
          if (done) clearSelection();
          return done;
        }}
      />
      <BulkPriceDialog
        open={bulkPrice}
        onOpenChange={setBulkPrice}
        items={selectedItems}
        currency={currency}
        onApply={async (rows, direction, percent) => {
          const done = await writes.changePrices(rows, direction, percent);
          if (done) clearSelection();
          return done;
        }}
      />
      <BulkCategoryDialog
        open={bulkCategory}
        onOpenChange={setBulkCategory}
        items={selectedItems}
        categories={cats.categories}
        onCreateCategory={cats.add}
        onApply={async (id) => {
          const done = await writes.moveToCategory([...selected], cats.categories.find((c) => c.id === id) ?? null);
          if (done) clearSelection();
          return done;
        }}
      />
      <CategoriesDialog
        open={managing}
        onOpenChange={setManaging}
        categories={cats.categories}
        add={cats.add}
        rename={cats.rename}
        remove={cats.remove}
      />
    </div>
  );
}
