// A sheet whose body can be longer than its paper: its pieces are laid on as many pages as they
// need, by their measured height, each page with the design's header and footer. Rows of one
// table stay one table on each page, its head repeated.
import {
  cloneElement,
  Fragment,
  isValidElement,
  type ReactElement,
  type ReactNode,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
} from "react";
import { breakAt, pageRanges, splitPiece } from "./flowBreaks";

/** Draws the part of a table that falls on one page around its rows (`pieces`: their places
 * among the sheet's pieces, for a table that draws more beside them). */
export interface FlowTable {
  key: string;
  render: (rows: ReactNode[], pieces: number[]) => ReactNode;
}

/** A block of the body, or (with `table`) one `<tr>` of a table. */
export interface FlowPiece {
  key: string;
  node: ReactNode;
  table?: FlowTable;
}

export interface FlowingPagesProps {
  pieces: readonly FlowPiece[];
  /** Changes whenever what the pieces show changes: the pages are laid again from the first. */
  flowKey: string;
  /** One page from its number (from 0), the page count and the body's pieces. */
  page: (index: number, count: number, body: ReactNode) => ReactNode;
}

const SLACK_PX = 2;

/** A short mark of one layout (what the pages show and where they break), for an export to see
 * that the pages it draws were not laid out again meanwhile. */
function layoutMark(layout: string): string {
  let hash = 0x811c9dc5;
  for (let i = 0; i < layout.length; i += 1) hash = Math.imul(hash ^ layout.charCodeAt(i), 0x01000193);
  return `${layout.length.toString(36)}-${(hash >>> 0).toString(36)}`;
}
/** The fonts' arrival changes every height: the pages are laid again then. */
function useFontsTick(): number {
  const [tick, setTick] = useState(0);
  useEffect(() => {
    let live = true;
    if (typeof document !== "undefined" && document.fonts) {
      void document.fonts.ready.then(() => {
        if (live) setTick(1);
      });
    }
    return () => {
      live = false;
    };
  }, []);
  return tick;
}

function pageBody(pieces: readonly FlowPiece[], start: number, end: number): ReactNode {
  const out: ReactNode[] = [];
  let i = start;
  while (i < end) {
    const piece = pieces[i]!;
    const table = piece.table;
    if (!table) {
      out.push(
        <div key={piece.key} data-flow-piece={i}>
          {piece.node}
        </div>,
      );
      i += 1;
      continue;
    }
    const rows: ReactNode[] = [];
    const places: number[] = [];
    while (i < end && pieces[i]!.table?.key === table.key) {
      const row = pieces[i]!;
      places.push(i);
      rows.push(
        isValidElement(row.node)
          ? cloneElement(row.node as ReactElement<Record<string, unknown>>, { key: row.key, "data-flow-piece": i })
          : row.node,
      );
      i += 1;
    }
    out.push(<Fragment key={`${table.key}-${rows.length}-${i}`}>{table.render(rows, places)}</Fragment>);
  }
  return out;
}

/** The first piece that must move to a new page, read from the drawn page boxes. */
function measureSplit(root: HTMLElement, ranges: readonly [number, number][]): number | null {
  const boxes = Array.from(root.querySelectorAll<HTMLElement>("[data-page-index]"));
  for (let p = 0; p < ranges.length; p += 1) {
    const box = boxes[p];
    if (!box) return null;
    const overflow = box.scrollHeight - box.clientHeight;
    if (overflow <= SLACK_PX) continue;
    const rect = box.getBoundingClientRect();
    const scale = box.offsetHeight > 0 ? rect.height / box.offsetHeight : 1;
    const placed = Array.from(box.querySelectorAll<HTMLElement>("[data-flow-piece]")).map((el) => el.getBoundingClientRect());
    if (placed.length === 0) return null;
    const bottom = Math.max(...placed.map((r) => r.bottom));
    return splitPiece(
      ranges[p]![0],
      placed.map((r) => r.top),
      bottom,
      (overflow + SLACK_PX) * scale,
    );
  }
  return null;
}

export function FlowingPages({ pieces, flowKey, page }: FlowingPagesProps) {
  const fonts = useFontsTick();
  const key = `${fonts}|${pieces.length}|${flowKey}`;
  const [laid, setLaid] = useState<{ key: string; breaks: number[] }>({ key, breaks: [] });
  const breaks = laid.key === key ? laid.breaks : [];
  const ranges = pageRanges(pieces.length, breaks);
  const rootRef = useRef<HTMLDivElement>(null);
  const signature = breaks.join(".");

  // biome-ignore lint/correctness/useExhaustiveDependencies: the signature stands for the breaks
  useLayoutEffect(() => {
    const root = rootRef.current;
    if (!root) return;
    const piece = measureSplit(root, ranges);
    if (piece === null || breaks.includes(piece)) return;
    setLaid({ key, breaks: breakAt(breaks, piece) });
  }, [key, signature]);

  return (
    <div ref={rootRef} data-flow-pages={ranges.length} data-flow-layout={layoutMark(`${key}#${signature}`)} style={{ display: "contents" }}>
      {ranges.map(([start, end], index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: a page is its place in the sheet
        <Fragment key={index}>{page(index, ranges.length, pageBody(pieces, start, end))}</Fragment>
      ))}
    </div>
  );
}
