// Every rental item, archived ones too, read again on every "data-updated".
import { useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../data/context";
import { useRentals } from "../data/context/rentalAccessors";
import type { RentalItem } from "../data/rentals";

export const ALL_ITEMS_LIMIT = 100_000;

export function useAllRentalItems(): { items: RentalItem[]; loaded: boolean } {
  const rentals = useRentals();
  const [state, setState] = useState<{ items: RentalItem[]; loaded: boolean }>({ items: [], loaded: false });
  useEffect(() => {
    let current = true;
    let asked = 0;
    const read = () => {
      const ticket = ++asked;
      void rentals.getRentalItemsPaginated(1, ALL_ITEMS_LIMIT, "").then((answer) => {
        if (current && ticket === asked) setState({ items: answer.data, loaded: true });
      });
    };
    read();
    window.addEventListener(DATA_UPDATED_EVENT, read);
    return () => {
      current = false;
      window.removeEventListener(DATA_UPDATED_EVENT, read);
    };
  }, [rentals]);
  return state;
}
