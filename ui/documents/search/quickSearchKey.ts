// Ctrl or Cmd with the physical K key: it reaches the quick search under any keyboard layout.
export function isQuickSearchKey(event: Pick<KeyboardEvent, "ctrlKey" | "metaKey" | "code" | "altKey" | "shiftKey">): boolean {
  return (event.ctrlKey || event.metaKey) && !event.altKey && event.code === "KeyK";
}
