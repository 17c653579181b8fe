// What the start page calls as it sends the user home: the home page's reads, started for the
// day and currency the page will open with.
import { useCallback, useRef } from "react";
import { useCurrency, useCustomers, useInvoices, useLocale } from "../../data/context";
import { getTodayDate } from "../../data/format";
import { askHomeAhead } from "./homeReads";

export function useHomeAhead(): () => void {
  const invoices = useInvoices();
  const customers = useCustomers();
  const { userLocale } = useLocale();
  const { currency } = useCurrency();
  // The caller's effect keeps its own dependencies: the values of the moment are read here.
  const latest = useRef({ invoices, customers, userLocale, currency });
  latest.current = { invoices, customers, userLocale, currency };
  return useCallback(() => {
    const now = latest.current;
    try {
      askHomeAhead({ invoices: now.invoices, customers: now.customers }, getTodayDate(now.userLocale), now.currency);
    } catch (err) {
      // The home page reads for itself, and meets the same failure there.
      console.warn("The home page's reads could not be started ahead:", err);
    }
  }, []);
}
