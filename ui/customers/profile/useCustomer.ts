// The customer of the profile, read again after every write; an answer for another id or an
// older read is dropped. Read from the data layer itself, so a failed read is told apart from
// an unknown customer.
import { useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { getCustomerById, type Party } from "../../data/customers";

export type CustomerState = { kind: "loading" } | { kind: "ready"; customer: Party } | { kind: "missing" } | { kind: "failed" };

export function useCustomer(id: string | null): CustomerState {
  const [state, setState] = useState<CustomerState>(id ? { kind: "loading" } : { kind: "missing" });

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
      getCustomerById(id).then(
        (customer) => {
          if (gone || ticket !== latest) return;
          setState(customer ? { kind: "ready", customer } : { kind: "missing" });
        },
        (error: unknown) => {
          console.error("Error fetching customer:", error);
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
