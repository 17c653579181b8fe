// Marks the page boxes whose content does not fit their paper as soon as they are drawn (the
// print kit's own check, which outlines them), so the user sees which page to shorten before
// a print or export refuses it. Answers the numbers of those pages, from 1.
import { type RefObject, useEffect, useState } from "react";
import { collectPageBoxes, findOverflowingBoxes } from "../documents/print/capture";

export function useOverflowMarks(ref: RefObject<HTMLElement | null>, drawn: unknown): number[] {
  const [pages, setPages] = useState<number[]>([]);
  // biome-ignore lint/correctness/useExhaustiveDependencies: every new drawing is looked at again
  useEffect(() => {
    let live = true;
    const look = () => {
      if (!live) return;
      const found = findOverflowingBoxes(collectPageBoxes(ref.current)).map((entry) => entry.pageNumber);
      setPages((before) => (before.join() === found.join() ? before : found));
    };
    look();
    // Fonts and images change the boxes' heights once they arrive.
    void document.fonts?.ready.then(look);
    const timer = window.setTimeout(look, 500);
    return () => {
      live = false;
      window.clearTimeout(timer);
    };
  }, [ref, drawn]);
  return pages;
}
