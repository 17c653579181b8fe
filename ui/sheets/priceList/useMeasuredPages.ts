// Lays the price list's pages by their measured height: after each drawing, the first page
// that runs past its box keeps only the rows that fit and the next page takes the rest.
import { type RefObject, useEffect, useLayoutEffect, useMemo, useState } from "react";
import { keepOnPage, rowsThatFit, withPageSizes } from "./measuredPages";
import type { PriceListPagination } from "./paginatePriceList";

const SLACK_PX = 2;

function useFontsTick(): number {
  const [tick, setTick] = useState(0);
  useEffect(() => {
    let live = true;
    void document.fonts?.ready.then(() => {
      if (live) setTick(1);
    });
    return () => {
      live = false;
    };
  }, []);
  return tick;
}

/** The first page that runs over and how many of its rows stay, read from the drawn boxes. */
function measureOverflow(root: HTMLElement, twoColumns: boolean): { page: number; keep: number } | null {
  const boxes = Array.from(root.querySelectorAll<HTMLElement>("[data-page-index]"));
  for (let page = 0; page < boxes.length; page += 1) {
    const box = boxes[page]!;
    const overflow = box.scrollHeight - box.clientHeight;
    if (overflow <= SLACK_PX) continue;
    const scale = box.offsetHeight > 0 ? box.getBoundingClientRect().height / box.offsetHeight : 1;
    const heights = Array.from(box.querySelectorAll<HTMLElement>("[data-testid=price-list-row]")).map(
      (row) => row.getBoundingClientRect().height / scale,
    );
    if (heights.length <= 1) return null;
    return { page, keep: rowsThatFit(heights, twoColumns, overflow + SLACK_PX) };
  }
  return null;
}

/** The layout to draw: `layout` as computed, its pages then cut where the drawn boxes say.
 * `drawnKey` changes whenever something else on the pages changes their heights. */
export function useMeasuredPages(
  layout: PriceListPagination,
  rootRef: RefObject<HTMLElement | null>,
  drawnKey: string,
): PriceListPagination {
  const fonts = useFontsTick();
  const key = `${fonts}|${drawnKey}`;
  const [cut, setCut] = useState<{ base: PriceListPagination; key: string; counts: number[] } | null>(null);
  const counts = cut && cut.base === layout && cut.key === key ? cut.counts : layout.pages.map((p) => p.length);
  const signature = counts.join(".");
  // biome-ignore lint/correctness/useExhaustiveDependencies: the signature stands for the counts
  const fitted = useMemo(() => withPageSizes(layout, counts), [layout, signature]);

  // biome-ignore lint/correctness/useExhaustiveDependencies: the signature stands for the counts
  useLayoutEffect(() => {
    const root = rootRef.current;
    if (!root) return;
    const found = measureOverflow(root, layout.twoColumns);
    if (!found) return;
    const next = keepOnPage(counts, found.page, found.keep);
    if (next.join(".") === signature) return;
    setCut({ base: layout, key, counts: next });
  }, [layout, key, signature, rootRef]);

  return fitted;
}
