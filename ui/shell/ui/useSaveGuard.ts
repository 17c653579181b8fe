// A save that starts once: the flag is set synchronously at the first click, so a second click
// in the same frame (before the disabled button is drawn) finds it taken and does nothing.
import { useCallback, useRef, useState } from "react";

/** [busy, setBusy, claim]: `claim()` answers false while a save is on its way, else marks one
 * started; `setBusy(false)` ends it. `busy` is the drawn state (a disabled button, a spinner). */
export function useSaveGuard(): [boolean, (busy: boolean) => void, () => boolean] {
  const [busy, setBusyState] = useState(false);
  const taken = useRef(false);
  const setBusy = useCallback((next: boolean) => {
    taken.current = next;
    setBusyState(next);
  }, []);
  const claim = useCallback((): boolean => {
    if (taken.current) return false;
    taken.current = true;
    setBusyState(true);
    return true;
  }, []);
  return [busy, setBusy, claim];
}
