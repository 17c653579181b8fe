// Rental profit for the profit-and-loss report.
import { getDb } from "../../db/sharedConnection";
import { buildRentalIncomeOccurrences } from "../income";
import type { RentalIncomeOccurrence } from "../types";
import { readRental, readRentalItem, readRentalReceipt } from "./rentalRows";

/** The profit lines of the receipts in the currency paid within the range. */
export async function loadRentalIncome(
  currency: string,
  startDate?: string | null,
  endDate?: string | null,
): Promise<RentalIncomeOccurrence[]> {
  const db = await getDb();
  const [contracts, items, receipts] = await Promise.all([
    db.select<Record<string, unknown>>("SELECT * FROM rentals"),
    db.select<Record<string, unknown>>("SELECT * FROM rental_items"),
    db.select<Record<string, unknown>>("SELECT * FROM rental_payments WHERE currency = ?", [currency || "IRT"]),
  ]);
  return buildRentalIncomeOccurrences(
    contracts.map(readRental),
    items.map(readRentalItem),
    receipts.map(readRentalReceipt),
    startDate,
    endDate,
  );
}
