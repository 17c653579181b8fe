// The statistics of the invoice list: read when the page opens and after every write
// ("data-updated"), never on paging, sorting or searching; an older answer never replaces a
// newer one.
import { useEffect, useRef, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import type { InvoiceStats } from "../../data/invoices";

export function useLatestStats(read: () => Promise<InvoiceStats>, failureLog: string): InvoiceStats | null {
  const [stats, setStats] = useState<InvoiceStats | null>(null);
  const latest = useRef(0);
  const readRef = useRef(read);
  readRef.current = read;

  useEffect(() => {
    let gone = false;
    const load = () => {
      latest.current += 1;
      const ticket = latest.current;
      readRef.current().then(
        (answer) => {
          if (!gone && ticket === latest.current) setStats(answer);
        },
        (error: unknown) => console.error(failureLog, error),
      );
    };
    load();
    window.addEventListener(DATA_UPDATED_EVENT, load);
    return () => {
      gone = true;
      window.removeEventListener(DATA_UPDATED_EVENT, load);
    };
  }, [failureLog]);

  return stats;
}
