// Which cheques of a page the register holds as bounced: one register read per sale on the
// page.
import { useEffect, useState } from "react";
import { getInvoiceChequeStates, type InvoiceChequeState, type InvoiceChequeView } from "../../data/cheques";
import { chequeKey } from "./ChequesTable";

function isBouncedIn(cheque: InvoiceChequeView, states: readonly InvoiceChequeState[]): boolean {
  return states.some(
    (state) =>
      state.status === "bounced" &&
      ((state.paymentId !== null && state.paymentId === cheque.id) ||
        (state.installmentId !== null && cheque.installmentIds.includes(state.installmentId)) ||
        (cheque.chequeGroupId !== null && state.chequeGroupId === cheque.chequeGroupId)),
  );
}

export function useBouncedCheques(cheques: readonly InvoiceChequeView[]): ReadonlySet<string> {
  const [bounced, setBounced] = useState<ReadonlySet<string>>(() => new Set());
  useEffect(() => {
    let live = true;
    const invoiceIds = [...new Set(cheques.filter((c) => !c.isSubmitted).map((c) => c.invoiceId))];
    Promise.all(invoiceIds.map(async (id) => [id, await getInvoiceChequeStates(id)] as const)).then(
      (pairs) => {
        if (!live) return;
        const byInvoice = new Map(pairs);
        const next = new Set<string>();
        for (const cheque of cheques) if (isBouncedIn(cheque, byInvoice.get(cheque.invoiceId) ?? [])) next.add(chequeKey(cheque));
        setBounced(next);
      },
      (error: unknown) => console.error("Error reading the cheque register:", error),
    );
    return () => {
      live = false;
    };
  }, [cheques]);
  return bounced;
}
