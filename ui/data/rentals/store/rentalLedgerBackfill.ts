// Start-up step: rentals written before they kept ledger rows get them.
import type { Db } from "../../db/connection";
import { syncRentalLedgerWith } from "./rentalLedger";

/** Syncs every rental linked to an existing customer, with rent, not cancelled, that has no
 * "rental" ledger row. Runs on the connection being opened. */
export async function backfillRentalLedger(db: Db): Promise<void> {
  const rows = await db.select<{ id: string }>(
    "SELECT r.id FROM rentals r WHERE r.customerId IS NOT NULL AND r.customerId != '' AND r.rentAmount > 0 " +
      "AND COALESCE(r.status, '') != 'cancelled' AND EXISTS (SELECT 1 FROM customers c WHERE c.id = r.customerId) " +
      "AND NOT EXISTS (SELECT 1 FROM customer_ledger l WHERE l.reference_id = r.id AND l.type = 'rental')",
  );
  for (const { id } of rows) await syncRentalLedgerWith(db, id);
}
