// The stand-alone rental wrappers (`useRentals`): they read no context.
import {
  addRental,
  addRentalItem,
  addRentalPayment,
  addRentalPayments,
  deleteRental,
  deleteRentalItem,
  deleteRentalPayment,
  findRentalItemCodeConflict,
  getRentalById,
  getRentalItemById,
  getRentalItems,
  getRentalItemsPaginated,
  getRentalPayments,
  getRentals,
  getRentalsPaginated,
  setRentalItemActive,
  setRentalStatus,
  updateRental,
  updateRentalItem,
  type RentalContract,
  type RentalItem,
  type RentalReceipt,
} from "../rentals";
import { hasId, standAlone } from "./standAlone";

const emptyPage = <T>() => ({ data: [] as T[], totalCount: 0 });
const failed = () => ({ status: "error" as const });

export const rentalAccessors = Object.freeze({
  getRentalItemList: standAlone("fetching rental items", (): RentalItem[] => [], getRentalItems),
  getRentalItemsPaginated: standAlone("fetching paginated rental items", emptyPage<RentalItem>, getRentalItemsPaginated),
  getRentalItemById: standAlone("fetching rental item", () => null, getRentalItemById),
  findRentalItemCodeConflict: standAlone("checking rental item code", () => null, findRentalItemCodeConflict),
  addRentalItem: standAlone("adding rental item", () => null, addRentalItem, hasId),
  updateRentalItem: standAlone("updating rental item", () => null, updateRentalItem, hasId),
  archiveRentalItem: standAlone("archiving rental item", () => null, setRentalItemActive, "always"),
  deleteRentalItem: standAlone("deleting rental item", failed, deleteRentalItem, (answer) => answer === true),
  getRentalsList: standAlone("fetching rentals", (): RentalContract[] => [], getRentals),
  getRentalsPaginated: standAlone("fetching paginated rentals", emptyPage<RentalContract>, getRentalsPaginated),
  getRentalById: standAlone("fetching rental", () => null, getRentalById),
  addRental: standAlone("adding rental", () => null, addRental, hasId),
  updateRental: standAlone("updating rental", () => null, updateRental, hasId),
  setRentalStatus: standAlone(
    "changing rental status",
    () => null,
    setRentalStatus,
    (answer) => Boolean(answer),
  ),
  deleteRental: standAlone("deleting rental", failed, deleteRental, (answer) => answer === true),
  getRentalPayments: standAlone("fetching rent payments", (): RentalReceipt[] => [], getRentalPayments),
  addRentalPayment: standAlone("adding rent payment", () => null, addRentalPayment, hasId),
  // Several periods at once: one write and one announcement, however many were posted.
  addRentalPayments: standAlone(
    "adding rent payments",
    () => null,
    addRentalPayments,
    (answer) => answer.posted.length > 0,
  ),
  deleteRentalPayment: standAlone("deleting rent payment", () => null, deleteRentalPayment, "always"),
});

export type RentalAccessors = typeof rentalAccessors;

/** The rental wrappers; usable with or without the provider. */
export function useRentals(): RentalAccessors {
  return rentalAccessors;
}
