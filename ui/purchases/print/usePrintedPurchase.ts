// The purchase the print page shows: read for the address's id; an unknown id or a failed
// read says so once and shows nothing. An older answer never replaces a newer one.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import type { Purchase } from "../../data/purchases";
import { PURCHASE_PRINT_TEXTS as T } from "./texts";

export function usePrintedPurchase(id: string | null): { purchase: Purchase | null; loading: boolean } {
  const { getPurchaseById } = usePurchases();
  const [state, setState] = useState<{ id: string | null; purchase: Purchase | null; loading: boolean }>({
    id,
    purchase: null,
    loading: id !== null,
  });
  const seq = useRef(0);
  useEffect(() => {
    const mine = ++seq.current;
    if (!id) {
      setState({ id, purchase: null, loading: false });
      return;
    }
    setState((prev) => ({ id, purchase: prev.id === id ? prev.purchase : null, loading: true }));
    getPurchaseById(id).then(
      (found) => {
        if (mine !== seq.current) return;
        if (!found) toast.error(T.notFound);
        setState({ id, purchase: found ?? null, loading: false });
      },
      (error: unknown) => {
        if (mine !== seq.current) return;
        console.error("Error loading purchase:", error);
        toast.error(T.loadFailed);
        setState({ id, purchase: null, loading: false });
      },
    );
  }, [id, getPurchaseById]);
  return { purchase: state.id === id ? state.purchase : null, loading: state.id !== id || state.loading };
}
