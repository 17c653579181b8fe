// The purchase of the detail page and the register's bounced cheques of it, read again on
// every "data-updated"; an older answer never replaces a newer one.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { DATA_UPDATED_EVENT, usePurchases } from "../../data/context";
import { getPurchaseChequeStates } from "../../data/cheques";
import type { Purchase } from "../../data/purchases";
import { PURCHASE_FORM_TEXTS } from "../purchaseForm/texts";

export type PurchaseDetailState =
  { kind: "none" } | { kind: "loading" } | { kind: "missing" } | { kind: "ready"; purchase: Purchase; bounced: ReadonlySet<string> };

export function usePurchaseDetail(id: string | null): PurchaseDetailState {
  const { getPurchaseById } = usePurchases();
  const [state, setState] = useState<PurchaseDetailState>(id ? { kind: "loading" } : { kind: "none" });
  const seq = useRef(0);

  useEffect(() => {
    if (!id) {
      setState({ kind: "none" });
      return;
    }
    let gone = false;
    const load = async () => {
      const mine = ++seq.current;
      try {
        const purchase = await getPurchaseById(id);
        const states = purchase ? await getPurchaseChequeStates(id).catch(() => []) : [];
        if (gone || mine !== seq.current) return;
        const bounced = new Set(states.filter((s) => s.status === "bounced" && s.paymentId).map((s) => s.paymentId as string));
        setState(purchase ? { kind: "ready", purchase, bounced } : { kind: "missing" });
      } catch (err) {
        console.error("Error loading purchase:", err);
        if (!gone) toast.error(PURCHASE_FORM_TEXTS.loadFailed);
      }
    };
    setState({ kind: "loading" });
    void load();
    const reload = () => void load();
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => {
      gone = true;
      window.removeEventListener(DATA_UPDATED_EVENT, reload);
    };
  }, [id, getPurchaseById]);

  return state;
}
