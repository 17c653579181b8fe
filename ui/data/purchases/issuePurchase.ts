// A purchase saved from its form: the supplier made sure of, the number assigned, and the
// purchase stored, all in one transaction. When the purchase names a supplier that cannot be
// had, nothing is saved.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { atomically } from "../db/atomic";
import { nonEmpty, text, todayUtc } from "../invoices/invoiceDocument";
import { ensureSupplierWith } from "../suppliers/ensureSupplier";
import { addPurchaseWith } from "./addPurchase";
import { updatePurchaseWith } from "./updatePurchase";
import type { PurchaseInput, StoredPurchase } from "./types";

export interface PurchaseNumberingSettings {
  /** The last purchase number; missing counts as 0. */
  purchaseNumbering?: unknown;
}

export interface IssuedPurchase {
  purchase: StoredPurchase;
  /** The value the setting `purchaseNumbering` takes now. */
  numberingCounter: number;
}

const wholeNumber = (value: unknown): number => {
  const n = Math.trunc(Number(value));
  return Number.isFinite(n) && n > 0 ? n : 0;
};

/** The largest number among the stored purchases (numbers are plain decimal text). */
export async function highestPurchaseNumberWith(db: Db): Promise<number> {
  const [row] = await db.select<{ n: number | null }>(
    "SELECT MAX(CAST(purchaseNumber AS INTEGER)) AS n FROM purchases WHERE purchaseNumber GLOB '[0-9]*' AND NOT purchaseNumber GLOB '*[^0-9]*'",
  );
  return wholeNumber(row?.n);
}

/** The purchase with the id of its supplier (found, updated or added); unchanged when it names
 * no supplier. Throws when it names one that could not be had. */
async function withEnsuredSupplier(tx: Db, purchase: PurchaseInput): Promise<PurchaseInput> {
  const supplier = purchase.supplier;
  if (!supplier || text(supplier.name) === "") return purchase;
  const supplierId = await ensureSupplierWith(tx, { ...supplier, id: supplier.id ?? undefined });
  if (!supplierId) throw new Error("the purchase's supplier could not be saved; the purchase was not stored");
  return { ...purchase, supplier: { ...supplier, id: supplierId } };
}

export async function issuePurchaseWith(
  db: Db,
  purchase: PurchaseInput,
  settings: PurchaseNumberingSettings | null | undefined,
): Promise<IssuedPurchase> {
  return atomically(db, async (tx) => {
    const withSupplier = await withEnsuredSupplier(tx, purchase);
    // The counter plus one; never a number already taken (a counter that fell behind, or a
    // counter write that failed after the last save).
    const number = Math.max(wholeNumber(settings?.purchaseNumbering), await highestPurchaseNumberWith(tx)) + 1;
    const today = todayUtc();
    const complete: PurchaseInput = {
      date: today,
      ...withSupplier,
      issueDate: nonEmpty(withSupplier.issueDate) ?? today,
      id: crypto.randomUUID(),
      purchaseNumber: String(number),
    };
    const stored = await addPurchaseWith(tx, complete);
    return { purchase: stored, numberingCounter: number };
  });
}

/** Numbers a new purchase and stores it with its supplier; the caller then sets the setting
 * `purchaseNumbering` to `numberingCounter`. */
export async function issuePurchase(
  purchase: PurchaseInput,
  settings: PurchaseNumberingSettings | null | undefined,
): Promise<IssuedPurchase> {
  return issuePurchaseWith(await getDb(), purchase, settings);
}

export async function editPurchaseWith(db: Db, id: string, changes: PurchaseInput): Promise<StoredPurchase | null> {
  return atomically(db, async (tx) => updatePurchaseWith(tx, id, await withEnsuredSupplier(tx, changes)));
}

/** An edited purchase stored with its supplier made sure of; null when there is no such purchase. */
export async function editPurchase(id: string, changes: PurchaseInput): Promise<StoredPurchase | null> {
  return editPurchaseWith(await getDb(), id, changes);
}
