// The held catalogue items and the catalogue accessors. None of them announces a change: the
// ones that change the list bring the held items up to date themselves.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import {
  addItem as storeItem,
  addItemCategory as storeItemCategory,
  deleteItem as deleteStoredItem,
  deleteItemCategory as deleteStoredItemCategory,
  deleteItemsBatch,
  getItemCategories,
  getItems,
  renameItemCategory as renameStoredItemCategory,
  updateItem as updateStoredItem,
  updateItemPricesBatch,
  updateItemQuantity as addToItemQuantity,
  updateItemsCategoryBatch,
  updateItemTotalSold as addToItemTotalSold,
  itemAfterSaleReturn,
  stockQuantities,
  type AddItemResult,
  type Item,
  type ItemCategory,
  type ItemInput,
  type ItemPriceChange,
  type UpdateItemResult,
} from "../catalogue";
import { guarded } from "./guard";

const failed = () => ({ status: "error" as const });

export function useCatalogueState() {
  const [items, setItems] = useState<Item[]>([]);
  const [isItemsLoading, setIsItemsLoading] = useState(true);
  const loadSeq = useRef(0);

  /** Reads the whole list into the context; failures propagate. Only the newest read lands. */
  const reloadItems = useCallback(async () => {
    const seq = ++loadSeq.current;
    const list = await getItems();
    if (seq === loadSeq.current) setItems(list);
  }, []);

  const refreshItems = useCallback(async () => {
    await guarded("Error refreshing items:", () => undefined, reloadItems);
  }, [reloadItems]);

  /** A sale just stored or edited: per item, the units it put back in stock (negative: took
   * out); the held items take the change by the same rule the stored rows did (never below 0,
   * the sold counts the other way), without reading the whole list again. A read already under
   * way would land older stock: it is dropped. */
  const applySaleReturnsToHeldItems = useCallback((returns: ReadonlyMap<string, number>) => {
    if (returns.size === 0) return;
    loadSeq.current += 1;
    setItems((list) =>
      list.map((item) => {
        const d = returns.get(item.id);
        return d === undefined ? item : itemAfterSaleReturn(item, d);
      }),
    );
  }, []);

  // The ids held, as the last list set holds them.
  const heldIds = useRef(new Set<string>());
  useEffect(() => {
    heldIds.current = new Set(items.map((item) => item.id));
  }, [items]);

  /** Item rows just read after a write that changed them take the place of the held ones;
   * false, changing nothing, when one is not held (the caller reads the list again). */
  const applyItemRowsToHeldItems = useCallback((rows: readonly Item[]): boolean => {
    if (rows.some((row) => !heldIds.current.has(row.id))) return false;
    if (rows.length === 0) return true;
    const byId = new Map(rows.map((row) => [row.id, row]));
    loadSeq.current += 1;
    setItems((list) => list.map((item) => byId.get(item.id) ?? item));
    return true;
  }, []);

  /** A sale just stored: its units leave stock and raise the sold counts. */
  const applySaleToHeldItems = useCallback(
    (lines: unknown) => {
      applySaleReturnsToHeldItems(new Map([...stockQuantities(lines)].map(([id, units]) => [id, -units])));
    },
    [applySaleReturnsToHeldItems],
  );

  // Asked for as the provider is put in, not after the first drawing: it opens the book, which
  // the start waits on.
  useLayoutEffect(() => {
    void (async () => {
      await guarded("Error loading items:", () => undefined, reloadItems);
      setIsItemsLoading(false);
    })();
  }, [reloadItems]);

  const accessors = useMemo(
    () => ({
      refreshItems,

      /** The list held is not changed: the catalogue page refreshes it. */
      async addItem(item: ItemInput): Promise<AddItemResult | { status: "error" }> {
        return guarded("Error adding item:", failed, () => storeItem({ id: crypto.randomUUID(), ...item }));
      },

      async updateItem(id: string, changes: ItemInput): Promise<UpdateItemResult | { status: "error" }> {
        return guarded("Error updating item:", failed, async () => {
          const answer = await updateStoredItem(id, changes);
          // The answer carries the whole list re-read.
          if (answer.status === "updated") {
            loadSeq.current++;
            setItems(answer.items);
          }
          return answer;
        });
      },

      /** Failures reach the caller. */
      async deleteItem(id: string): Promise<true> {
        await deleteStoredItem(id);
        setItems((held) => held.filter((item) => item.id !== id));
        return true;
      },

      /** Failures reach the caller. */
      async deleteItemBatch(ids: readonly string[]): Promise<true> {
        await deleteItemsBatch(ids);
        const gone = new Set(ids);
        setItems((held) => held.filter((item) => !gone.has(item.id)));
        return true;
      },

      /** The number of ids; failures reach the caller. */
      async updateItemCategoryBatch(ids: readonly string[], categoryId: string | null | undefined): Promise<number> {
        if (!ids || ids.length === 0) return 0;
        await updateItemsCategoryBatch(ids, categoryId || null);
        await reloadItems();
        return ids.length;
      },

      /** New sale prices in one transaction, then one reload; failures reach the caller. */
      async updateItemPriceBatch(changes: readonly ItemPriceChange[]): Promise<number> {
        if (!changes || changes.length === 0) return 0;
        const count = await updateItemPricesBatch(changes);
        await reloadItems();
        return count;
      },

      async updateItemQuantity(id: string, quantity: unknown): Promise<boolean> {
        return guarded(
          "Error updating item quantity:",
          () => false,
          async () => {
            const item = await addToItemQuantity(id, quantity);
            if (!item) return false;
            setItems((held) => held.map((h) => (h.id === id ? { ...h, quantity: item.quantity } : h)));
            return true;
          },
        );
      },

      async updateItemTotalSold(id: string, count: unknown): Promise<boolean> {
        if (!id) return false;
        return guarded(
          "Error updating item totalSold:",
          () => false,
          async () => {
            const item = await addToItemTotalSold(id, count);
            if (!item) return false;
            setItems((held) => held.map((h) => (h.id === id ? { ...h, totalSold: item.totalSold } : h)));
            return true;
          },
        );
      },

      async getItemCategoriesList(): Promise<ItemCategory[]> {
        return guarded("Error loading item categories:", (): ItemCategory[] => [], getItemCategories);
      },

      async addItemCategory(name: string): Promise<ItemCategory | null> {
        return guarded(
          "Error adding item category:",
          () => null,
          async () => {
            const category = await storeItemCategory(name);
            if (category) await reloadItems();
            return category;
          },
        );
      },

      async renameItemCategory(id: string, name: string): Promise<ItemCategory | null> {
        return guarded(
          "Error renaming item category:",
          () => null,
          async () => {
            const category = await renameStoredItemCategory(id, name);
            if (category) await reloadItems();
            return category;
          },
        );
      },

      async deleteItemCategory(id: string): Promise<boolean> {
        return guarded(
          "Error deleting item category:",
          () => false,
          async () => {
            await deleteStoredItemCategory(id);
            await reloadItems();
            return true;
          },
        );
      },
    }),
    [refreshItems, reloadItems],
  );

  const family = useMemo(() => ({ items, isLoading: isItemsLoading, ...accessors }), [items, isItemsLoading, accessors]);
  // The sale's stock change is the document writes' own business, not one of the family's calls.
  return { family, applySaleToHeldItems, applySaleReturnsToHeldItems, applyItemRowsToHeldItems };
}

/** The items family of the context, as `useItems` answers it. */
export type ItemsFamily = ReturnType<typeof useCatalogueState>["family"];
