// Start-up step: rentals written before they kept ledger rows get them.
import type { Db } from "../../db/connection";
import { syncRentalLedgerWith } from "./rentalLedger";

/** The rentals linked to an existing customer, with rent, not cancelled, that have no
 * "rental" ledger row. */
async function rentalsWithoutLedger(db: Db): Promise<{ id: string }[]> {
  return db.select<{ id: string }>(
    "SELECT r.id FROM rentals r WHERE r.customerId IS NOT NULL AND r.customerId != '' AND r.rentAmount > 0 " +
      "AND COALESCE(r.status, '') != 'cancelled' AND EXISTS (SELECT 1 FROM customers c WHERE c.id = r.customerId) " +
      "AND NOT EXISTS (SELECT 1 FROM customer_ledger l WHERE l.reference_id = r.id AND l.type = 'rental')",
  );
}

/** The step's look: true when no rental lacks its ledger row. */
export async function rentalLedgerInStep(db: Db): Promise<boolean> {
  return (await rentalsWithoutLedger(db)).length === 0;
}

/** Syncs every rental that lacks its "rental" ledger row (see `rentalsWithoutLedger`). Runs on
 * the connection being opened. */
export async function backfillRentalLedger(db: Db): Promise<void> {
  for (const { id } of await rentalsWithoutLedger(db)) await syncRentalLedgerWith(db, id);
}
