// The catalogue page's writes and what each answers the user. A failure is shown and leaves
// the dialog as it was (each handler answers whether it succeeded).
import { useCallback } from "react";
import { toast } from "sonner";
import type { AddItemResult, Item, ItemCategory, UpdateItemResult } from "../../data/catalogue";
import { useItems } from "../../data/context";
import { toPersianNumber } from "../../data/format/digits";
import { formatNumber } from "../../data/format/persianNumber";
import type { PriceDirection, PriceRow } from "./bulkPrice";
import { priceChanges } from "./bulkPrice";
import { changedItemWrite, FALLBACK_UNIT, type ItemForm, itemWrite } from "./itemForm";
import { ITEMS_TEXTS as T } from "./texts";

type Answer = AddItemResult | UpdateItemResult | { status: "error" };

/** The message of an "exists" answer, or null. */
function existsMessage(answer: Answer): string | null {
  if (answer.status !== "exists") return null;
  if (answer.field === "barcode") return `${T.barcodeExistsBefore}«${answer.item.name}»${T.barcodeExistsAfter}`;
  return T.codeExists(toPersianNumber(answer.item.code));
}

async function attempt<T>(label: string, fn: () => Promise<T>): Promise<T | null> {
  try {
    return await fn();
  } catch (error) {
    console.error(label, error);
    return null;
  }
}

export function useItemWrites(reloadCategories: () => Promise<ItemCategory[]>) {
  const items = useItems();
  const { addItem, updateItem, deleteItem, deleteItemBatch, updateItemCategoryBatch, updateItemPriceBatch, refreshItems } = items;

  const reloadAll = useCallback(async () => {
    await Promise.all([refreshItems(), reloadCategories()]);
  }, [refreshItems, reloadCategories]);

  const add = useCallback(
    async (form: ItemForm): Promise<boolean> => {
      if (form.name.trim() === "" || form.price.trim() === "") {
        toast.error(T.needNameAndPrice);
        return false;
      }
      const answer = await addItem({ ...itemWrite(form), totalSold: 0 });
      if (answer.status !== "created") {
        toast.error(existsMessage(answer) ?? T.addFailed);
        return false;
      }
      await reloadAll();
      toast.success(T.added);
      return true;
    },
    [addItem, reloadAll],
  );

  const edit = useCallback(
    async (item: Item, form: ItemForm): Promise<boolean> => {
      if (form.name.trim() === "" || form.price.trim() === "") {
        toast.error(T.needNameAndPrice);
        return false;
      }
      const answer = await updateItem(item.id, changedItemWrite(item, form));
      if (answer.status !== "updated") {
        toast.error(existsMessage(answer) ?? T.saveFailed);
        return false;
      }
      toast.success(T.saved);
      await reloadAll();
      return true;
    },
    [updateItem, reloadAll],
  );

  const duplicate = useCallback(
    async (item: Item): Promise<void> => {
      const answer = await addItem({
        name: item.name.trim(),
        price: item.price,
        buyPrice: item.buyPrice,
        unit: item.unit.trim() || FALLBACK_UNIT,
        quantity: item.quantity,
        totalSold: 0,
        categoryId: item.categoryId,
      });
      if (answer.status === "created") {
        toast.success(T.duplicated, { description: answer.item.name });
        await reloadAll();
      } else if (answer.status === "exists" && answer.field === "code") toast.error(T.codeExists(toPersianNumber(answer.item.code)));
      else toast.error(T.duplicateFailed);
    },
    [addItem, reloadAll],
  );

  const removeOne = useCallback(
    async (item: Item): Promise<boolean> => {
      const done = await attempt("Error deleting item:", () => deleteItem(item.id));
      if (!done) {
        toast.error(T.deleteFailed);
        return false;
      }
      toast.success(T.deleted);
      await reloadCategories();
      return true;
    },
    [deleteItem, reloadCategories],
  );

  const removeMany = useCallback(
    async (ids: readonly string[]): Promise<boolean> => {
      const done = await attempt("Error deleting items:", () => deleteItemBatch(ids));
      if (!done) {
        toast.error(T.batchDeleteFailed);
        return false;
      }
      toast.success(T.batchDeleted(toPersianNumber(ids.length)));
      await reloadCategories();
      return true;
    },
    [deleteItemBatch, reloadCategories],
  );

  const moveToCategory = useCallback(
    async (ids: readonly string[], target: ItemCategory | null): Promise<boolean> => {
      const count = await attempt("Error changing item categories:", () => updateItemCategoryBatch(ids, target?.id ?? null));
      if (count === null) {
        toast.error(T.bulkCategoryFailed);
        return false;
      }
      toast.success(T.bulkCategoryDone(toPersianNumber(count)), { description: target?.name ?? T.noCategory });
      await reloadCategories();
      return true;
    },
    [updateItemCategoryBatch, reloadCategories],
  );

  const changePrices = useCallback(
    async (rows: readonly PriceRow[], direction: PriceDirection, percent: number): Promise<boolean> => {
      if (!Number.isFinite(percent) || percent < 0) {
        toast.error(T.invalidPercent);
        return false;
      }
      if (direction === "decrease" && percent > 100) {
        toast.error(T.tooMuchDecrease);
        return false;
      }
      const changes = priceChanges(rows);
      const count = await attempt("Error changing item prices:", () => updateItemPriceBatch(changes));
      if (count === null) {
        toast.error(T.priceFailed);
        return false;
      }
      const word = direction === "increase" ? T.increaseWord : T.decreaseWord;
      toast.success(T.priceDone(toPersianNumber(changes.length), word, formatNumber(percent)));
      return true;
    },
    [updateItemPriceBatch],
  );

  return { items: items.items, isLoading: items.isLoading, add, edit, duplicate, removeOne, removeMany, moveToCategory, changePrices };
}
