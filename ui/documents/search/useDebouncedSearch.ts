// A search that runs a while after the last change of its text: answers to an older text are
// dropped, and a failure is logged and leaves the hits as they were.
import { useEffect, useRef, useState } from "react";

export const SEARCH_DELAY_MS = 300;
export const SEARCH_HIT_LIMIT = 20;

export interface DebouncedSearch<T> {
  hits: T[];
  /** The trimmed text the hits answer (null before the first answer). */
  hitsFor: string | null;
  searching: boolean;
}

export function useDebouncedSearch<T>(
  enabled: boolean,
  text: string,
  fetchHits: (text: string) => Promise<T[]>,
  failureLog: string,
  delayMs: number = SEARCH_DELAY_MS,
): DebouncedSearch<T> {
  const [answer, setAnswer] = useState<{ hits: T[]; hitsFor: string | null }>({ hits: [], hitsFor: null });
  const [searching, setSearching] = useState(false);
  const seq = useRef(0);
  // The newest fetcher, without restarting the wait when a parent hands a new function.
  const fetchRef = useRef(fetchHits);
  fetchRef.current = fetchHits;
  const query = text.trim();

  useEffect(() => {
    const mine = ++seq.current;
    if (!enabled) {
      setSearching(false);
      return;
    }
    setSearching(true);
    const timer = window.setTimeout(() => {
      fetchRef
        .current(query)
        .then((found) => {
          if (mine === seq.current) setAnswer({ hits: found, hitsFor: query });
        })
        .catch((err: unknown) => {
          console.error(failureLog, err);
        })
        .finally(() => {
          if (mine === seq.current) setSearching(false);
        });
    }, delayMs);
    return () => {
      window.clearTimeout(timer);
      // An answer of this text that is still on its way is dropped.
      seq.current++;
    };
  }, [enabled, query, delayMs, failureLog]);

  return { ...answer, searching };
}
