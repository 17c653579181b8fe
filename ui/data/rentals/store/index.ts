// Rental storage: items, contracts and receipts, and the customer ledger rows they keep.
export type * from "./types";
export {
  addRentalItem,
  addRentalItemWith,
  deleteRentalItem,
  deleteRentalItemWith,
  findRentalItemCodeConflict,
  findRentalItemCodeConflictWith,
  getRentalItemById,
  getRentalItemByIdWith,
  getRentalItems,
  getRentalItemsPaginated,
  setRentalItemActive,
  updateRentalItem,
  updateRentalItemWith,
} from "./rentalItemStore";
export {
  getRentalById,
  getRentalByIdWith,
  getRentalPayments,
  getRentalPaymentsWith,
  getRentals,
  getRentalsPaginated,
  getRentalsWith,
} from "./rentalReads";
export {
  addRental,
  addRentalWith,
  deleteRental,
  deleteRentalWith,
  setRentalStatus,
  setRentalStatusWith,
  updateRental,
  updateRentalWith,
} from "./rentalContractStore";
export {
  addRentalPayment,
  addRentalPayments,
  addRentalPaymentsWith,
  addRentalPaymentWith,
  type AddReceiptsResult,
  deleteRentalPayment,
  deleteRentalPaymentWith,
} from "./rentalReceiptStore";
export { syncRentalLedger, syncRentalLedgerWith } from "./rentalLedger";
export { loadRentalIncome } from "./rentalIncomeStore";
export { backfillRentalLedger } from "./rentalLedgerBackfill";
