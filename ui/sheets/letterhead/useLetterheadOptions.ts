// The letterhead's layout options: taken from the settings once, when they first arrive (the
// defaults when there are none to read); written whole to `letterheadOptions` only when the
// user saves them as the default.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { DEFAULT_LETTERHEAD_OPTIONS, type LetterheadOptions } from "../../documents/sheet";
import { readLetterheadOptions } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";

export function useLetterheadOptions() {
  const { settings, isLoading, updateSetting } = useSettings();
  const [options, setOptions] = useState<LetterheadOptions>(() => readLetterheadOptions(null));
  const [taken, setTaken] = useState(false);
  const takenOnce = useRef(false);
  useEffect(() => {
    if (takenOnce.current || isLoading) return;
    takenOnce.current = true;
    setOptions(readLetterheadOptions(settings?.letterheadOptions ?? null));
    setTaken(true);
  }, [isLoading, settings]);

  /** Answers whether the options were stored. */
  const save = async (): Promise<boolean> => {
    const stored = await updateSetting("letterheadOptions", structuredClone(options));
    if (stored) toast.success(T.saved);
    else toast.error(T.saveFailed);
    return stored;
  };
  /** The defaults back on screen; what is stored stays as it is. */
  const reset = () => setOptions(readLetterheadOptions(DEFAULT_LETTERHEAD_OPTIONS));
  return { options, setOptions, save, reset, settings, ready: taken };
}
