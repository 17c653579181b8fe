// The letter's body as the page holds it while open: the formatted content recorded on every
// change and put back whenever the editable region is drawn anew, the selection remembered
// when the region loses the focus, and the web view's editing commands run on it.
import { useCallback, useMemo, useRef } from "react";

export interface LetterheadEditor {
  /** The ref callback of the editable region: a new region gets the recorded content. */
  attach: (node: HTMLDivElement | null) => void;
  /** Records the region's content (after typing, pasting, dropping or a command). */
  record: () => void;
  /** Remembers the selection when it lies inside the region. */
  remember: () => void;
  /** Restores the remembered selection unless the current one is already inside the region,
   * focuses it, runs the command and records the result. */
  run: (command: string, value?: string) => void;
  /** Inserts plain text where the selection is, or at the given range. */
  insertPlainText: (text: string, at?: Range | null) => void;
  /** The recorded content, for tests and the checks. */
  content: () => string;
}

function selectionInside(node: HTMLElement): Range | null {
  const selection = window.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const range = selection.getRangeAt(0);
  return node.contains(range.commonAncestorContainer) ? range : null;
}

function select(range: Range): void {
  const selection = window.getSelection();
  if (!selection) return;
  selection.removeAllRanges();
  selection.addRange(range);
}

export function useLetterheadEditor(): LetterheadEditor {
  const node = useRef<HTMLDivElement | null>(null);
  const html = useRef("");
  const saved = useRef<Range | null>(null);

  const attach = useCallback((element: HTMLDivElement | null) => {
    if (element && element !== node.current && element.innerHTML !== html.current) element.innerHTML = html.current;
    node.current = element;
  }, []);

  const record = useCallback(() => {
    if (node.current) html.current = node.current.innerHTML;
  }, []);

  const remember = useCallback(() => {
    if (!node.current) return;
    const range = selectionInside(node.current);
    if (range) saved.current = range.cloneRange();
  }, []);

  // The remembered selection back in place (or the end of the letter when none is left).
  const focusEditor = useCallback(() => {
    const element = node.current;
    if (!element) return false;
    if (!selectionInside(element)) {
      const range = saved.current && element.contains(saved.current.commonAncestorContainer) ? saved.current : null;
      element.focus({ preventScroll: true });
      if (range) select(range);
      else {
        const end = document.createRange();
        end.selectNodeContents(element);
        end.collapse(false);
        select(end);
      }
    } else if (document.activeElement !== element) {
      element.focus({ preventScroll: true });
    }
    return true;
  }, []);

  const run = useCallback(
    (command: string, value?: string) => {
      if (!focusEditor()) return;
      document.execCommand(command, false, value);
      record();
      remember();
    },
    [focusEditor, record, remember],
  );

  const insertPlainText = useCallback(
    (text: string, at?: Range | null) => {
      const element = node.current;
      if (!element) return;
      if (at && element.contains(at.commonAncestorContainer)) {
        element.focus({ preventScroll: true });
        select(at);
      } else if (!focusEditor()) return;
      if (text) document.execCommand("insertText", false, text);
      record();
      remember();
    },
    [focusEditor, record, remember],
  );

  const content = useCallback(() => html.current, []);

  return useMemo(
    () => ({ attach, record, remember, run, insertPlainText, content }),
    [attach, record, remember, run, insertPlainText, content],
  );
}
