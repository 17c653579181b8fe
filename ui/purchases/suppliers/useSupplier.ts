// The supplier of the profile, read again after every write; an answer for another id or an
// older read is dropped, and a failed read is told apart from an unknown supplier.
import { useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import type { Party } from "../../data/customers";
import { getSupplierById } from "../../data/suppliers";

export type SupplierState = { kind: "loading" } | { kind: "ready"; supplier: Party } | { kind: "missing" } | { kind: "failed" };

export function useSupplier(id: string | null): SupplierState {
  const [state, setState] = useState<SupplierState>(id ? { kind: "loading" } : { kind: "missing" });

  useEffect(() => {
    if (!id) {
      setState({ kind: "missing" });
      return;
    }
    let latest = 0;
    let gone = false;
    setState({ kind: "loading" });
    const load = () => {
      const ticket = ++latest;
      getSupplierById(id).then(
        (supplier) => {
          if (gone || ticket !== latest) return;
          setState(supplier ? { kind: "ready", supplier } : { kind: "missing" });
        },
        (error: unknown) => {
          console.error("Error fetching supplier data:", error);
          if (!gone && ticket === latest) setState({ kind: "failed" });
        },
      );
    };
    load();
    window.addEventListener(DATA_UPDATED_EVENT, load);
    return () => {
      gone = true;
      window.removeEventListener(DATA_UPDATED_EVENT, load);
    };
  }, [id]);

  return state;
}
