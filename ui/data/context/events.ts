// The two window events of the data context: "data-updated" after its document, party, ledger,
// payment, cheque, instalment, payroll and rental writes, so open lists and reminders reload;
// "settings-changed" after a settings write, so every held copy of the settings follows.
export const SETTINGS_CHANGED_EVENT = "settings-changed";
export const DATA_UPDATED_EVENT = "data-updated";

/** The detail of a "settings-changed" event: one key, or a batch of keys. */
export type SettingsChangedDetail = { key: string; value: unknown } | { batch: Record<string, unknown> };

/** Announces a finished write; called only after the write (and any item refresh) is done. */
export function announceDataUpdated(): void {
  if (typeof window === "undefined") return;
  window.dispatchEvent(new CustomEvent(DATA_UPDATED_EVENT));
}
