// The machine both forms share: measure the page, plan the rows, then correct the rendered
// pages move by move until nothing overflows that can be fixed. The forms differ only in how
// they measure, read a page and whether a plan equal to the last one is applied again.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { applyMove, decideMove, moveKey, stepCap, type LayoutForm, type MoveCounters, type PageFacts } from "./correction";
import { documentPageFacts, reportPageFacts, type FactsSelectors } from "./pageFacts";
import { planPages, planSignature } from "./plan";
import type { Page, PageDimensions } from "./types";
import { useFontsReady } from "./useFontsReady";

export interface LayoutEngineOptions<T> {
  form: LayoutForm;
  /** The element that holds the page boxes. */
  container: HTMLElement | null;
  /** Selects the page boxes inside the container. */
  pageSelector: string;
  selectors: FactsSelectors;
  ready: boolean;
  /** A change measures the page again. */
  measureKey: string;
  /** The rows in print order; keep the array stable between renders. */
  source: readonly T[];
  keyOf: (row: T, index: number) => string;
  estimate: (row: T, dims: PageDimensions, index: number) => number;
  /** One measuring attempt; nothing when the page is not ready to be measured. */
  measure: (container: HTMLElement) => PageDimensions | null;
  attempts: number;
  /** Dimensions from the paper when measuring gives up. */
  fallback: () => PageDimensions;
  /** The room the footer needs on the last page. */
  footerSpace: (dims: PageDimensions) => number;
}

export interface LayoutEngineState<T> {
  pages: Page<T>[];
  dimensions: PageDimensions | null;
  /** True until the correction loop has finished: print and export wait for it. */
  isMeasuring: boolean;
  /** True while there are no dimensions: the page renders its sample rows only. */
  isMeasurement: boolean;
  /** The pages left overflowing when the loop finished (a row taller than a page). */
  overflowingPages: number[];
  /** Steps the last correction run took. */
  steps: number;
}

const FIRST_ATTEMPT_MS = 80;
const RETRY_MS = 150;
const LOOP_START_MS = 30;
const EMPTY: Page<never>[] = [[]];

function twoFrames(run: () => void): () => void {
  let second = 0;
  const first = requestAnimationFrame(() => {
    second = requestAnimationFrame(run);
  });
  return () => {
    cancelAnimationFrame(first);
    cancelAnimationFrame(second);
  };
}

export function useLayoutEngine<T>(options: LayoutEngineOptions<T>): LayoutEngineState<T> {
  const latest = useRef(options);
  latest.current = options;
  const { container, ready, measureKey, source } = options;
  const fontsReady = useFontsReady();

  const [dimensions, setDimensions] = useState<PageDimensions | null>(null);
  const [pages, setPages] = useState<Page<T>[]>(EMPTY);
  // Planning and correcting count as measuring until the loop says it is done.
  const [looping, setLooping] = useState(true);
  const [overflowingPages, setOverflowingPages] = useState<number[]>([]);
  const [finishedSteps, setFinishedSteps] = useState(0);
  const pagesRef = useRef(pages);
  pagesRef.current = pages;
  const signature = useRef<string | null>(null);
  const counters = useRef<MoveCounters>(new Map());
  const run = useRef(0);
  const steps = useRef(0);
  const [tick, setTick] = useState(0);

  // Measuring: again from the start whenever the key or readiness changes.
  // biome-ignore lint/correctness/useExhaustiveDependencies: the key is the trigger, not an input
  useEffect(() => {
    setDimensions(null);
    setPages(EMPTY);
    setLooping(true);
    setOverflowingPages([]);
    signature.current = null;
    counters.current.clear();
    run.current += 1;
    steps.current = 0;
    if (!ready || !fontsReady || !container) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let attempt = 0;
    const tryMeasure = () => {
      let measured: PageDimensions | null = null;
      try {
        measured = latest.current.measure(container);
      } catch {
        measured = null;
      }
      if (measured) {
        setDimensions(measured);
        return;
      }
      attempt += 1;
      if (attempt >= latest.current.attempts) {
        setDimensions(latest.current.fallback());
        return;
      }
      timer = setTimeout(tryMeasure, RETRY_MS);
    };
    timer = setTimeout(tryMeasure, FIRST_ATTEMPT_MS);
    return () => clearTimeout(timer);
  }, [measureKey, ready, fontsReady, container]);

  // The plan, whenever the rows or the dimensions change.
  useEffect(() => {
    if (!dimensions) return;
    const { estimate, keyOf, form } = latest.current;
    const rows = source.map((row, index) => ({ index, row, height: Math.max(0, estimate(row, dimensions, index)) }));
    const plan = planPages(rows, dimensions);
    const next = planSignature(plan, keyOf);
    if (form === "document" && next === signature.current) return;
    signature.current = next;
    counters.current.clear();
    run.current += 1;
    steps.current = 0;
    setOverflowingPages([]);
    setPages(plan);
    setLooping(true);
  }, [dimensions, source]);

  const finish = useCallback((facts: readonly PageFacts[]) => {
    setOverflowingPages(facts.flatMap((f, i) => (f.overflowing ? [i] : [])));
    setFinishedSteps(steps.current);
    setLooping(false);
  }, []);

  // One step of the correction loop per change of the pages.
  // biome-ignore lint/correctness/useExhaustiveDependencies: each new layout of the pages (or a look again) is the trigger
  useEffect(() => {
    if (!looping || !dimensions || !container) return;
    const ownRun = run.current;
    const step = () => {
      if (ownRun !== run.current) return;
      const { pageSelector, selectors, form, footerSpace } = latest.current;
      steps.current += 1;
      const current = pagesRef.current;
      const boxes = container.isConnected ? Array.from(container.querySelectorAll(pageSelector)) : [];
      if (boxes.length === 0) return finish([]);
      const read = (box: Element) =>
        form === "document"
          ? documentPageFacts(box, selectors)
          : // Guessed dimensions know the paper, not the page's padding: the box itself does.
            reportPageFacts(box, selectors, dimensions.failed ? 0 : dimensions.pageInner);
      const facts = boxes.map(read);
      if (steps.current >= stepCap(current.length)) return finish(facts);
      // Not rendered yet as planned: look again after the next layout.
      if (facts.length !== current.length || facts.some((f, i) => f.rowHeights.length !== current[i]!.length)) {
        setTick((t) => t + 1);
        return;
      }
      const move = decideMove(facts, counters.current, form, footerSpace(dimensions));
      if (!move) return finish(facts);
      const key = moveKey(move);
      counters.current.set(key, (counters.current.get(key) ?? 0) + 1);
      setPages(applyMove(current, move));
    };
    if (steps.current === 0) {
      const timer = setTimeout(step, LOOP_START_MS);
      return () => clearTimeout(timer);
    }
    return twoFrames(step);
  }, [looping, dimensions, container, pages, tick, finish]);

  // Rows are shown from the latest source, so new data of the same plan is never stale.
  const shown = useMemo(
    () => pages.map((page) => page.flatMap((placed) => (placed.index < source.length ? [{ ...placed, row: source[placed.index]! }] : []))),
    [pages, source],
  );

  const measuring = !dimensions;
  return {
    pages: measuring ? EMPTY : shown,
    dimensions,
    isMeasuring: measuring || looping,
    isMeasurement: measuring,
    overflowingPages,
    steps: finishedSteps,
  };
}
