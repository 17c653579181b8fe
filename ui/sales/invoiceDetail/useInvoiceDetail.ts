// Reads one invoice and its cheques' register states: on opening, when the id changes and on
// every "data-updated". An answer to an older id is dropped.
import { useEffect, useState } from "react";
import { getInvoiceChequeStates, type InvoiceChequeState } from "../../data/cheques";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { getInvoiceById, type Invoice } from "../../data/invoices";

export type DetailState =
  | { kind: "none" }
  | { kind: "loading" }
  | { kind: "missing" }
  | { kind: "failed" }
  | { kind: "ready"; invoice: Invoice; chequeStates: InvoiceChequeState[] };

export function useInvoiceDetail(id: string | null): DetailState {
  const [state, setState] = useState<DetailState>(id ? { kind: "loading" } : { kind: "none" });

  useEffect(() => {
    if (!id) {
      setState({ kind: "none" });
      return;
    }
    let current = true;
    let asked = 0;
    const load = async () => {
      const ask = ++asked;
      try {
        const [invoice, chequeStates] = await Promise.all([
          getInvoiceById(id),
          getInvoiceChequeStates(id).catch((): InvoiceChequeState[] => []),
        ]);
        if (!current || ask !== asked) return;
        setState(invoice ? { kind: "ready", invoice, chequeStates } : { kind: "missing" });
      } catch (err) {
        console.error("Error loading invoice:", err);
        if (current && ask === asked) setState({ kind: "failed" });
      }
    };
    setState((s) => (s.kind === "ready" && s.invoice.id === id ? s : { kind: "loading" }));
    void load();
    const reload = () => void load();
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => {
      current = false;
      window.removeEventListener(DATA_UPDATED_EVENT, reload);
    };
  }, [id]);

  return state;
}
