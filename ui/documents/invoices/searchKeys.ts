// Ctrl or Cmd with the physical P key focuses an invoice search box: by the key's place, so it
// works under a Persian layout too.
import type { KeyboardEventLike } from "./keyboardEventLike";

export function isSearchFocusKey(event: KeyboardEventLike): boolean {
  return (event.ctrlKey || event.metaKey) && !event.altKey && event.code === "KeyP";
}
