// The contract tab's writes and what each tells the user. Each answers whether it succeeded, so
// a dialog stays open with what was typed after a failure.
import { useCallback } from "react";
import { toast } from "sonner";
import { useRentals } from "../../data/context/rentalAccessors";
import { formatCurrency } from "../../data/format";
import { depositRefund, type RentalContract } from "../../data/rentals";
import { overlappingSpans, rentalSpans } from "../rentalSpans";
import { CONTRACT_TEXTS as T } from "../texts";
import { contractFormProblem, contractWrite, prepayOf, type RentalContractFormState } from "./contractForm";

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;
const idOf = (answer: unknown): string | null => (isRecord(answer) && typeof answer.id === "string" && answer.id !== "" ? answer.id : null);

export type ContractDeleteOutcome = "deleted" | "has_payments" | "failed";

export function useContractWrites() {
  const rentals = useRentals();

  /** Warns and answers false when the item is taken on a day of the wanted range. */
  const isFree = useCallback(
    async (fields: ReturnType<typeof contractWrite>, itemName: string, ownId: string | null): Promise<boolean> => {
      const contracts = await rentals.getRentalsList({ rentalItemId: fields.rentalItemId });
      const clashes = overlappingSpans(rentalSpans(contracts), {
        itemId: fields.rentalItemId,
        startDate: fields.startDate,
        endDate: fields.endDate,
        ownId,
      });
      const first = clashes[0];
      if (!first) return true;
      toast.warning(T.overlapTitle(itemName), {
        description: T.overlapDescription(first.startText, first.endText, first.number, first.renterName, clashes.length - 1),
      });
      return false;
    },
    [rentals],
  );

  const add = useCallback(
    async (form: RentalContractFormState, itemName: string): Promise<boolean> => {
      const fields = contractWrite(form);
      const problem = contractFormProblem(fields);
      if (problem) {
        toast.warning(problem);
        return false;
      }
      if (!(await isFree(fields, itemName, null))) return false;
      const stored = await rentals.addRental(fields);
      const id = idOf(stored);
      if (!id || !isRecord(stored)) {
        // Another page may have taken the item for these days meanwhile: the database refused.
        if (!(await isFree(fields, itemName, null))) return false;
        toast.error(T.addFailed);
        return false;
      }
      const number = "number" in stored ? String(stored.number ?? "") : "";
      const prepay = prepayOf(form);
      let prepaid = false;
      if (prepay > 0) {
        const receipt = await rentals.addRentalPayment({
          rentalId: id,
          dueDate: fields.startDate,
          paymentDate: fields.startDate,
          amount: prepay,
          currency: fields.currency,
          method: "نقدی",
          note: T.prepayNote,
        });
        prepaid = idOf(receipt) !== null;
      }
      toast.success(T.added, {
        description: prepaid ? T.addedWithPrepay(number, formatCurrency(prepay, fields.currency)) : T.addedNumber(number),
      });
      if (prepay > 0 && !prepaid) toast.warning(T.prepayFailed);
      return true;
    },
    [rentals, isFree],
  );

  const edit = useCallback(
    async (contract: RentalContract, form: RentalContractFormState, itemName: string): Promise<boolean> => {
      const fields = contractWrite(form);
      const problem = contractFormProblem(fields);
      if (problem) {
        toast.warning(problem);
        return false;
      }
      if (!(await isFree(fields, itemName, contract.id))) return false;
      const answer = await rentals.updateRental(contract.id, fields);
      if (!idOf(answer)) {
        if (!(await isFree(fields, itemName, contract.id))) return false;
        toast.error(T.editFailed);
        return false;
      }
      toast.success(T.edited);
      return true;
    },
    [rentals, isFree],
  );

  const cancel = useCallback(
    async (contract: RentalContract): Promise<boolean> => {
      if (!(await rentals.setRentalStatus(contract.id, "cancelled"))) {
        toast.error(T.cancelFailed);
        return false;
      }
      toast.success(T.cancelled, { description: T.cancelledText });
      return true;
    },
    [rentals],
  );

  const reopen = useCallback(
    async (contract: RentalContract): Promise<boolean> => {
      if (!(await rentals.setRentalStatus(contract.id, "active"))) {
        toast.error(T.reopenFailed);
        return false;
      }
      toast.success(T.reopened, { description: T.reopenedText });
      return true;
    },
    [rentals],
  );

  const remove = useCallback(
    async (contract: RentalContract): Promise<ContractDeleteOutcome> => {
      const answer = await rentals.deleteRental(contract.id);
      if (isRecord(answer) && answer.status === "has_payments") {
        toast.warning(T.deleteRaced);
        return "has_payments";
      }
      if (answer !== true) {
        toast.error(T.deleteFailed);
        return "failed";
      }
      toast.success(T.deleted);
      return "deleted";
    },
    [rentals],
  );

  const giveBack = useCallback(
    async (contract: RentalContract, returnDate: string, deduction: string): Promise<boolean> => {
      if (!returnDate.trim()) {
        toast.warning(T.returnDateRequired);
        return false;
      }
      const settlement = depositRefund(contract, deduction || 0);
      const done =
        settlement.deposit > 0
          ? idOf(
              await rentals.updateRental(contract.id, {
                status: "ended",
                returnDate,
                data: { depositReturn: { deduction: settlement.deduction, refund: settlement.refund } },
              }),
            ) !== null
          : Boolean(await rentals.setRentalStatus(contract.id, "ended", returnDate));
      if (!done) {
        toast.error(T.returnFailed);
        return false;
      }
      toast.success(settlement.deposit > 0 ? T.returnedWithDeposit(formatCurrency(settlement.refund, contract.currency)) : T.returned);
      return true;
    },
    [rentals],
  );

  const countReceipts = useCallback(async (contract: RentalContract) => (await rentals.getRentalPayments(contract.id)).length, [rentals]);

  return { add, edit, cancel, reopen, remove, giveBack, countReceipts };
}
