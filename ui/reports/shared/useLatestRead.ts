// A read that only the newest request may answer: each new key starts a read, and an answer
// that arrives after a newer read began is dropped, so a slow answer for an earlier filter
// never replaces the data of a later one.
import { useEffect, useRef, useState } from "react";

export interface LatestRead<T> {
  data: T | null;
  /** A read is running. */
  loading: boolean;
  /** Some read has answered or failed. */
  answered: boolean;
}

/** `read` is null while there is nothing to read (the data stay). `onError` logs a failure;
 * the previous data stay. */
export function useLatestRead<T>(key: string, read: (() => Promise<T>) | null, onError: (error: unknown) => void): LatestRead<T> {
  const [state, setState] = useState<LatestRead<T>>({ data: null, loading: false, answered: false });
  const sequence = useRef(0);
  const current = useRef({ read, onError });
  current.current = { read, onError };

  // biome-ignore lint/correctness/useExhaustiveDependencies: the key names the read; the read itself is new on every render
  useEffect(() => {
    const ticket = ++sequence.current;
    const { read: run, onError: fail } = current.current;
    if (!run) {
      setState((s) => (s.loading ? { ...s, loading: false } : s));
      return;
    }
    setState((s) => (s.loading ? s : { ...s, loading: true }));
    run().then(
      (data) => {
        if (ticket === sequence.current) setState({ data, loading: false, answered: true });
      },
      (error: unknown) => {
        if (ticket !== sequence.current) return;
        fail(error);
        setState((s) => ({ ...s, loading: false, answered: true }));
      },
    );
  }, [key]);

  return state;
}
