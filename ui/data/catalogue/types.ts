// The catalogue: items that document lines are picked from, and their categories.

/** An item in read form. */
export interface Item {
  id: string;
  code: string;
  barcode: string;
  name: string;
  price: number;
  buyPrice: number;
  unit: string;
  /** Stock on hand, a whole number, never below 0 after a stock change. */
  quantity: number;
  /** Units sold so far, a whole number, never below 0. */
  totalSold: number;
  categoryId: string | null;
  categoryName: string | null;
}

/** An item as it is given to be stored (every field optional; numbers may come as text). */
export interface ItemInput {
  id?: string;
  code?: string | null;
  barcode?: string | null;
  name?: string | null;
  price?: unknown;
  buyPrice?: unknown;
  unit?: string | null;
  quantity?: unknown;
  totalSold?: unknown;
  categoryId?: string | null;
  [field: string]: unknown;
}

export interface ItemRow {
  id: string;
  code: string | null;
  barcode: string | null;
  name: string | null;
  price: number | null;
  buyPrice: number | null;
  unit: string | null;
  quantity: number | null;
  totalSold: number | null;
  categoryId: string | null;
  categoryName?: string | null;
}

export interface ItemCategory {
  id: string;
  name: string;
  itemCount: number;
}

/** A price or a stock figure that cannot be read, or is below 0: nothing is written. */
export type InvalidItemNumber = { status: "invalid_amount"; field: "price" | "buyPrice" | "quantity" | "totalSold" };

export type AddItemResult =
  { status: "created"; item: Item } | { status: "exists"; field: "code" | "barcode"; item: Item } | InvalidItemNumber;

export type UpdateItemResult =
  { status: "updated"; items: Item[] } | { status: "exists"; field: "barcode"; item: Item } | InvalidItemNumber | { status: "not_found" };
