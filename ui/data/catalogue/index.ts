// The catalogue: items with automatic codes and unique barcodes, categories, and the stock
// and sold counts that documents move.
export type { AddItemResult, Item, ItemCategory, ItemInput, ItemRow, UpdateItemResult } from "./types";
export { ITEM_COLUMNS, normalizeItemBarcode, normalizeItemCode, readItem } from "./itemRecord";
export { getNextItemCode, getNextItemCodeWith, nextItemCodeAfter } from "./itemCodes";
export { findItemByBarcode, findItemByBarcodeWith, getItemByIdWith, getItems, getItemsByIdsWith, getItemsWith } from "./itemReads";
export {
  addItem,
  addItemWith,
  deleteItem,
  deleteItemsBatch,
  updateItem,
  updateItemPricesBatch,
  updateItemQuantity,
  updateItemsCategoryBatch,
  updateItemTotalSold,
  updateItemWith,
  type ItemPriceChange,
} from "./itemWrites";
export {
  addItemCategory,
  addItemCategoryWith,
  deleteItemCategory,
  getItemCategories,
  getItemCategoriesWith,
  renameItemCategory,
} from "./categories";
export { saveAllItems, saveAllItemsWith } from "./saveAllItems";
export {
  applyPurchaseEditStockWith,
  applyPurchaseStockWith,
  applySaleEditStockWith,
  applySaleStockWith,
  itemAfterSaleReturn,
  returnSaleStockWith,
  saleEditStockReturns,
  stockQuantities,
  stockUnits,
  type StockLine,
} from "./stock";
