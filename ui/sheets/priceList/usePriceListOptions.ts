// The list's layout options: taken from the settings once, when they first arrive; saving
// writes the whole set as the default.
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { type PriceListOptions, withPriceListDefaults } from "./priceListOptions";
import { PRICE_LIST_TEXTS as T } from "./texts";

export function usePriceListOptions() {
  const { settings, isLoading, updateSetting } = useSettings();
  const [options, setOptions] = useState<PriceListOptions>(() => withPriceListDefaults(null));
  const taken = useRef(false);
  useEffect(() => {
    if (taken.current || isLoading) return;
    taken.current = true;
    setOptions(withPriceListDefaults(settings?.priceListOptions ?? null));
  }, [isLoading, settings]);

  /** Answers true once the options are stored. */
  const saveAsDefault = useCallback(async (): Promise<boolean> => {
    if (await updateSetting("priceListOptions", options)) {
      toast.success(T.optionsSaved);
      return true;
    }
    toast.error(T.optionsNotSaved);
    return false;
  }, [options, updateSetting]);

  return { options, setOptions, saveAsDefault, settings, isLoading };
}
