// While the lock screen shows, nothing else of the document can be reached: every other child
// of the body (the page, and the dialogs and menus it opened in portals) is made inert, so it
// takes no focus and leaves the accessibility tree, and no key reaches a page's or the
// frame's shortcuts.

// Editing keys that a field of the lock screen still needs with Ctrl or Cmd.
const EDITING_CODES: ReadonlySet<string> = new Set([
  "KeyA",
  "KeyC",
  "KeyV",
  "KeyX",
  "KeyZ",
  "KeyY",
  "Backspace",
  "Delete",
  "ArrowLeft",
  "ArrowRight",
  "ArrowUp",
  "ArrowDown",
  "Home",
  "End",
]);

const FOCUSABLE = "input:not([disabled]), button:not([disabled]), a[href], [tabindex]:not([tabindex='-1'])";

/** Isolates the given lock screen (a child of the body); answers the function that undoes it. */
export function isolateLockScreen(screen: HTMLElement): () => void {
  // Only what this call set is taken off again: a dialog's own aria-hidden stays its own.
  const made: [Element, string][] = [];
  const shield = (element: Element) => {
    if (element === screen) return;
    for (const name of ["inert", "aria-hidden"]) {
      if (element.hasAttribute(name)) continue;
      element.setAttribute(name, name === "inert" ? "" : "true");
      made.push([element, name]);
    }
  };
  for (const child of Array.from(document.body.children)) shield(child);
  // A portal opened while locked (a toast, a timer's dialog) is shut out too.
  const observer = new MutationObserver((records) => {
    for (const record of records) {
      for (const node of Array.from(record.addedNodes)) if (node instanceof Element) shield(node);
    }
  });
  observer.observe(document.body, { childList: true });

  // Captured at the window, so it runs before every other listener of the document.
  const guard = (event: KeyboardEvent) => {
    const inScreen = event.target instanceof Node && screen.contains(event.target);
    const modified = event.ctrlKey || event.metaKey || event.altKey;
    if (inScreen && !modified && event.key !== "Escape") return;
    event.stopImmediatePropagation();
    if (inScreen && modified && EDITING_CODES.has(event.code)) return;
    event.preventDefault();
    if (!inScreen && event.type === "keydown" && event.key === "Tab") {
      screen.querySelector<HTMLElement>(FOCUSABLE)?.focus();
    }
  };
  const types = ["keydown", "keyup", "keypress"] as const;
  for (const type of types) window.addEventListener(type, guard, true);

  // A press or a focus on the lock screen is no "outside" to a dialog or menu the page left
  // open: it would close it, and lose what was typed in it.
  const keepInside = (event: Event) => event.stopPropagation();
  const inside = ["pointerdown", "mousedown", "touchstart", "focusin", "focusout"] as const;
  for (const type of inside) screen.addEventListener(type, keepInside);

  return () => {
    for (const type of inside) screen.removeEventListener(type, keepInside);
    for (const type of types) window.removeEventListener(type, guard, true);
    observer.disconnect();
    for (const [element, name] of made) element.removeAttribute(name);
  };
}
