// The form's keys, matched on the physical key so they work under a Persian layout.
export type FormShortcut = "save" | "addLine" | "instalment";

const KEYS: Readonly<Record<string, FormShortcut>> = { KeyS: "save", KeyQ: "addLine", KeyX: "instalment" };

export function formShortcutOf(event: Pick<KeyboardEvent, "ctrlKey" | "metaKey" | "altKey" | "code">): FormShortcut | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  return KEYS[event.code] ?? null;
}

/** True when Ctrl+X would cut selected text in a field: the cut wins over leaving the form. */
export function isCuttingText(target: EventTarget | null): boolean {
  if (target instanceof HTMLTextAreaElement || (target instanceof HTMLInputElement && target.type !== "checkbox")) {
    try {
      return target.selectionStart !== null && target.selectionStart !== target.selectionEnd;
    } catch {
      return false;
    }
  }
  return (window.getSelection()?.toString() ?? "") !== "" && target instanceof HTMLElement && target.isContentEditable;
}
