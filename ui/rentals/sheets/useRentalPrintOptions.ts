// The sheets' layout options: taken from the settings once they first arrive, saved on demand.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { DEFAULT_RENTAL_PRINT_OPTIONS, type RentalPrintOptions, withRentalPrintDefaults } from "./printOptions";

export function useRentalPrintOptions() {
  const { settings, isLoading, updateSetting } = useSettings();
  const [options, setOptions] = useState<RentalPrintOptions>(() => withRentalPrintDefaults(null));
  const taken = useRef(false);
  useEffect(() => {
    if (taken.current || isLoading || !settings) return;
    taken.current = true;
    setOptions(withRentalPrintDefaults(settings.rentalPrintOptions ?? null));
  }, [isLoading, settings]);
  const save = async (message: string) => {
    if (await updateSetting("rentalPrintOptions", { ...options })) toast.success(message);
  };
  /** Back to the defaults on screen only; the saved entry stays as it is. */
  const reset = () => setOptions(withRentalPrintDefaults(DEFAULT_RENTAL_PRINT_OPTIONS));
  return { options, setOptions, save, reset, settings };
}
