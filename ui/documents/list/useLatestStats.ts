// A list page's statistics: read when the page opens and after every write ("data-updated"),
// never on paging, sorting or searching; an older answer never replaces a newer one.
import { useEffect, useRef, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";

/** `key` names what the figures are of (a supplier's id); a new key reads again. */
export function useLatestStats<T>(read: () => Promise<T>, failureLog: string, key = ""): T | null {
  const [stats, setStats] = useState<T | null>(null);
  const latest = useRef(0);
  const readRef = useRef(read);
  readRef.current = read;

  // biome-ignore lint/correctness/useExhaustiveDependencies: a new key reads again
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
  }, [failureLog, key]);

  return stats;
}
