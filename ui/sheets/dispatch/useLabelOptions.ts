// The label's options, read once when the settings first arrive (with the sender taken from
// the business settings while none is stored), written whole when the user saves them.
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import {
  DEFAULT_DISPATCH_LABEL_OPTIONS,
  type DispatchLabelOptions,
  hasSavedSender,
  senderFromSettings,
  withDispatchLabelDefaults,
} from "./labelOptions";
import { LABEL_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface LabelOptionsState {
  isLoading: boolean;
  options: DispatchLabelOptions;
  setOptions: (update: (options: DispatchLabelOptions) => DispatchLabelOptions) => void;
  /** True when the stored options hold a sender of their own. */
  senderSaved: boolean;
  /** The sender as the business settings give it, on the box. */
  refillSender: () => void;
  /** The defaults with the sender from the settings, on screen only. */
  reset: () => void;
  save: () => Promise<void>;
  saving: boolean;
}

export function useLabelOptions(): LabelOptionsState {
  const { settings, isLoading, updateSetting } = useSettings();
  const [options, setOptionsState] = useState<DispatchLabelOptions>(() => withDispatchLabelDefaults(null));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const [ready, setReady] = useState(false);
  const taken = useRef(false);
  const stored = settings?.dispatchLabelOptions ?? null;

  useEffect(() => {
    if (taken.current || isLoading) return;
    taken.current = true;
    const saved = settings?.dispatchLabelOptions ?? null;
    const read = withDispatchLabelDefaults(saved);
    setOptionsState(hasSavedSender(saved) ? read : { ...read, sender: senderFromSettings(settings) });
    setReady(true);
  }, [isLoading, settings]);

  const setOptions = useCallback((update: (options: DispatchLabelOptions) => DispatchLabelOptions) => setOptionsState(update), []);

  const refillSender = useCallback(() => {
    setOptionsState((o) => ({ ...o, sender: senderFromSettings(settings) }));
  }, [settings]);

  const reset = useCallback(() => {
    setOptionsState({ ...withDispatchLabelDefaults(DEFAULT_DISPATCH_LABEL_OPTIONS), sender: senderFromSettings(settings) });
  }, [settings]);

  const latest = useRef(options);
  latest.current = options;
  const busy = useRef(false);
  const save = useCallback(async () => {
    if (busy.current) return;
    busy.current = true;
    if (!claimSaving()) return;
    try {
      const written = structuredClone(latest.current);
      if (await updateSetting("dispatchLabelOptions", written as unknown as Record<string, unknown>)) toast.success(T.saved);
      else toast.error(T.saveFailed);
    } finally {
      busy.current = false;
      setSaving(false);
    }
  }, [updateSetting, setSaving, claimSaving]);

  return { isLoading: !ready, options, setOptions, senderSaved: hasSavedSender(stored), refillSender, reset, save, saving };
}
