// Ctrl or Cmd + S, Q and X on the form, from anywhere on the page.
import { useEffect, useRef } from "react";
import { formShortcutOf, isCuttingText, type FormShortcut } from "./formShortcuts";

export function useFormShortcuts(handlers: Readonly<Record<FormShortcut, () => void>>): void {
  const ref = useRef(handlers);
  ref.current = handlers;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const shortcut = formShortcutOf(event);
      if (!shortcut) return;
      if (shortcut === "instalment" && isCuttingText(event.target)) return;
      event.preventDefault();
      // A held key repeats: one save, one line, one page change per press.
      if (event.repeat) return;
      ref.current[shortcut]();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
