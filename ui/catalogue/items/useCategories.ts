// The page's category list with the item counts, and the category writes. Adding a name that
// exists is refused: the store answers the existing category, which is not a new one.
import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import type { ItemCategory } from "../../data/catalogue";
import { useItems } from "../../data/context";
import { toPersianNumber } from "../../data/format/digits";
import { ITEMS_TEXTS as T } from "./texts";

export function useCategories() {
  const { getItemCategoriesList, addItemCategory, renameItemCategory, deleteItemCategory, refreshItems } = useItems();
  const [categories, setCategories] = useState<ItemCategory[]>([]);

  const reload = useCallback(async () => {
    const list = await getItemCategoriesList();
    setCategories(list);
    return list;
  }, [getItemCategoriesList]);

  useEffect(() => {
    void reload();
  }, [reload]);

  /** The new category, or null when it was not created (a failure, or the name exists). */
  const add = useCallback(
    async (name: string): Promise<ItemCategory | null> => {
      const wanted = name.trim();
      const before = await getItemCategoriesList();
      if (wanted === "" || before.some((c) => c.name === wanted)) return null;
      const created = await addItemCategory(wanted);
      if (!created?.id || before.some((c) => c.id === created.id)) return null;
      setCategories((list) => (list.some((c) => c.id === created.id) ? list : [...list, created]));
      await reload();
      return created;
    },
    [getItemCategoriesList, addItemCategory, reload],
  );

  const rename = useCallback(
    async (id: string, name: string): Promise<boolean> => {
      const renamed = await renameItemCategory(id, name);
      if (!renamed) return false;
      await Promise.all([refreshItems(), reload()]);
      return true;
    },
    [renameItemCategory, refreshItems, reload],
  );

  const remove = useCallback(
    async (category: ItemCategory): Promise<boolean> => {
      if (!(await deleteItemCategory(category.id))) {
        toast.error(T.categoryDeleteFailed);
        return false;
      }
      toast.success(T.categoryDeleted, { description: T.categoryDeletedItems(toPersianNumber(category.itemCount)) });
      await reload();
      return true;
    },
    [deleteItemCategory, reload],
  );

  return { categories, reload, add, rename, remove };
}
