// The purchase's page plan on A4 and A5: measured once per paper from one page that shows
// every line, planned by the purchase paginator, then fixed up on the drawn boxes.
import { useEffect, useMemo, useRef, useState } from "react";
import type { LineItem } from "../../data/format";
import type { Page } from "../../documents/pagination";
import { useFontsReady } from "../../documents/pagination";
import { isSheetPaper, PAGE_BOX_MM } from "../../documents/print";
import { type FixUpState, fixUpStep, freshFixUp, lineFactsFor, planPurchasePages, type PurchaseMetrics } from "./purchasePagination";

// The page boxes of the print container (the boxes mark themselves as layout pages).
const PAGE_SELECTOR = '[data-layout="page"]';
const MEASURE_DELAY_MS = 80;
const FIX_UP_DELAY_MS = 50;
const MEASURE_ATTEMPTS = 4;
const OVERFLOW_SLACK_PX = 2;
const MM_PX = 96 / 25.4;

export const purchaseCacheKey = (paper: string) => `purchase-${paper}`;

function heightOf(scope: Element, selector: string): number {
  const el = scope.querySelector(selector);
  return el ? el.getBoundingClientRect().height : 0;
}

/** The measuring page's metrics; nothing while it is not drawn yet. The base row is the
 * lowest drawn line, so a long description does not raise every line's estimate. */
export function measurePurchasePage(container: Element): PurchaseMetrics | null {
  const page = container.querySelector<HTMLElement>(PAGE_SELECTOR);
  if (!page) return null;
  const style = page.ownerDocument.defaultView!.getComputedStyle(page);
  const pageHeight = page.clientHeight - Number.parseFloat(style.paddingTop) - Number.parseFloat(style.paddingBottom);
  const rows = [...page.querySelectorAll('[data-layout="row"]')].map((row) => row.getBoundingClientRect().height).filter((h) => h > 0);
  if (!(pageHeight > 0)) return null;
  return {
    pageHeight,
    headerHeight: heightOf(page, '[data-layout="header"]'),
    tableHeaderHeight: heightOf(page, '[data-layout="table-header"]'),
    rowHeight: rows.length > 0 ? Math.min(...rows) : 24,
    footerHeight: heightOf(page, '[data-layout="footer"]'),
  };
}

/** Metrics from the paper alone, when the measuring page cannot be read. */
function fallbackMetrics(paper: string): PurchaseMetrics {
  const mm = paper === "A5" ? PAGE_BOX_MM.A5 : PAGE_BOX_MM.A4;
  return { pageHeight: (mm.heightMm - 4) * MM_PX, headerHeight: 220, tableHeaderHeight: 28, rowHeight: 26, footerHeight: 260 };
}

/** The first drawn page whose content is taller than its box, or null. */
export function firstOverflowingPage(container: Element): number | null {
  const boxes = [...container.querySelectorAll<HTMLElement>(PAGE_SELECTOR)];
  const index = boxes.findIndex((box) => box.scrollHeight > box.clientHeight + OVERFLOW_SLACK_PX);
  return index < 0 ? null : index;
}

export interface PurchasePages {
  pages: Page<LineItem>[];
  /** The measuring page is drawn instead of the plan: one page of every line and the footer. */
  measurement: boolean;
  /** Measuring or fixing up: print and export wait. */
  isMeasuring: boolean;
  rounds: number;
}

interface FixUp {
  plan: Page<LineItem>[] | null;
  pages: Page<LineItem>[];
  state: FixUpState;
}

export function usePurchasePages(container: HTMLElement | null, lines: readonly LineItem[], paper: string, ready: boolean): PurchasePages {
  const sheet = isSheetPaper(paper);
  const fonts = useFontsReady();
  const key = purchaseCacheKey(paper);
  // Measured metrics live as long as the page: going back to a paper reuses its figures.
  const cache = useRef(new Map<string, PurchaseMetrics>());
  const [measured, setMeasured] = useState<{ key: string; metrics: PurchaseMetrics } | null>(null);
  const [attempt, setAttempt] = useState(0);
  const metrics = measured?.key === key ? measured.metrics : (cache.current.get(key) ?? null);
  const measuring = sheet && ready && metrics === null;

  useEffect(() => {
    if (!measuring || !container || !fonts) return;
    const timer = window.setTimeout(() => {
      const found = measurePurchasePage(container) ?? (attempt + 1 >= MEASURE_ATTEMPTS ? fallbackMetrics(paper) : null);
      if (!found) {
        setAttempt((n) => n + 1);
        return;
      }
      cache.current.set(key, found);
      setMeasured({ key, metrics: found });
      setAttempt(0);
    }, MEASURE_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [measuring, container, fonts, key, paper, attempt]);

  const plan = useMemo(
    () => (sheet && metrics ? planPurchasePages(lines, metrics, lineFactsFor(paper)) : null),
    [sheet, metrics, lines, paper],
  );

  // The fix-up's rounds belong to one plan: a new plan (paper or purchase) starts them afresh,
  // the fix-up's own moves never do.
  const [fix, setFix] = useState<FixUp>({ plan: null, pages: [], state: freshFixUp() });
  let shown = fix;
  if (fix.plan !== plan) {
    shown = { plan, pages: plan ?? [], state: freshFixUp() };
    setFix(shown);
  }

  const pending = shown.plan !== null && !shown.state.done;
  // biome-ignore lint/correctness/useExhaustiveDependencies: every new set of pages is a new round
  useEffect(() => {
    if (!pending || !container) return;
    const timer = window.setTimeout(() => {
      const overflowing = firstOverflowingPage(container);
      setFix((prev) => (prev.plan !== plan ? prev : { plan: prev.plan, ...fixUpStep(prev.pages, overflowing, prev.state) }));
    }, FIX_UP_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [pending, container, plan, shown.pages]);

  if (!sheet) return { pages: [], measurement: false, isMeasuring: false, rounds: 0 };
  return {
    pages: measuring ? [lines.map((row, index) => ({ index, row, height: 0 }))] : shown.pages,
    measurement: measuring,
    isMeasuring: !ready || measuring || pending,
    rounds: shown.state.rounds,
  };
}
