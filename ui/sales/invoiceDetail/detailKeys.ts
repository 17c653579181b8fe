// The detail page's keys, matched on the physical key so they work under a Persian layout.
export type DetailShortcut = "print" | "edit";

const KEYS: Readonly<Record<string, DetailShortcut>> = { KeyP: "print", KeyE: "edit" };

export function detailShortcutOf(event: Pick<KeyboardEvent, "ctrlKey" | "metaKey" | "altKey" | "code">): DetailShortcut | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  return KEYS[event.code] ?? null;
}

/** Why an invoice cannot be edited, or null when it can. */
export function editRefusal(invoice: { isInstallment?: boolean; isClose?: boolean }): "instalment" | "closed" | null {
  if (invoice.isInstallment === true) return "instalment";
  if (invoice.isClose === true) return "closed";
  return null;
}
