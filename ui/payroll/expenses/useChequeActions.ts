// Collecting an expense cheque and deleting a payment, shared by the payment and history
// dialogs; each success is announced and reloads the page.
import { useCallback } from "react";
import { toast } from "sonner";
import { toggleChequeCollected } from "../../data/cheques";
import { deleteExpensePayment, type ExpensePayment } from "../../data/expenses";
import { EXPENSE_TEXTS } from "./texts";

const P = EXPENSE_TEXTS.payment;
const H = EXPENSE_TEXTS.history;

export interface ChequeActions {
  collect: (payment: ExpensePayment) => Promise<void>;
  /** `cheque` words the answers for a pending cheque, otherwise for any payment. */
  remove: (payment: ExpensePayment, kind: "cheque" | "payment") => Promise<void>;
}

export function useChequeActions(reload: () => Promise<void>): ChequeActions {
  const collect = useCallback(
    async (payment: ExpensePayment) => {
      if (!payment.chequeId) return;
      const answer = await toggleChequeCollected(payment.chequeId, true);
      if ("error" in answer) {
        toast.error(answer.error === "not_found" ? P.chequeNotFound : P.collectFailed);
        return;
      }
      toast.success(P.collected, { description: P.collectedText });
      await reload();
    },
    [reload],
  );

  const remove = useCallback(
    async (payment: ExpensePayment, kind: "cheque" | "payment") => {
      let answer: Awaited<ReturnType<typeof deleteExpensePayment>>;
      try {
        answer = await deleteExpensePayment(payment.id);
      } catch (error) {
        console.error("Could not delete the expense payment:", error);
        toast.error(P.deleteFailed);
        return;
      }
      if (answer !== true) {
        if (answer.error === "collected") toast.error(P.collectedNoDelete);
        else toast.error(kind === "payment" ? H.notFound : P.deleteFailed);
        return;
      }
      toast.success(kind === "cheque" ? P.chequeDeleted : H.removed);
      await reload();
    },
    [reload],
  );

  return { collect, remove };
}
