// The item tab's writes and what each tells the user. Each answers whether it succeeded, so a
// dialog stays open with its contents after a failure.
import { useCallback } from "react";
import { toast } from "sonner";
import { useRentals } from "../../data/context/rentalAccessors";
import type { RentalItem } from "../../data/rentals";
import { ITEM_TEXTS as T } from "../texts";
import { type RentalItemForm, rentalItemWrite } from "./rentalItemForm";

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

/** The clashing item of an "exists" answer. */
function clashOf(answer: unknown): RentalItem | null {
  if (!isRecord(answer) || answer.status !== "exists" || !isRecord(answer.item)) return null;
  return answer.item as unknown as RentalItem;
}

const hasId = (answer: unknown): boolean => isRecord(answer) && typeof answer.id === "string" && answer.id !== "";

export type DeleteOutcome = "deleted" | "has_rentals" | "failed";

export function useRentalItemWrites() {
  const rentals = useRentals();

  const add = useCallback(
    async (form: RentalItemForm): Promise<boolean> => {
      const fields = rentalItemWrite(form);
      if (!fields.name) {
        toast.warning(T.nameRequired);
        return false;
      }
      const answer = await rentals.addRentalItem(fields);
      const clash = clashOf(answer);
      if (clash) {
        toast.warning(T.codeClash(clash.name));
        return false;
      }
      if (!hasId(answer)) {
        toast.error(T.addFailed);
        return false;
      }
      toast.success(T.added, { description: T.nameLine(fields.name) });
      return true;
    },
    [rentals],
  );

  const edit = useCallback(
    async (item: RentalItem, form: RentalItemForm): Promise<boolean> => {
      const fields = rentalItemWrite(form);
      if (!fields.name) {
        toast.warning(T.nameRequired);
        return false;
      }
      const early = await rentals.findRentalItemCodeConflict(fields.code, item.id);
      if (early) {
        toast.warning(T.codeClash(early.name));
        return false;
      }
      const answer = await rentals.updateRentalItem(item.id, fields);
      const clash = clashOf(answer);
      if (clash) {
        toast.warning(T.codeClash(clash.name));
        return false;
      }
      if (!hasId(answer)) {
        toast.error(T.editFailed);
        return false;
      }
      toast.success(T.edited);
      return true;
    },
    [rentals],
  );

  /** Archives an active item, restores an archived one. */
  const toggleArchive = useCallback(
    async (item: RentalItem, archive: boolean): Promise<boolean> => {
      const texts = archive ? T.archive : T.restore;
      const answer = await rentals.archiveRentalItem(item.id, !archive);
      if (answer !== true) {
        toast.error(texts.failed);
        return false;
      }
      toast.success(texts.done, { description: T.nameLine(item.name) });
      return true;
    },
    [rentals],
  );

  const remove = useCallback(
    async (item: RentalItem): Promise<DeleteOutcome> => {
      const answer = await rentals.deleteRentalItem(item.id);
      if (isRecord(answer) && answer.status === "has_rentals") {
        toast.warning(T.deleteRaced);
        return "has_rentals";
      }
      if (answer !== true) {
        toast.error(T.deleteFailed);
        return "failed";
      }
      toast.success(T.deleted, { description: T.nameLine(item.name) });
      return "deleted";
    },
    [rentals],
  );

  const countContracts = useCallback(
    async (item: RentalItem): Promise<number> => (await rentals.getRentalsList({ rentalItemId: item.id })).length,
    [rentals],
  );

  return { add, edit, toggleArchive, remove, countContracts };
}
